# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker once every other file of the site is
# written:
#   cmake -D SITE=site-folder -D TEMPLATE=service-worker.js.in
#         -D OUTPUT=service-worker.js -D FILES="index.html;..."
#         -D WHEN_ASKED="emblems@2x.rcc;..." -P configure-worker.cmake
# The worker keeps FILES (and the folder itself, which servers answer with
# its index.html) as it installs, and WHEN_ASKED once the page asks for
# them, under a name made from the content of both: a release with any
# byte changed is a new one.
foreach(variable SITE TEMPLATE OUTPUT FILES WHEN_ASKED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "configure-worker.cmake: ${variable} is not given")
    endif()
endforeach()

set(hashes "")
set(quoted "\"./\"")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND quoted ", \"${file}\"")
endforeach()
set(VARNOLIS_SITE_FILES "${quoted}")
set(quoted "")
foreach(file IN LISTS WHEN_ASKED)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    if(quoted)
        string(APPEND quoted ", ")
    endif()
    string(APPEND quoted "\"${file}\"")
endforeach()
set(VARNOLIS_SITE_FILES_WHEN_ASKED "${quoted}")
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VARNOLIS_SITE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
