// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

// An element of the page laid over the canvas, at its place and of its
// size, which neither the eye nor the mouse meets: it is fully transparent,
// and every pointer event goes through it to the canvas. Assistive
// technologies read it, and what is put in it is laid out: each element in
// it has a place and a size on the screen, which a screen reader shows and
// clicks at. (The canvas's own content, which the browser never draws, has
// none.) It is the canvas's sibling, not owned by it (aria-owns): Chromium
// lets no editable element own others, and Qt makes the canvas editable;
// the canvas names the element in focus (aria-activedescendant) all the
// same, as a combobox names an entry of its list. It follows the canvas
// wherever the page moves it.
class CanvasOverlay {
public:
    explicit CanvasOverlay(emscripten::val canvas);
    ~CanvasOverlay();
    CanvasOverlay(const CanvasOverlay&) = delete;
    CanvasOverlay& operator=(const CanvasOverlay&) = delete;

    const emscripten::val& Element() const { return m_element; }

    // The page changed the canvas (its style, where its place is set).
    static void OnCanvasChange(emscripten::val records, emscripten::val observer);

private:
    void Follow();

    emscripten::val m_canvas;
    emscripten::val m_element;
    emscripten::val m_observer;
    // The place and size last given to the element, in CSS pixels.
    int m_box[4] = {-1, -1, -1, -1};
};
