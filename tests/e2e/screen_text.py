# SPDX-License-Identifier: GPL-3.0-or-later
"""Text read from the screen as a person reads it, for a window whose text
no accessibility tree gives (the program under Wine, in the browser): a
screenshot read by Tesseract, in Bulgarian and English, enlarged three times
first, as small screen text reads best. And the box of a run-time error of
the program built with one fault (varnolis-fault), read and closed so."""

import subprocess
import tempfile
from pathlib import Path

from varnolis_x import STEP_TIMEOUT, Image, expect, wait_until

ENLARGED = 3
# What the box of the fault program's run-time error says, and its button.
ERROR_HEADING = "Грешка по време на изпълнение"
ERROR_MESSAGE = "Command1(1).Click: грешка за проверка"


def enlarged(image, factor=ENLARGED):
    """Each pixel a factor x factor block."""
    rows = []
    for y in range(image.height):
        row = image.rgb[3 * y * image.width:3 * (y + 1) * image.width]
        wide = b"".join(row[3 * x:3 * x + 3] * factor for x in range(image.width))
        rows.append(wide * factor)
    return Image(image.width * factor, image.height * factor, b"".join(rows))


def read_text(image):
    """The words Tesseract reads in image, separated by single blanks."""
    with tempfile.TemporaryDirectory(prefix="varnolis-ocr-") as folder:
        path = Path(folder) / "screen.png"
        enlarged(image).save_png(path)
        result = subprocess.run(["tesseract", str(path), "-", "-l", "bul+eng"],
                                capture_output=True, text=True, check=True)
    return " ".join(result.stdout.split())


def close_error_box(app):
    """Waits until the screen of app (a varnolis_x.Varnolis, or a driver with
    its screenshot() and click()) shows the fault program's box of a
    run-time error, checks what it says, and closes it with the Enter key,
    which presses its one button, as a pupil at the keyboard would. Returns
    the text read."""
    found = {}

    def shown():
        found["text"] = read_text(app.screenshot())
        return ERROR_HEADING in found["text"]

    wait_until(shown, f"the box saying {ERROR_HEADING!r} on the screen", timeout=4 * STEP_TIMEOUT,
               interval=1.0)
    text = found["text"]
    expect(ERROR_MESSAGE in text, f"the box does not say {ERROR_MESSAGE!r}: {text}")
    app.keys("Return")
    return text
