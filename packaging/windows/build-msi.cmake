# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows Installer package of varnolis.wxs with wixl and msibuild
# (Debian's wixl and msitools):
#
#   cmake -D VERSION=1.0.0 -D FILES=DIR -D OUTPUT=FILE.msi -P build-msi.cmake
#
# FILES is the folder of varnolis.exe, LICENSE.txt and THIRD-PARTY.txt. The
# build (`make windows-msi`) runs it with the project's version; the test of
# upgrades runs it again with a higher one.
cmake_minimum_required(VERSION 3.25)
foreach(variable VERSION FILES OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "build-msi.cmake: no ${variable} given")
    endif()
endforeach()
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "build-msi.cmake: ${VERSION} is not a version of three numbers")
endif()
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)

set(wxs ${CMAKE_CURRENT_LIST_DIR}/varnolis.wxs)
set(manufacturer "The Varnolis developers")
include(${CMAKE_CURRENT_LIST_DIR}/../cross/ReleaseTexts.cmake) # VARNOLIS_HOMEPAGE

# Each version is a product of its own to Windows Installer, named by a code
# made from the upgrade code and the version: the same version built again
# is the same product, which is never installed twice beside itself; a
# higher version is another product, which replaces it.
file(READ ${wxs} source)
if(NOT source MATCHES "UpgradeCode=\"([0-9A-F-]+)\"")
    message(FATAL_ERROR "build-msi.cmake: no upgrade code in ${wxs}")
endif()
string(UUID product_code NAMESPACE ${CMAKE_MATCH_1} NAME "Varnolis ${VERSION}" TYPE SHA1 UPPER)

# wixl finds files only by relative names, from the folder it runs in.
file(RELATIVE_PATH icon ${FILES} ${CMAKE_CURRENT_LIST_DIR}/../../catalogue/images/varnolis.ico)

# Its texts are Bulgarian: wixl writes them in the code page of
# WINDOWS_LANGUAGE (libgsf's setting), but marks no code page in the
# package; msibuild then marks it 1251, and the summary's language
# Bulgarian, which wixl leaves at 1033.
get_filename_component(output ${OUTPUT} ABSOLUTE)
set(partial ${output}.partial)
set(codepage ${output}.codepage.idt)
file(WRITE ${codepage} "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=bg
            ${WIXL} --arch x64 --output ${partial}
            -D Version=${VERSION} -D ProductCode=${product_code} -D Manufacturer=${manufacturer}
            -D Icon=${icon} -D Homepage=${VARNOLIS_HOMEPAGE} ${wxs}
    WORKING_DIRECTORY ${FILES}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=bg
            ${MSIBUILD} ${partial} -i ${codepage} -s "Varnolis ${VERSION}" ${manufacturer} "x64;1026"
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${codepage})
file(RENAME ${partial} ${output})
