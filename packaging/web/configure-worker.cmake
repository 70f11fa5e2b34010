# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker once every other file of the site is
# written:
#   cmake -D SITE=site-folder -D TEMPLATE=service-worker.js.in
#         -D OUTPUT=service-worker.js -D FILES="index.html;..." -P configure-worker.cmake
# The worker keeps FILES (and the folder itself, which servers answer with
# its index.html) under a name made from their content: a release with any
# byte changed is a new one.
foreach(variable SITE TEMPLATE OUTPUT FILES)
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
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VARNOLIS_SITE_VERSION)
set(VARNOLIS_SITE_FILES "${quoted}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
