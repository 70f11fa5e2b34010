// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableHighlight.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// 4.5 : 1 is what WCAG 2 asks of text. Fusion draws the focus mark of the
// current entry as a pale, translucent layer over the entry, its text
// included, which takes about a tenth off the contrast: the highlight is
// chosen with that much to spare.
constexpr double Readable = 5.2;

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor Mixed(const QColor& colour, const QColor& toward, double share) {
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(colour.red(), toward.red()), mix(colour.green(), toward.green()),
                  mix(colour.blue(), toward.blue()));
}

} // namespace

double ReadableHighlight::Contrast(const QColor& a, const QColor& b) {
    // The list form, which returns values: the pair form returns references
    // to its arguments, here temporaries.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableHighlight::For(const QColor& highlight, const QColor& text) {
    if (Contrast(highlight, text) >= Readable) {
        return highlight;
    }
    const QColor toward = Luminance(text) > Luminance(highlight) ? Qt::black : Qt::white;
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        const QColor shade = Mixed(highlight, toward, double(step) / Steps);
        if (Contrast(shade, text) >= Readable) {
            return shade;
        }
    }
    return toward;
}

void ReadableHighlight::Apply(QWidget& control) {
    // From the theme's colours, not from the control's own, which hold the
    // shade set before.
    const QPalette theme = QApplication::palette(&control);
    QPalette palette = control.palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight,
                         For(theme.color(group, QPalette::Highlight),
                             theme.color(group, QPalette::HighlightedText)));
    }
    if (palette != control.palette()) {
        control.setPalette(palette);
    }
}
