// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include "PictureBoxAccessible.h"
#include "painting/SunkenEdge.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), m_backColor(palette().color(QPalette::Button)) {
    PictureBoxAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    if (m_autoSize) {
        FitToPicture();
    }
    update();
}

void PictureBox::SetBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void PictureBox::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    if (m_autoSize) {
        FitToPicture();
    }
}

QSize PictureBox::PictureSize() const {
    return (QSizeF(m_picture.size()) / m_picture.devicePixelRatio()).toSize();
}

void PictureBox::FitToPicture() {
    if (HasPicture()) {
        resize(PictureSize() + QSize(2 * BorderWidth, 2 * BorderWidth));
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole box first, so that no device pixel between the edge and the
    // inside is left unpainted whatever the scale.
    painter.fillRect(rect(), m_backColor);
    if (HasPicture()) {
        const QRect inside = rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
        // A double-resolution picture on a screen scaled by less than 2 is
        // drawn smaller than its pixels; smooth it rather than drop rows.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(inside);
        painter.drawPixmap(QRect(inside.topLeft(), PictureSize()), m_picture);
        painter.setClipping(false);
    }
    SunkenEdge::Paint(painter, rect(), palette());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
    }
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        if (rect().contains(event->position().toPoint())) {
            Q_EMIT Click();
        }
    }
    event->accept();
}
