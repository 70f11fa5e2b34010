# SPDX-License-Identifier: GPL-3.0-or-later
# varnolis_web_program(TARGET): makes TARGET the program for the browser:
# TARGET.js and TARGET.wasm written straight into the build folder beside the
# page that loads them (index.html), Qt's loader and the window icon, with the
# wasm platform linked in and the program's one font compiled in.
find_program(VARNOLIS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(VARNOLIS_WEB_FONT /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf)
if(NOT EXISTS ${VARNOLIS_WEB_FONT})
    message(FATAL_ERROR "${VARNOLIS_WEB_FONT} is missing (Debian: fonts-liberation2)")
endif()

# What the window can show: Basic Latin and Latin-1 (the brand names, what a
# pupil types), Cyrillic with its Ukrainian and Serbian letters, and the
# punctuation of Bulgarian text („“ – … №).
set(VARNOLIS_WEB_FONT_UNICODES
    U+0020-007E U+00A0-00FF U+0400-045F U+0490-0491 U+2010-2027 U+2030-203A
    U+20AC U+2116 U+2122 U+FFFD)

function(varnolis_web_program target)
    set(web_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set_target_properties(${target} PROPERTIES SUFFIX .js
                                               RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

    # The browser has no fonts to lend: Liberation Serif, metric-compatible
    # with the window's Times New Roman, cut down to what the window can show
    # (a fifth of the whole font's download, with gzip) and renamed, as its
    # licence asks of a changed font. The wasm platform loads every font under
    # :/fonts and stands it in for the families the window asks for.
    set(font ${CMAKE_CURRENT_BINARY_DIR}/fonts/VarnolisSerif-Regular.ttf)
    list(JOIN VARNOLIS_WEB_FONT_UNICODES , unicodes)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    add_custom_command(
        OUTPUT ${font}
        COMMAND ${VARNOLIS_PYTHON} ${web_dir}/subset-font ${VARNOLIS_WEB_FONT} ${font} ${unicodes}
        DEPENDS ${VARNOLIS_WEB_FONT} ${web_dir}/subset-font
        COMMENT "Liberation Serif for the web: the letters the window can show"
        VERBATIM)
    set_source_files_properties(${font} PROPERTIES GENERATED ON)
    qt_add_resources(${target} web_fonts PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
                     FILES ${font})

    # The wasm platform alone; no image format plugin (the emblems are decoded
    # with libjpeg itself, the window icon is a PNG, which Qt Gui reads) and
    # no style plugin (the program sets Fusion, part of Qt Widgets).
    qt_import_plugins(${target}
        INCLUDE_BY_TYPE platforms Qt6::QWasmIntegrationPlugin
        EXCLUDE_BY_TYPE imageformats styles)

    # The program catches its own run-time errors (ErrorBoundary): C++
    # exceptions are caught in its code, which is compiled with them, while
    # Qt, built without, leaves them off for everything that links it.
    get_target_property(platform_options Qt6::Platform INTERFACE_LINK_OPTIONS)
    list(TRANSFORM platform_options REPLACE "DISABLE_EXCEPTION_CATCHING=1"
                                            "DISABLE_EXCEPTION_CATCHING=0")
    set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${platform_options}")

    target_link_options(${target} PRIVATE
        # Size first: what the page downloads is what it waits for.
        $<$<CONFIG:Release>:-Oz>
        # What Qt's own executable helper gives a program for the web: the
        # runtime functions the wasm platform calls from JavaScript, and room
        # to start in without growing the memory at once.
        "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
        "SHELL:-s INITIAL_MEMORY=50MB"
        # Stops with a message rather than going on in a broken state.
        "SHELL:-s ABORTING_MALLOC=1"
        # The names of the functions beside it (TARGET.js.symbols), for the
        # size profile of make web-bench; the page never loads them.
        --emit-symbol-map)

    # Beside the program: Qt's loader, the window icon as the page's icon,
    # and the page, written once the program is linked (it shows how much of
    # the program has arrived).
    set(icon ${PROJECT_SOURCE_DIR}/catalogue/images/icon/varnolis-32.png)
    configure_file(${VARNOLIS_QT}/plugins/platforms/qtloader.js ${CMAKE_BINARY_DIR}/qtloader.js
                   COPYONLY)
    configure_file(${icon} ${CMAKE_BINARY_DIR}/varnolis.png COPYONLY)
    set(page ${CMAKE_BINARY_DIR}/index.html)
    set(design ${PROJECT_SOURCE_DIR}/ui/VarnolisDesign.cpp)
    add_custom_command(
        OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -D DESIGN=${design} -D TEMPLATE=${web_dir}/index.html.in
                -D WASM=$<TARGET_FILE_DIR:${target}>/${target}.wasm
                -D ICON=${CMAKE_BINARY_DIR}/varnolis.png -D OUTPUT=${page}
                -P ${web_dir}/configure-page.cmake
        DEPENDS ${target} ${web_dir}/index.html.in ${web_dir}/configure-page.cmake ${design}
        COMMENT "Writing index.html, the page that loads ${target}"
        VERBATIM)
    # The same page with everything inline: one file that opens with a
    # double click, from a USB stick or an e-mail attachment.
    set(single ${CMAKE_BINARY_DIR}/${target}.html)
    add_custom_command(
        OUTPUT ${single}
        COMMAND ${VARNOLIS_PYTHON} ${web_dir}/single-file ${CMAKE_BINARY_DIR} ${single}
        DEPENDS ${page} ${web_dir}/single-file ${CMAKE_BINARY_DIR}/qtloader.js
        COMMENT "Writing ${target}.html, the program in one page"
        VERBATIM)
    add_custom_target(${target}-page ALL DEPENDS ${page} ${single})
endfunction()
