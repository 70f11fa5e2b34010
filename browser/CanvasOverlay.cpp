// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasOverlay.h"

#include "runtime/ErrorBoundary.h"

#include <emscripten/bind.h>
#include <string>
#include <utility>

namespace {

CanvasOverlay* theOverlay = nullptr;

const std::string OverlayId = "varnolis-overlay";

void SetStyle(const emscripten::val& element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

} // namespace

EMSCRIPTEN_BINDINGS(varnolis_canvas_overlay) {
    emscripten::function("varnolisCanvasChange", &CanvasOverlay::OnCanvasChange);
}

CanvasOverlay::CanvasOverlay(emscripten::val canvas)
    : m_canvas(std::move(canvas)), m_element(m_canvas["ownerDocument"].call<emscripten::val>(
                                       "createElement", std::string("div"))),
      m_observer(emscripten::val::null()) {
    m_element.set("id", OverlayId);
    // Set through the element's style object, which the page's content
    // policy allows (a style attribute it does not).
    SetStyle(m_element, "position", "absolute");
    SetStyle(m_element, "margin", "0");
    SetStyle(m_element, "opacity", "0");
    SetStyle(m_element, "pointer-events", "none");
    // Text longer than its control's box stays inside the canvas's place:
    // the page never grows a scroll bar for it. Clipped, not hidden: a
    // hidden overflow can still be scrolled, and a screen reader that
    // scrolls an object into view would move the mirror off the canvas.
    // (Where a browser has no clip, hidden stays.)
    SetStyle(m_element, "overflow", "hidden");
    SetStyle(m_element, "overflow", "clip");
    m_canvas["parentNode"].call<void>("insertBefore", m_element, m_canvas["nextSibling"]);
    theOverlay = this;
    Follow();
    // The page sets the canvas's place through its style (centred again as
    // the page's size changes) and shows it by its hidden attribute.
    // (Made through Reflect.construct, a method call as every other call
    // of the page here: embind's own constructor call is code of its own.)
    emscripten::val arguments = emscripten::val::array();
    arguments.call<void>("push", emscripten::val::module_property("varnolisCanvasChange"));
    m_observer = emscripten::val::global("Reflect").call<emscripten::val>(
        "construct", emscripten::val::global("MutationObserver"), arguments);
    emscripten::val options = emscripten::val::object();
    options.set("attributes", true);
    emscripten::val watched = emscripten::val::array();
    watched.call<void>("push", std::string("style"));
    watched.call<void>("push", std::string("hidden"));
    watched.call<void>("push", std::string("class"));
    options.set("attributeFilter", watched);
    m_observer.call<void>("observe", m_canvas, options);
}

CanvasOverlay::~CanvasOverlay() {
    m_observer.call<void>("disconnect");
    m_element.call<void>("remove");
    theOverlay = nullptr;
}

void CanvasOverlay::OnCanvasChange(emscripten::val, emscripten::val) {
    // Called by the page: nothing may unwind into its JavaScript.
    ErrorBoundary::Run([] {
        if (theOverlay != nullptr) {
            theOverlay->Follow();
        }
    });
}

void CanvasOverlay::Follow() {
    // The canvas's inside, where the program draws, in the coordinates of
    // the box both are placed in: the element is the canvas's sibling.
    const int box[4] = {
        m_canvas["offsetLeft"].as<int>() + m_canvas["clientLeft"].as<int>(),
        m_canvas["offsetTop"].as<int>() + m_canvas["clientTop"].as<int>(),
        m_canvas["clientWidth"].as<int>(),
        m_canvas["clientHeight"].as<int>(),
    };
    static constexpr const char* properties[4] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        if (box[i] != m_box[i]) {
            SetStyle(m_element, properties[i], Pixels(box[i]));
            m_box[i] = box[i];
        }
    }
}
