# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the `windows` preset: MinGW-w64 and the static Qt for
# Windows that build-qt keeps in ~/.cache/varnolis, with moc, rcc and uic
# from the build machine's Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(NOT VARNOLIS_QT_WINDOWS)
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/build-qt --prefix
                    OUTPUT_VARIABLE VARNOLIS_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${VARNOLIS_QT_WINDOWS}/varnolis-qt-complete)
    message(FATAL_ERROR "No Qt for Windows in ${VARNOLIS_QT_WINDOWS}: "
                        "build it first with packaging/windows/build-qt (make windows does).")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${VARNOLIS_QT_WINDOWS})
list(APPEND CMAKE_PREFIX_PATH ${VARNOLIS_QT_WINDOWS})
set(QT_HOST_PATH /usr)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)

# One file: the C and C++ runtimes and winpthread linked in as well as Qt.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A release without its symbol tables, which would more than double its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
