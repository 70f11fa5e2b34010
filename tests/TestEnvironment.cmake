# SPDX-License-Identifier: GPL-3.0-or-later
# Every test runs as on a fresh machine, whatever the session ctest is run
# from: a home and XDG folders of the build's own (so no fonts in
# ~/.local/share/fonts, no fontconfig or Qt settings in ~/.config), a fixed
# locale, no session bus, and none of the variables through which Qt,
# fontconfig, FreeType or the desktop pass settings. The end-to-end scripts
# go further for the programs they start: tests/e2e/varnolis_x.py gives each
# a fresh home and an environment built from nothing.
#
# A test that needs one of these otherwise sets it in its ENVIRONMENT (the
# variables it sets there are not cleared) or, for HOME, XDG_* and the
# locale, in its own ENVIRONMENT_MODIFICATION, which is applied after these.

set(VARNOLIS_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)

# Variables that change what a Qt program shows or how it behaves.
set(VARNOLIS_TEST_CLEARED
    # Qt: platform, theme, style, scaling, fonts, plugins, input, logging
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_FONTDIR
    QT_QPA_GENERIC_PLUGINS QT_QPA_SYSTEM_ICON_THEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_FONT_DPI QT_PLUGIN_PATH
    QT_IM_MODULE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_XKB_CONFIG_ROOT
    QT_LOGGING_RULES QT_LOGGING_TO_CONSOLE QT_MESSAGE_PATTERN QT_FATAL_WARNINGS
    QT_FATAL_CRITICALS QT_DEBUG_PLUGINS QT_HASH_SEED
    QTEST_FUNCTION_TIMEOUT QTEST_DISABLE_CORE_DUMP QTEST_DISABLE_STACK_DUMP
    # fontconfig and FreeType
    FONTCONFIG_FILE FONTCONFIG_PATH FONTCONFIG_SYSROOT FC_DEBUG FC_LANG FREETYPE_PROPERTIES
    # the desktop session
    XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE
    DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID GTK_THEME
    DISPLAY WAYLAND_DISPLAY XAUTHORITY XCURSOR_THEME XCURSOR_SIZE XMODIFIERS
    # the locale's translations (LC_ALL below fixes the rest)
    LANGUAGE
)

# varnolis_clean_environment(TEST...): gives the tests, defined in the
# current folder, the environment described above. It is set once the
# folder's CMakeLists.txt has been read, so that what a test sets in its
# ENVIRONMENT after it is added is known. Cross builds are left alone: their
# tests run under an emulator whose own settings live in the home folder.
function(varnolis_clean_environment)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY VARNOLIS_CLEAN_TESTS ${ARGN})
    cmake_language(DEFER GET_CALL varnolis_clean_environment deferred)
    if(NOT deferred)
        cmake_language(DEFER ID varnolis_clean_environment CALL _varnolis_clean_environment)
    endif()
endfunction()

function(_varnolis_clean_environment)
    set(home ${VARNOLIS_TEST_HOME})
    file(MAKE_DIRECTORY ${home}/.config ${home}/.local/share ${home}/.local/state ${home}/.cache
                        ${home}/runtime)
    file(CHMOD ${home}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(settings
        HOME=set:${home}
        XDG_CONFIG_HOME=set:${home}/.config
        XDG_DATA_HOME=set:${home}/.local/share
        XDG_STATE_HOME=set:${home}/.local/state
        XDG_CACHE_HOME=set:${home}/.cache
        XDG_RUNTIME_DIR=set:${home}/runtime
        DBUS_SESSION_BUS_ADDRESS=set:unix:path=${home}/no-session-bus
        LANG=set:C.UTF-8
        LC_ALL=set:C.UTF-8)

    get_property(tests DIRECTORY PROPERTY VARNOLIS_CLEAN_TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} ENVIRONMENT own)
        get_test_property(${test} ENVIRONMENT_MODIFICATION own_changes)
        set(changes)
        foreach(name IN LISTS VARNOLIS_TEST_CLEARED)
            if(NOT own MATCHES "(^|;)${name}=")
                list(APPEND changes ${name}=unset:)
            endif()
        endforeach()
        list(APPEND changes ${settings})
        if(own_changes)
            list(APPEND changes ${own_changes})
        endif()
        set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${changes}")
    endforeach()
endfunction()
