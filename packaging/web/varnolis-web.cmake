# SPDX-License-Identifier: GPL-3.0-or-later
# The toolchain of the `web` preset: Debian's Emscripten, and the static Qt
# and libjpeg-turbo for WebAssembly that packaging/cross/build-qt and
# build-libjpeg keep in ~/.cache/varnolis, with moc, rcc and uic from the
# build machine's Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/../cross/CrossLibraries.cmake)
varnolis_cross_libraries(web)

# Qt's CMake files ask $EMSDK for the compiler's version: the small SDK
# folder that build-qt made in the cache, beside the Qt it built.
get_filename_component(VARNOLIS_CACHE_ROOT ${VARNOLIS_QT} DIRECTORY)
set(ENV{EMSDK} ${VARNOLIS_CACHE_ROOT}/emsdk)
# Emscripten runs JavaScript tools with Node.js when it links; a Node.js that
# is not Debian's own finds Debian's acorn only through NODE_PATH.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Qt's toolchain file, which goes on to Debian's Emscripten.cmake.
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${VARNOLIS_QT}/lib/cmake/Qt6/qt.toolchain.cmake)

# The program's own code throws and catches its run-time errors
# (ErrorBoundary): compiled with C++ exceptions, which Emscripten leaves off.
string(APPEND CMAKE_CXX_FLAGS_INIT " -fexceptions")
