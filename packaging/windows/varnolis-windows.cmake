# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the `windows` preset: MinGW-w64, and the static Qt and
# libjpeg-turbo for Windows that packaging/cross/build-qt and build-libjpeg
# keep in ~/.cache/varnolis, with moc, rcc and uic from the build machine's
# Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cross/CrossLibraries.cmake)
varnolis_cross_libraries(windows)

# One file: the C and C++ runtimes and winpthread linked in as well as Qt.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# A release without its symbol tables, which would more than double its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)
