# SPDX-License-Identifier: GPL-3.0-or-later
# The texts that go with a cross-built release (the Windows and the web zip).

# As packaging/CMakeLists.txt has it for Linux.
set(VARNOLIS_HOMEPAGE https://varnolis.example.org)

# varnolis_release_texts(STAGE [NOTICE_VARIABLE]): writes into STAGE the
# target's README.txt (from the calling folder, with Windows line ends, which
# every Notepad shows), the licence as LICENSE.txt, and THIRD-PARTY.txt: the
# notices build-qt and build-libjpeg wrote from the sources they built, then
# the text held in NOTICE_VARIABLE, if one is named.
function(varnolis_release_texts stage)
    configure_file(README.txt ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt COPYONLY)
    file(READ ${VARNOLIS_QT}/THIRD-PARTY.txt notices)
    file(READ ${VARNOLIS_LIBJPEG}/THIRD-PARTY.txt libjpeg_notices)
    string(REPEAT "=" 76 rule)
    string(APPEND notices "${rule}\n${libjpeg_notices}")
    if(ARGC GREATER 1)
        string(APPEND notices "${rule}\n${${ARGV1}}")
    endif()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt "${notices}")
    configure_file(${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt ${stage}/THIRD-PARTY.txt COPYONLY)
endfunction()
