# SPDX-License-Identifier: GPL-3.0-or-later
# varnolis_web_program(TARGET): makes TARGET the program for the browser:
# varnolis.js and varnolis.wasm written straight into its site folder beside
# the page that loads them (index.html), Qt's loader and the window icon,
# with the wasm platform linked in and the program's one font compiled in;
# and the same page in one file, varnolis.html. The site folder of the
# program `varnolis` is the build folder; a build of it for the tests alone
# has a folder of its own, named after its target.
include_guard(GLOBAL)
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

# The double-resolution emblems are not compiled into the program for the
# browser (catalogue/CMakeLists.txt): they are a file of its site, which the
# page fetches only where the screen shows them.
set(VARNOLIS_DOUBLE_RESOLUTION_SERVED ON)

# The page's title and canvas size come from the window's design, printed by
# a small program built for this machine from the design itself.
find_program(VARNOLIS_HOST_CXX NAMES c++ g++ PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              REQUIRED)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE VARNOLIS_HOST_MULTIARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(VARNOLIS_PAGE_FACTS ${CMAKE_BINARY_DIR}/page-facts CACHE INTERNAL "")
set(host_qt /usr/include/${VARNOLIS_HOST_MULTIARCH}/qt6)
set(design_sources ui/VarnolisDesign.cpp ui/VarnolisDesign.h ui/WindowDesign.h ui/ControlDesign.h
                   ui/VarnolisDesignCheck.h ui/VarnolisControls.h catalogue/Catalogue.h)
