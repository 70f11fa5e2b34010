#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Captures the window right after start-up, its client area only, as a PNG:
the built program on a private Xvfb, as the end-to-end tests run it, at
100 % (docs/window.png) or, with --scale 2, on a screen scaled to 200 %
(docs/window-200.png); with --theme breeze-dark, in a KDE session whose
colours are Breeze Dark (docs/window-dark.png). `make screenshot`
regenerates the three pictures."""

import time
from collections import Counter
from pathlib import Path

from varnolis_x import (BACKGROUND, BACKGROUND_PIXEL, SCREEN_SIZE, STATEMENT, Varnolis,
                        VirtualDisplay, arguments, run)


# KDE's Breeze Dark colour scheme: the groups of kdeglobals from which Qt's
# own KDE platform theme makes the palette it hands the program.
BREEZE_DARK = """\
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundAlternate=35,38,41
BackgroundNormal=27,30,32
ForegroundLink=29,153,243
ForegroundNormal=252,252,252
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252
"""
THEMES = {"breeze-dark": BREEZE_DARK}


def in_kde_session(display, colours):
    """What a KDE session gives the program: the desktop's name, which makes
    Qt choose its KDE platform theme, and the colour scheme in the home's
    kdeglobals."""
    (display.home / ".config" / "kdeglobals").write_text(colours)
    return {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}


def ink(image, scale):
    """How far the statement's pixels lie from its background: the farther
    with the caret drawn, in the colour of the text, dark on light or light
    on dark."""
    data = image.region(tuple(scale * value for value in STATEMENT))
    pixels = [data[i : i + 3] for i in range(0, len(data), 3)]
    background = Counter(pixels).most_common(1)[0][0]
    return sum(abs(a - b) for pixel in pixels for a, b in zip(pixel, background))


def main():
    parser = arguments(__doc__)
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("--scale", type=int, default=1, help="the screen's scale factor")
    parser.add_argument("--theme", choices=sorted(THEMES),
                        help="the desktop's colours, given as a KDE session gives them")
    options = parser.parse_args()
    screen = (SCREEN_SIZE[0] * options.scale, SCREEN_SIZE[1] * options.scale)
    settings = {"QT_SCALE_FACTOR": str(options.scale)}
    background = (options.scale * BACKGROUND_PIXEL[0], options.scale * BACKGROUND_PIXEL[1])

    def painted(shot):
        return shot.pixel(*background) == BACKGROUND

    with VirtualDisplay(screen) as display:
        if options.theme:
            settings.update(in_kde_session(display, THEMES[options.theme]))
        with Varnolis(options.program, display, extra_env=settings, painted=painted) as app:
            capture(app, options)


def capture(app, options):
    # The caret blinks in the statement: of what the window shows within a
    # blink or two, keep the frame with the caret drawn, so that the picture
    # is the same on every run.
    frames = {}
    deadline = time.monotonic() + 1.5
    while time.monotonic() < deadline and len(frames) < 2:
        shot = app.screenshot()
        frames[shot.rgb] = shot
        time.sleep(0.05)
    picture = max(frames.values(), key=lambda shot: ink(shot, options.scale))
    options.output.parent.mkdir(parents=True, exist_ok=True)
    picture.save_png(options.output)
    print(f"{options.output}: {picture.width}x{picture.height}")
    app.close()


if __name__ == "__main__":
    run(main)
