# SPDX-License-Identifier: GPL-3.0-or-later
# Sets VARNOLIS_CONTENT_SECURITY_POLICY to the site's policy, the one line of
# content-security-policy beside this file: for the page, the .htaccess and
# the teacher's read-me alike. Included by the build and by its scripts.
# (Read whole, not as a list of lines: the policy's own ';' would split it.)
file(READ ${CMAKE_CURRENT_LIST_DIR}/content-security-policy VARNOLIS_CONTENT_SECURITY_POLICY)
string(REGEX REPLACE "(^|\n)#[^\n]*" "" VARNOLIS_CONTENT_SECURITY_POLICY
       "${VARNOLIS_CONTENT_SECURITY_POLICY}")
string(STRIP "${VARNOLIS_CONTENT_SECURITY_POLICY}" VARNOLIS_CONTENT_SECURITY_POLICY)
if(VARNOLIS_CONTENT_SECURITY_POLICY STREQUAL "" OR VARNOLIS_CONTENT_SECURITY_POLICY MATCHES "[\n\"]")
    message(FATAL_ERROR "content-security-policy is not one line of a policy")
endif()
