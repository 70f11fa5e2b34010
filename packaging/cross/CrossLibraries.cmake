# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the toolchain files of the cross-built targets (windows, web):
# finds the static Qt and libjpeg-turbo that packaging/cross/build-qt and
# build-libjpeg keep for the target in ~/.cache/varnolis.

set(VARNOLIS_CROSS_DIR ${CMAKE_CURRENT_LIST_DIR})

# varnolis_cross_library(VARIABLE SCRIPT TARGET STAMP): VARIABLE is the prefix
# that `SCRIPT TARGET` builds, searched for libraries, headers and packages.
macro(varnolis_cross_library variable script target stamp)
    if(NOT ${variable})
        execute_process(COMMAND ${VARNOLIS_CROSS_DIR}/${script} ${target} --prefix
                        OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${${variable}}/${stamp})
        message(FATAL_ERROR "Nothing built in ${${variable}}: build it first with "
                            "packaging/cross/${script} ${target} (make ${target} does).")
    endif()
    # A build folder configured against an older build of the library (its
    # sources or options changed since) forgets what it found there: CMake
    # would go on using the packages and files it cached from the old one.
    if(DEFINED CACHE{VARNOLIS_FOUND_${variable}}
       AND NOT "$CACHE{VARNOLIS_FOUND_${variable}}" STREQUAL "${${variable}}")
        get_property(cached_entries GLOBAL PROPERTY CACHE_VARIABLES)
        foreach(entry IN LISTS cached_entries)
            get_property(entry_value CACHE ${entry} PROPERTY VALUE)
            cmake_path(IS_PREFIX VARNOLIS_FOUND_${variable} "${entry_value}" under_old_prefix)
            if(under_old_prefix AND NOT entry STREQUAL "VARNOLIS_FOUND_${variable}")
                unset(${entry} CACHE)
            endif()
        endforeach()
        message(STATUS "${variable}: now ${${variable}}, no longer "
                       "$CACHE{VARNOLIS_FOUND_${variable}}")
    endif()
    set(VARNOLIS_FOUND_${variable} ${${variable}} CACHE INTERNAL "")
    list(APPEND CMAKE_FIND_ROOT_PATH ${${variable}})
    list(APPEND CMAKE_PREFIX_PATH ${${variable}})
endmacro()

# varnolis_cross_libraries(TARGET): VARNOLIS_QT and VARNOLIS_LIBJPEG, the two
# for TARGET, and moc, rcc and uic from the build machine's Qt of the same
# version.
macro(varnolis_cross_libraries target)
    varnolis_cross_library(VARNOLIS_QT build-qt ${target} varnolis-qt-complete)
    varnolis_cross_library(VARNOLIS_LIBJPEG build-libjpeg ${target} varnolis-libjpeg-complete)
    set(QT_HOST_PATH /usr)
    execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)
endmacro()
