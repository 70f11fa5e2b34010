// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandButton.h"

#include "painting/DevicePixels.h"
#include "painting/PaletteColor.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// How far in from the button's edge the style's bevel reaches: Fusion's
// outline and the light line inside it, each one pixel of the design.
constexpr int BevelWidth = 2;
} // namespace

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setDefault(false);
    // In a plain window autoDefault only lets Enter press the focused button.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

QColor CommandButton::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Button);
}

void CommandButton::SetBackColor(const QColor& color) {
    PaletteColor::SetBehindText(*this, QPalette::Button, QPalette::ButtonText, color);
}

void CommandButton::paintEvent(QPaintEvent*) {
    // What the style draws for a push button, with the face filled between
    // its bevel and its caption.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Pressed, the face darkens as the style's own does. It fills whole
    // device pixels up to the bevel, as many on every side: on a screen
    // scaled by a fraction a rectangle 2 pixels in would round into the
    // bevel on one side and leave a gap on the other.
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QColor face = down ? BackColor().darker(110) : BackColor();
    const int bevel = DevicePixels::Width(painter, BevelWidth);
    DevicePixels::Fill(
        painter, DevicePixels::Of(painter, rect()).adjusted(bevel, bevel, -bevel, -bevel), face);

    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
