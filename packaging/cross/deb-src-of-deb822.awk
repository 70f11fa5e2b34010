# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the enabled "Types: deb" stanzas of a deb822 apt sources file whose
# URIs include the one given as -v archive=..., as deb-src stanzas.
BEGIN { RS = ""; ORS = "" }
{
    is_deb = 0; has_archive = 0; enabled = 1
    n = split($0, line, "\n")
    for (i = 1; i <= n; i++) {
        if (line[i] ~ /^Types:/ && line[i] ~ /[ \t]deb([ \t]|$)/) is_deb = 1
        if (line[i] ~ /^Enabled:[ \t]*(no|false)/) enabled = 0
        if (line[i] ~ /^URIs:/) {
            m = split(line[i], uri, /[ \t]+/)
            for (j = 2; j <= m; j++) {
                u = uri[j]; sub(/\/$/, "", u)
                if (u == archive) has_archive = 1
            }
        }
    }
    if (!(is_deb && has_archive && enabled)) next
    for (i = 1; i <= n; i++) {
        if (line[i] ~ /^#/) continue
        if (line[i] ~ /^Types:/) line[i] = "Types: deb-src"
        print line[i] "\n"
    }
    print "\n"
}
