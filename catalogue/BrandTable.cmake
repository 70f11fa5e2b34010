# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue's facts live in one file, catalogue/brands.tsv: one row per
# brand in catalogue order, with its name, its image, the image's size in
# pixels, its chroma sampling and whether it carries an Exif segment. This
# file turns it into C++ rows at build time, for two readers:
#
#   program  {emblem index, u"brand name", u"image name"},
#            what the program holds (catalogue/Catalogue.cpp);
#   tests    {width, height, subsampled, exif},
#            what only the tests check of each image (tests/support/CatalogueFacts.cpp).
#
# catalogue/art/make-images reads the same file to build the images.
#
# Included from a CMakeLists.txt it defines add_brand_table(); run with
# `cmake -P` it writes one table.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    # add_brand_table(<target> <program|tests> <file name>): makes the rows in
    # <build dir>/generated/<file name> whenever brands.tsv or this script
    # changes, and lets <target>'s sources include it by its name.
    function(add_brand_table target kind file)
        set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
        set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/brands.tsv)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${file})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -DKIND=${kind} -DSOURCE=${source} -DOUTPUT=${output}
                    -P ${script}
            DEPENDS ${source} ${script}
            COMMENT "Making ${file} from catalogue/brands.tsv"
            VERBATIM)
        target_sources(${target} PRIVATE ${output})
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
    endfunction()
    return()
endif()

# ---------------------------------------------------------------------------
# Script mode: -DKIND=program|tests -DSOURCE=<brands.tsv> -DOUTPUT=<file>

function(fail message)
    message(FATAL_ERROR "${SOURCE}: ${message}")
endfunction()

if(NOT KIND MATCHES "^(program|tests)$")
    message(FATAL_ERROR "KIND must be program or tests, not '${KIND}'")
endif()

set(header "index\tbrand\timage\twidth\theight\tsampling\texif")
file(STRINGS ${SOURCE} lines ENCODING UTF-8)
list(POP_FRONT lines first)
if(NOT first STREQUAL header)
    string(REPLACE "\t" " | " want "${header}")
    fail("the first line must name the columns: ${want}")
endif()

set(rows "")
set(count 0)
foreach(line IN LISTS lines)
    math(EXPR row "${count} + 2") # line number in the file, for messages
    if(line MATCHES "[][;]")
        fail("line ${row}: semicolons and brackets have no place in the table")
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields n)
    if(NOT n EQUAL 7)
        fail("line ${row} has ${n} columns, not 7")
    endif()
    list(GET fields 0 index)
    list(GET fields 1 brand)
    list(GET fields 2 image)
    list(GET fields 3 width)
    list(GET fields 4 height)
    list(GET fields 5 sampling)
    list(GET fields 6 exif)

    if(NOT index STREQUAL count)
        fail("line ${row}: emblem index ${index}, but the rows count from 0 without gaps (${count})")
    endif()
    if(brand STREQUAL "" OR brand MATCHES "[\"\\\\]")
        fail("line ${row}: the brand name must be a plain, non-empty text")
    endif()
    if(NOT image MATCHES "^[a-z0-9-]+$")
        fail("line ${row}: image '${image}' is not a name of lower-case letters, digits and hyphens")
    endif()
    if(NOT width MATCHES "^[1-9][0-9]*$" OR NOT height MATCHES "^[1-9][0-9]*$")
        fail("line ${row}: width and height are whole numbers of pixels")
    endif()
    if(sampling STREQUAL "4:2:0")
        set(subsampled true)
    elseif(sampling STREQUAL "4:4:4")
        set(subsampled false)
    else()
        fail("line ${row}: sampling is 4:2:0 or 4:4:4, not '${sampling}'")
    endif()
    if(exif STREQUAL "yes")
        set(exif true)
    elseif(exif STREQUAL "no")
        set(exif false)
    else()
        fail("line ${row}: exif is yes or no, not '${exif}'")
    endif()
    if(exif AND NOT subsampled)
        fail("line ${row}: only 4:2:0 images carry an Exif segment")
    endif()

    if(KIND STREQUAL "program")
        string(APPEND rows "{${index}, u\"${brand}\", u\"${image}\"},\n")
    else()
        string(APPEND rows "{${width}, ${height}, ${subsampled}, ${exif}}, // ${index} ${brand}\n")
    endif()
    math(EXPR count "${count} + 1")
endforeach()

if(count EQUAL 0)
    fail("no brands")
endif()

file(WRITE ${OUTPUT} "// Made from catalogue/brands.tsv by catalogue/BrandTable.cmake.\n${rows}")
