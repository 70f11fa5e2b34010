# SPDX-License-Identifier: GPL-3.0-or-later
"""Text read from the screen as a person reads it, for a window whose text
no accessibility tree gives (the program under Wine, in the browser): a
screenshot read by Tesseract, in Bulgarian and English, enlarged first, as
small screen text reads best. And the box of a run-time error of the program
built with one fault (varnolis-fault), read and closed so.

Tesseract misreads a letter here and there in small text drawn without
anti-aliasing (Wine's): a phrase counts as read where some stretch of the
text read matches it at least MATCHING (difflib's ratio), in any of a few
page layouts Tesseract is told to assume."""

import difflib
import subprocess
import tempfile
from pathlib import Path

from varnolis_x import ERROR_HEADING, FAULT_MESSAGE, STEP_TIMEOUT, Image, expect, wait_until

ENLARGED = 4
# Tesseract's page segmentation modes tried: automatic, one block, sparse.
LAYOUTS = ("3", "6", "11")
MATCHING = 0.9


def enlarged(image, factor=ENLARGED):
    """Each pixel a factor x factor block."""
    rows = []
    for y in range(image.height):
        row = image.rgb[3 * y * image.width:3 * (y + 1) * image.width]
        wide = b"".join(row[3 * x:3 * x + 3] * factor for x in range(image.width))
        rows.append(wide * factor)
    return Image(image.width * factor, image.height * factor, b"".join(rows))


def read_texts(image):
    """What Tesseract reads in image in each layout, words separated by
    single blanks."""
    texts = []
    with tempfile.TemporaryDirectory(prefix="varnolis-ocr-") as folder:
        path = Path(folder) / "screen.png"
        enlarged(image).save_png(path)
        for layout in LAYOUTS:
            result = subprocess.run(["tesseract", str(path), "-", "-l", "bul+eng", "--psm", layout],
                                    capture_output=True, text=True, check=True)
            texts.append(" ".join(result.stdout.split()))
    return texts


def matching(phrase, texts):
    """How well the best stretch of any of texts matches phrase, 0 to 1."""
    best = 0.0
    for text in texts:
        for start in range(max(1, len(text) - len(phrase) + 1)):
            stretch = text[start:start + len(phrase)]
            best = max(best, difflib.SequenceMatcher(None, phrase, stretch).ratio())
    return best


def read(phrase, texts):
    return matching(phrase, texts) >= MATCHING


def close_error_box(app):
    """Waits until the screen of app (a varnolis_x.Varnolis, or a driver with
    its screenshot() and click()) shows the fault program's box of a
    run-time error, checks what it says, and closes it with the Enter key,
    which presses its one button, as a pupil at the keyboard would. Returns
    the text read."""
    found = {}

    def shown():
        found["texts"] = read_texts(app.screenshot())
        return read(ERROR_HEADING, found["texts"])

    wait_until(shown, f"the box saying {ERROR_HEADING!r} on the screen", timeout=4 * STEP_TIMEOUT,
               interval=1.0)
    texts = found["texts"]
    expect(read(FAULT_MESSAGE, texts), f"the box does not say {FAULT_MESSAGE!r}: {texts}")
    app.keys("Return")
    return (f"{ERROR_HEADING!r} read at {matching(ERROR_HEADING, texts):.2f}, "
            f"{FAULT_MESSAGE!r} at {matching(FAULT_MESSAGE, texts):.2f}")
