#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Captures the window right after start-up, its client area only, as a PNG:
the built program on a private Xvfb, as the end-to-end tests run it, at
100 % (docs/window.png) or, with --scale 2, on a screen scaled to 200 %
(docs/window-200.png). `make screenshot` regenerates both pictures."""

import time
from pathlib import Path

from varnolis_x import (BACKGROUND, BACKGROUND_PIXEL, SCREEN_SIZE, STATEMENT, Varnolis,
                        VirtualDisplay, arguments, run)


def darkness(image, scale):
    statement = tuple(scale * value for value in STATEMENT)
    return -sum(image.region(statement))


def main():
    parser = arguments(__doc__)
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("--scale", type=int, default=1, help="the screen's scale factor")
    options = parser.parse_args()
    screen = (SCREEN_SIZE[0] * options.scale, SCREEN_SIZE[1] * options.scale)
    scaled = {"QT_SCALE_FACTOR": str(options.scale)}
    background = (options.scale * BACKGROUND_PIXEL[0], options.scale * BACKGROUND_PIXEL[1])

    def painted(shot):
        return shot.pixel(*background) == BACKGROUND

    with VirtualDisplay(screen) as display, \
            Varnolis(options.program, display, extra_env=scaled, painted=painted) as app:
        # The caret blinks in the statement: of what the window shows within
        # a blink or two, keep the frame with the caret drawn, so that the
        # picture is the same on every run.
        frames = {}
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline and len(frames) < 2:
            shot = app.screenshot()
            frames[shot.rgb] = shot
            time.sleep(0.05)
        picture = max(frames.values(), key=lambda shot: darkness(shot, options.scale))
        options.output.parent.mkdir(parents=True, exist_ok=True)
        picture.save_png(options.output)
        print(f"{options.output}: {picture.width}x{picture.height}")
        app.close()


if __name__ == "__main__":
    run(main)