list(TRANSFORM design_sources PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(
    OUTPUT ${VARNOLIS_PAGE_FACTS}
    COMMAND ${VARNOLIS_HOST_CXX} -std=c++20 -fPIC -DQT_NO_KEYWORDS -DQT_NO_CAST_FROM_ASCII
            -I${PROJECT_SOURCE_DIR} -isystem ${host_qt} -isystem ${host_qt}/QtCore
            -isystem ${host_qt}/QtGui -isystem ${host_qt}/QtWidgets
            ${PROJECT_SOURCE_DIR}/browser/page-facts.cpp ${PROJECT_SOURCE_DIR}/ui/VarnolisDesign.cpp
            -lQt6Core -o ${VARNOLIS_PAGE_FACTS}
    DEPENDS ${PROJECT_SOURCE_DIR}/browser/page-facts.cpp ${design_sources}
    COMMENT "Building page-facts, the design's caption and size for the page"
    VERBATIM)
add_custom_target(varnolis-page-facts DEPENDS ${VARNOLIS_PAGE_FACTS})

# Qt Widgets' two resources of style images, which every program linking it
# gets: left out of the web programs, which set up empty ones of the same
# names in their place (browser/NoStyleImages.cpp).
foreach(resources Qt6::Widgets_resources_1 Qt6::Widgets_resources_2)
    get_target_property(objects ${resources} IMPORTED_OBJECTS_RELEASE)
    if(NOT objects MATCHES "qrc_qstyle1?\\.cpp\\.o$")
        message(FATAL_ERROR "${resources} is no longer Qt's style images: ${objects}")
    endif()
    set_target_properties(${resources} PROPERTIES IMPORTED_OBJECTS_RELEASE "")
endforeach()

function(varnolis_web_program target)
    # The site: a folder named after the target with what a web server needs
    # and nothing else; beside it, out of the server's way, the same page in
    # one file (TARGET.html) and the names of the program's functions.
    set(site ${CMAKE_BINARY_DIR}/${target})
    set(web_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    # The browser's own sources (browser/): what a screen reader reads of
    # the windows in the page, the end of the program where the event loop
    # never returns, and no images of Qt's styles (Qt's are left out below).
    target_link_libraries(${target} PRIVATE browser)
    set_target_properties(${target} PROPERTIES SUFFIX .js OUTPUT_NAME varnolis
                                               RUNTIME_OUTPUT_DIRECTORY ${site})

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
    # Qt, built without, leaves them off for everything that links it. A Qt
    # whose options say it otherwise would leave the program catching
    # nothing, each error ending in an abort: that stops the configure.
    get_target_property(platform_options Qt6::Platform INTERFACE_LINK_OPTIONS)
    if(NOT platform_options MATCHES "DISABLE_EXCEPTION_CATCHING=0")
        if(NOT platform_options MATCHES "DISABLE_EXCEPTION_CATCHING=1")
            message(FATAL_ERROR "Qt's link options no longer turn C++ exceptions off as "
                                "DISABLE_EXCEPTION_CATCHING=1, so the program cannot turn them "
                                "back on: ${platform_options}")
        endif()
        list(TRANSFORM platform_options REPLACE "DISABLE_EXCEPTION_CATCHING=1"
                                                "DISABLE_EXCEPTION_CATCHING=0")
        set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS
                                                       "${platform_options}")
    endif()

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
        # No eval() or new Function in the runtime (embind builds its calls
        # as closures instead): the page runs under a policy that allows
        # neither (content-security-policy).
        "SHELL:-s DYNAMIC_EXECUTION=0"
        # The names of the functions (TARGET.js.symbols, moved out of the
        # site), for the size profile of make web-bench.
        --emit-symbol-map)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E rename ${site}/varnolis.js.symbols
                ${CMAKE_BINARY_DIR}/${target}.js.symbols
        VERBATIM)

    # Beside the program: Qt's loader, the window icon as the page's icon,
    # and the page, written once the program is linked (it shows how much of
    # the program has arrived).
    set(icon ${PROJECT_SOURCE_DIR}/catalogue/images/icon/varnolis-32.png)
    # Qt's loader, with the page's patches on it (loader-patches/series),
    # applied to a copy laid out as in Qt's source.
    file(GLOB loader_patches CONFIGURE_DEPENDS ${web_dir}/loader-patches/*)
    set(loader_source ${CMAKE_CURRENT_BINARY_DIR}/${target}-loader)
    set(loader_file src/plugins/platforms/wasm/qtloader.js)
    add_custom_command(
        OUTPUT ${site}/qtloader.js
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${loader_source}
        COMMAND ${CMAKE_COMMAND} -E copy ${VARNOLIS_QT}/plugins/platforms/qtloader.js
                ${loader_source}/${loader_file}
        COMMAND ${web_dir}/patch-series apply ${web_dir}/loader-patches ${loader_source}
        COMMAND ${CMAKE_COMMAND} -E copy ${loader_source}/${loader_file} ${site}/qtloader.js
        DEPENDS ${VARNOLIS_QT}/plugins/platforms/qtloader.js ${loader_patches}
                ${web_dir}/patch-series
        COMMENT "Qt's loader for ${target}, patched for the page"
        VERBATIM)
    configure_file(${icon} ${site}/varnolis.png COPYONLY)
    # The double-resolution emblems beside the program, as Qt's binary
    # resources under the paths they would have in it: page.js fetches them
    # only where the screen shows them (browser/DoubleResolutionEmblems.cpp).
    # Stored as they are: JPEG gains nothing from compression.
    file(GLOB double_emblems CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/catalogue/images/emblems/*@2x.jpg)
    set(emblems_qrc "<RCC>\n  <qresource prefix=\"/\">\n")
    foreach(image IN LISTS double_emblems)
        get_filename_component(name ${image} NAME)
        string(APPEND emblems_qrc "    <file alias=\"emblems/${name}\">${image}</file>\n")
    endforeach()
    string(APPEND emblems_qrc "  </qresource>\n</RCC>\n")
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}-emblems@2x.qrc)
    file(GENERATE OUTPUT ${qrc} CONTENT "${emblems_qrc}")
    set(double_emblems_file ${site}/emblems@2x.rcc)
    add_custom_command(
        OUTPUT ${double_emblems_file}
        COMMAND Qt6::rcc --binary --no-compress --output ${double_emblems_file} ${qrc}
        DEPENDS ${qrc} ${double_emblems}
        COMMENT "The double-resolution emblems beside ${target}: ${double_emblems_file}"
        VERBATIM)

    # The page is three files, so that a policy that allows no inline
    # script or style allows it; the site's .htaccess names that policy too.
    set(page ${site}/index.html)
    add_custom_command(
        OUTPUT ${page} ${site}/page.js ${site}/page.css ${site}/.htaccess
        COMMAND ${CMAKE_COMMAND} -D FACTS=${VARNOLIS_PAGE_FACTS} -D WEB_DIR=${web_dir}
                -D WASM=${site}/varnolis.wasm -D ICON=${site}/varnolis.png -D SITE=${site}
                -P ${web_dir}/configure-page.cmake
        DEPENDS ${target} ${web_dir}/index.html.in ${web_dir}/page.js.in ${web_dir}/page.css.in
                ${web_dir}/htaccess.in ${web_dir}/content-security-policy
                ${web_dir}/ContentSecurityPolicy.cmake
                ${web_dir}/configure-page.cmake varnolis-page-facts ${VARNOLIS_PAGE_FACTS}
        COMMENT "Writing the page that loads ${target}: ${page}"
        VERBATIM)
    # The same page with everything inline: one file that opens with a
    # double click, from a USB stick or an e-mail attachment.
    set(single ${CMAKE_BINARY_DIR}/${target}.html)
    add_custom_command(
        OUTPUT ${single}
        COMMAND ${VARNOLIS_PYTHON} ${web_dir}/single-file ${site} ${single}
        DEPENDS ${page} ${site}/page.js ${site}/page.css ${web_dir}/single-file
                ${site}/qtloader.js ${target}
                ${double_emblems_file}
        COMMENT "Writing ${single}, the program in one page"
        VERBATIM)

    # Beside each file worth it, the same compressed with brotli and gzip
    # (FILE.br, FILE.gz), which a server sends as they are to a browser that
    # takes them, rather than compressing them anew for every pupil; and the
    # settings that make Apache do so.
    find_program(VARNOLIS_BROTLI brotli PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    set(packed index.html page.js page.css qtloader.js varnolis.js varnolis.wasm)
    set(compressed)
    foreach(file IN LISTS packed)
        list(APPEND compressed ${site}/${file}.br ${site}/${file}.gz)
    endforeach()
    list(TRANSFORM packed PREPEND ${site}/)
    # The program's two files are the link's, which the build knows by the
    # target alone; the page's are outputs of the commands above.
    set(page_files ${packed})
    list(FILTER page_files EXCLUDE REGEX "/varnolis\\.(js|wasm)$")
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${VARNOLIS_PYTHON} ${web_dir}/precompress ${VARNOLIS_BROTLI} ${packed}
        DEPENDS ${page_files} ${target} ${web_dir}/precompress
        COMMENT "Compressing the site's files with brotli and gzip"
        VERBATIM)

    # Installable as an app (the manifest, and the icon at the sizes phones,
    # tablets and Chromebooks ask for), and playable offline once visited:
    # the service worker keeps the site's files, as a whole release.
    configure_file(${web_dir}/manifest.webmanifest ${site}/manifest.webmanifest COPYONLY)
    set(kept index.html page.js page.css qtloader.js varnolis.js varnolis.wasm varnolis.png manifest.webmanifest)
    foreach(size 180 192 512)
        configure_file(${PROJECT_SOURCE_DIR}/catalogue/images/icon/varnolis-${size}.png
                       ${site}/varnolis-${size}.png COPYONLY)
        list(APPEND kept varnolis-${size}.png)
    endforeach()
    set(worker ${site}/service-worker.js)
    add_custom_command(
        OUTPUT ${worker}
        COMMAND ${CMAKE_COMMAND} -D SITE=${site} -D TEMPLATE=${web_dir}/service-worker.js.in
                -D OUTPUT=${worker} "-D FILES=${kept}" -D WHEN_ASKED=emblems@2x.rcc
                -P ${web_dir}/configure-worker.cmake
        DEPENDS ${page} ${site}/page.js ${site}/page.css ${target} ${site}/qtloader.js
                ${web_dir}/service-worker.js.in
                ${double_emblems_file}
                ${web_dir}/configure-worker.cmake ${web_dir}/manifest.webmanifest
        COMMENT "Writing the service worker of ${target}'s release"
        VERBATIM)
    add_custom_target(${target}-page ALL DEPENDS ${page} ${single} ${compressed} ${worker}
                                                 ${double_emblems_file})
endfunction()
