# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page that loads the program, once the program is linked:
#   cmake -D DESIGN=ui/VarnolisDesign.cpp -D TEMPLATE=index.html.in
#         -D WASM=varnolis.wasm -D ICON=varnolis-32.png -D OUTPUT=index.html
#         -P configure-page.cmake
# The page's title is the window's caption and its canvas the window's size,
# both read from the window's design, so that the page follows the design;
# the program's size lets the page show how much of it has arrived.
foreach(variable DESIGN TEMPLATE WASM ICON OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "configure-page.cmake: ${variable} is not given")
    endif()
endforeach()

file(READ ${DESIGN} design)
# .caption = u"..." u"..." (the literal may be split over lines).
if(NOT design MATCHES "\\.caption = ((u\"[^\"]*\"[ \n]*)+),")
    message(FATAL_ERROR "configure-page.cmake: no caption in ${DESIGN}")
endif()
string(REGEX MATCHALL "u\"[^\"]*\"" pieces "${CMAKE_MATCH_1}")
set(VARNOLIS_CAPTION "")
foreach(piece IN LISTS pieces)
    string(REGEX REPLACE "^u\"(.*)\"$" "\\1" piece "${piece}")
    string(APPEND VARNOLIS_CAPTION "${piece}")
endforeach()
foreach(side Width Height)
    if(NOT design MATCHES "\\.client${side} = ([0-9]+),")
        message(FATAL_ERROR "configure-page.cmake: no client${side} in ${DESIGN}")
    endif()
    # Twips, at 15 to the pixel.
    math(EXPR client${side} "${CMAKE_MATCH_1} / 15")
endforeach()
# The browser platform gives the program's one window the whole canvas, with
# no frame: the canvas is the window's client area.
set(VARNOLIS_CANVAS_WIDTH ${clientWidth})
set(VARNOLIS_CANVAS_HEIGHT ${clientHeight})

file(SIZE ${WASM} VARNOLIS_WASM_BYTES)
get_filename_component(VARNOLIS_ICON ${ICON} NAME)
# Text in HTML: the caption holds no markup, but the page must not trust it.
string(REPLACE "&" "&amp;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
string(REPLACE "<" "&lt;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
string(REPLACE "\"" "&quot;" VARNOLIS_CAPTION "${VARNOLIS_CAPTION}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
