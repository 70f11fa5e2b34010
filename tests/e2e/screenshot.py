#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Captures the window right after start-up at 100 %, its client area only,
as a PNG (docs/window.png): the built program on a private Xvfb, as the
end-to-end tests run it. `make screenshot` regenerates the picture."""

import time
from pathlib import Path

from varnolis_x import STATEMENT, Varnolis, VirtualDisplay, arguments, run


def darkness(image):
    return -sum(image.region(STATEMENT))


def main():
    parser = arguments(__doc__)
    parser.add_argument("--output", required=True, type=Path)
    options = parser.parse_args()
    with VirtualDisplay() as display, Varnolis(options.program, display) as app:
        # The caret blinks in the statement: of what the window shows within
        # a blink or two, keep the frame with the caret drawn, so that the
        # picture is the same on every run.
        frames = {}
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline and len(frames) < 2:
            shot = app.screenshot()
            frames[shot.rgb] = shot
            time.sleep(0.05)
        picture = max(frames.values(), key=darkness)
        options.output.parent.mkdir(parents=True, exist_ok=True)
        picture.save_png(options.output)
        print(f"{options.output}: {picture.width}x{picture.height}")
        app.close()


if __name__ == "__main__":
    run(main)
