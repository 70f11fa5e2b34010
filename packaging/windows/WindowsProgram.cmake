# SPDX-License-Identifier: GPL-3.0-or-later
# varnolis_windows_program(TARGET): makes TARGET the Windows program: a
# windowed program (no console) written straight into the build folder,
# whose file carries the icon, the version information and the manifest
# (varnolis.rc), and which against a static Qt has the plugins it uses
# linked in.
enable_language(RC)

function(varnolis_windows_program target)
    set(rc ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/varnolis.rc)
    target_sources(${target} PRIVATE ${rc})
    # The resource compiler finds the icon and the manifest through the
    # project root, and the version in a header made here (windres loses the
    # quotes of a string given on its command line).
    set(version_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_rc)
    file(CONFIGURE OUTPUT ${version_dir}/varnolis-version.h @ONLY CONTENT [[
#define VARNOLIS_VERSION_MAJOR @PROJECT_VERSION_MAJOR@
#define VARNOLIS_VERSION_MINOR @PROJECT_VERSION_MINOR@
#define VARNOLIS_VERSION_PATCH @PROJECT_VERSION_PATCH@
#define VARNOLIS_VERSION "@PROJECT_VERSION@"
]])
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${version_dir})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
        "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/varnolis.manifest;${PROJECT_SOURCE_DIR}/catalogue/images/varnolis.ico")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON
                                               RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    # The Windows platform alone. No image format: the emblems are decoded
    # with libjpeg itself and the window icon is a PNG, which Qt Gui reads;
    # no style: the program sets Fusion, which is part of Qt Widgets.
    qt_import_plugins(${target}
        INCLUDE_BY_TYPE platforms Qt6::QWindowsIntegrationPlugin
        EXCLUDE_BY_TYPE imageformats styles)
endfunction()
