# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's MinGW-w64 cross compilers for 64-bit Windows. The POSIX-threads
# flavour, because Qt needs std::thread and std::mutex, which the win32
# flavour of GCC 12 lacks.
#
# build-qt compiles Qt with this file and keys its cache on its contents:
# anything that changes the object code belongs here, nothing else does.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VARNOLIS_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARNOLIS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARNOLIS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VARNOLIS_MINGW_TRIPLET}-windres)

# Libraries and headers only from the MinGW tree (and whatever a user of this
# file appends); programs such as moc and rcc from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VARNOLIS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
