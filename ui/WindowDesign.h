// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ControlDesign.h"

#include <QRgb>
#include <QString>
#include <QStringView>
#include <span>

// A window as designed: its own settings and its controls. Sizes in twips.
struct WindowDesign {
    QStringView caption;
    int clientWidth;
    int clientHeight;
    QRgb backColor;
    // The font's families, the first one wanted, the next ones in its stead.
    std::span<const QStringView> fontFamilies;
    int fontPointSize;
    // The height of a row of the window's font in a list box, in pixels.
    int listRowHeight;
    // Each line of the statement of the exercise, without its line end.
    std::span<const QStringView> statementLines;
    std::span<const ControlDesign> controls;

    // The statement of the exercise: its lines, each ending in CR LF.
    QString Statement() const;
};

// The checks that a design must pass, each true when it holds.
namespace DesignCheck {

// QStringView's own comparison cannot run at compile time.
constexpr bool SameText(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Every place and size a whole number of pixels.
constexpr bool WholePixels(std::span<const ControlDesign> controls) {
    for (const ControlDesign& c : controls) {
        for (int twips : {c.left, c.top, c.width, c.height}) {
            if (twips % TwipsPerPixel != 0) {
                return false;
            }
        }
    }
    return true;
}

// The tab indexes run from 0 to the number of controls less one, each once.
constexpr bool TabIndexesOnceEach(std::span<const ControlDesign> controls) {
    for (int tab = 0; tab < int(controls.size()); ++tab) {
        int uses = 0;
        for (const ControlDesign& c : controls) {
            uses += c.tabIndex == tab ? 1 : 0;
        }
        if (uses != 1) {
            return false;
        }
    }
    return true;
}

// No two controls of one container share a stacking place.
constexpr bool StackingPlacesUnique(std::span<const ControlDesign> controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (SameText(controls[i].container, controls[j].container) &&
                controls[i].stackingPlace == controls[j].stackingPlace) {
                return false;
            }
        }
    }
    return true;
}

// Every container named is a frame of the design.
constexpr bool ContainersAreFrames(std::span<const ControlDesign> controls) {
    for (const ControlDesign& c : controls) {
        if (c.container.isEmpty()) {
            continue;
        }
        bool found = false;
        for (const ControlDesign& frame : controls) {
            found =
                found || (frame.kind == ControlKind::Frame && SameText(frame.name, c.container));
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace DesignCheck
