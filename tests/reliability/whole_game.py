#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game of the real program: 26 right pairs, "Чисти", closing the
window. With --leak-check (a build with AddressSanitizer) LeakSanitizer runs
when the program ends: a leak of the program's own is reported and makes its
exit status non-zero; what the system's libraries keep for the life of the
process is suppressed in lsan.supp beside this script."""

import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from varnolis_x import (BRAND_LIST, EMBLEMS, RESTART, SORTED_BRANDS, Varnolis,  # noqa: E402
                        VirtualDisplay, arguments, expect, run)

# Inside the list's border and left of where a scroll bar would be.
LIST_INSIDE = (BRAND_LIST[0] + 3, BRAND_LIST[1] + 3, 200, BRAND_LIST[3] - 6)


def main():
    parser = arguments(__doc__)
    parser.add_argument("--leak-check", action="store_true",
                        help="the program is built with AddressSanitizer: check for leaks")
    options = parser.parse_args()
    env = {}
    if options.leak_check:
        libraries = subprocess.run(["ldd", str(options.program)], capture_output=True,
                                   text=True, check=True).stdout
        expect("libasan" in libraries, f"{options.program} is not built with AddressSanitizer")
        # Whatever the caller's options, leaks are looked for at exit (a later
        # option overrides an earlier one); varnolis_x adds lsan.supp.
        asan = os.environ.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = f"{asan}:detect_leaks=1".lstrip(":")
    with VirtualDisplay() as display, Varnolis(options.program, display, extra_env=env) as app:
        start = app.screenshot()
        entries = list(SORTED_BRANDS)
        # Catalogue order: the picks land all over the shrinking list.
        for emblem in EMBLEMS:
            app.match_pair(entries, emblem, start)
        shot = app.screenshot()
        expect(set(app.emblem_states(shot, start).values()) == {"hidden"},
               "an emblem is still shown")
        expect(len(shot.colours(LIST_INSIDE)) == 1, "the brand list is not empty")
        print("26 right pairs: every emblem hidden, the brand list empty")

        app.press_clear()
        app.wait_framed_colour(RESTART, "blue")
        shot = app.screenshot()
        expect(set(app.emblem_states(shot, start).values()) == {"shown"},
               "Чисти did not bring every emblem back")
        print("Чисти: the board restored")

        status = app.close()
        output = app.output()
        expect("LeakSanitizer" not in output and "ERROR: AddressSanitizer" not in output,
               f"the sanitizers reported:\n{output}")
        expect(status == 0, f"exit status {status}\n{output}")
        print("closed with status 0" + (", no leak reported" if options.leak_check else ""))


if __name__ == "__main__":
    run(main)
