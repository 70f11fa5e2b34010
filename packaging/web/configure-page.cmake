# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page that loads the program, once the program is linked:
#   cmake -D FACTS=page-facts -D WEB_DIR=packaging/web -D WASM=varnolis.wasm
#         -D ICON=varnolis-32.png -D SITE=site-folder -P configure-page.cmake
# index.html, page.js and page.css from their templates in WEB_DIR, and the
# site's .htaccess. The page's title is the window's caption and its canvas
# the window's size, both printed by FACTS (browser/page-facts.cpp, built
# from the window's design), so that the page follows the design; the
# program's size lets the page show how much of it has arrived. The page and
# the .htaccess name one policy, WEB_DIR/content-security-policy.
foreach(variable FACTS WEB_DIR WASM ICON SITE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "configure-page.cmake: ${variable} is not given")
    endif()
endforeach()

execute_process(COMMAND ${FACTS} OUTPUT_VARIABLE facts COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^([^\n]+)\n([0-9]+)\n([0-9]+)\n$" matched "${facts}")
if(NOT matched)
    message(FATAL_ERROR "configure-page.cmake: ${FACTS} printed no caption and size")
endif()
set(VARNOLIS_CAPTION "${CMAKE_MATCH_1}")
# The browser platform gives the program's one window the whole canvas, with
# no frame: the canvas is the window's client area.
set(VARNOLIS_CANVAS_WIDTH ${CMAKE_MATCH_2})
set(VARNOLIS_CANVAS_HEIGHT ${CMAKE_MATCH_3})

include(${WEB_DIR}/ContentSecurityPolicy.cmake)

file(SIZE ${WASM} VARNOLIS_WASM_BYTES)
get_filename_component(VARNOLIS_ICON ${ICON} NAME)
# Text in HTML: the caption holds no markup, but the page must not trust it.
string(REPLACE "&" "&amp;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
string(REPLACE "<" "&lt;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
string(REPLACE "\"" "&quot;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
configure_file(${WEB_DIR}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${WEB_DIR}/page.js.in ${SITE}/page.js @ONLY)
configure_file(${WEB_DIR}/page.css.in ${SITE}/page.css @ONLY)
configure_file(${WEB_DIR}/htaccess.in ${SITE}/.htaccess @ONLY)
# Written anew as far as the build can tell (configure_file leaves a file
# whose text is the same untouched): what is made from them follows.
file(TOUCH ${SITE}/index.html ${SITE}/page.js ${SITE}/page.css ${SITE}/.htaccess)
