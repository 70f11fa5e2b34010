# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the `windows` preset: MinGW-w64, and the static Qt and
# libjpeg-turbo for Windows that build-qt and build-libjpeg keep in
# ~/.cache/varnolis, with moc, rcc and uic from the build machine's Qt of the
# same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# varnolis_windows_library(VARIABLE SCRIPT STAMP): VARIABLE is the prefix that
# SCRIPT builds, searched for libraries, headers and packages.
macro(varnolis_windows_library variable script stamp)
    if(NOT ${variable})
        execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/${script} --prefix
                        OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${${variable}}/${stamp})
        message(FATAL_ERROR "Nothing built in ${${variable}}: build it first with "
                            "packaging/windows/${script} (make windows does).")
    endif()
    list(APPEND CMAKE_FIND_ROOT_PATH ${${variable}})
    list(APPEND CMAKE_PREFIX_PATH ${${variable}})
endmacro()
varnolis_windows_library(VARNOLIS_QT_WINDOWS build-qt varnolis-qt-complete)
varnolis_windows_library(VARNOLIS_LIBJPEG_WINDOWS build-libjpeg varnolis-libjpeg-complete)

set(QT_HOST_PATH /usr)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)

# One file: the C and C++ runtimes and winpthread linked in as well as Qt.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A release without its symbol tables, which would more than double its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
