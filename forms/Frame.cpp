// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frame.h"

#include "ContainerAccessible.h"
#include "painting/PaletteColor.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {
// Where the caption starts, and the space between it and the line.
constexpr int CaptionIndent = 6;
constexpr int CaptionPadding = 2;
} // namespace

Frame::Frame(QWidget* parent) : QFrame(parent) {
    ContainerAccessible::Register(staticMetaObject, QAccessible::Grouping);
    // A sunken box of one line is the toolkit's etched line.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // A box draws its line as a dark and a light one, so the frame is 2 * 1 + 0 = 2 pixels thick.
    setLineWidth(1);
    setMidLineWidth(0);
    setAutoFillBackground(true);
}

void Frame::SetCaption(const QString& caption) {
    m_caption = caption;
    // paintEvent reads the caption each time, so a change shows only after a repaint.
    update();
}

QColor Frame::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Window);
}

void Frame::SetBackColor(const QColor& color) {
    // WindowText is passed along because paintEvent draws the caption in that role on top of this
    // colour.
    PaletteColor::SetBehindText(*this, QPalette::Window, QPalette::WindowText, color);
}

void Frame::paintEvent(QPaintEvent* event) {
    if (m_caption.isEmpty()) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionFrame line;
    initStyleOption(&line);
    // Lowers only the top edge: with a text height of 15 it lies at 7, level with the middle of
    // the caption.
    line.rect.setTop(metrics.height() / 2);
    style()->drawControl(QStyle::CE_ShapedFrame, &line, &painter, this);

    // A caption 40 pixels wide gets a box 40 + 2 * 2 = 44 wide, from x = 6 to 49.
    const QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(m_caption) + 2 * CaptionPadding,
                        metrics.height());
    // Filled after the line and before the text: this is what interrupts the line behind the
    // caption.
    painter.fillRect(caption, BackColor());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), m_caption,
                          QPalette::WindowText);
}
