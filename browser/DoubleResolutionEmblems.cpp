// SPDX-License-Identifier: GPL-3.0-or-later
// The double-resolution emblems of the program for the browser are not in
// the program: they are a file of its site, emblems@2x.rcc, which the page
// fetches only where the screen shows them (page.js). The page hands their
// bytes over: before the program starts if they came by then (it leaves
// them in varnolisDoubleResolutionEmblems), else as they come, through
// varnolisAddImages. Until then the screen enlarges the plain emblems.
#include "catalogue/AddedImages.h"
#include "runtime/ErrorBoundary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// Called by the page with a Uint8Array: nothing may unwind into its
// JavaScript.
void AddImages(const emscripten::val& bytes) {
    ErrorBoundary::Run([&bytes] {
        if (bytes.isNull() || bytes.isUndefined()) {
            return;
        }
        QByteArray data(bytes["length"].as<qsizetype>(), Qt::Uninitialized);
        // One copy, straight into the array, by a view of the program's
        // memory that JavaScript fills.
        emscripten::val view{emscripten::typed_memory_view(
            size_t(data.size()), reinterpret_cast<unsigned char*>(data.data()))};
        view.call<void>("set", bytes);
        AddedImages::Instance().Add(std::move(data));
    });
}

void TakeImagesThatCame() {
    emscripten::val page = emscripten::val::global();
    const emscripten::val held = page["varnolisDoubleResolutionEmblems"];
    // Taken: the page hands over only what is still there.
    page.set("varnolisDoubleResolutionEmblems", emscripten::val::null());
    AddImages(held);
}

} // namespace

// Before the window is built, so that its first frame has them.
Q_COREAPP_STARTUP_FUNCTION(TakeImagesThatCame)

EMSCRIPTEN_BINDINGS(varnolis_images) {
    emscripten::function("varnolisAddImages", &AddImages);
}
