// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/SunkenEdge.h"

#include <QAccessible>
#include <QColor>
#include <QPixmap>
#include <QWidget>

// A picture box: a sunken three-dimensional border 2 pixels wide on each
// side, the picture drawn at its own size at the inner top-left corner, and
// the back colour filling the rest. With AutoSize set, the box takes the size
// of each picture it is given plus its border; with no picture it keeps its
// size. A null pixmap means no picture.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int BorderWidth = SunkenEdge::Width;

    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    bool HasPicture() const { return !m_picture.isNull(); }

    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color);

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);

    // What the box is to assistive technologies: a picture unless told
    // otherwise (a status, say, for a box that shows how things stand).
    QAccessible::Role AccessibleRole() const { return m_accessibleRole; }
    void SetAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }

Q_SIGNALS:
    // A left-button press and release inside the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToPicture();
    // The picture's size in device-independent pixels.
    QSize PictureSize() const;

    QPixmap m_picture;
    QColor m_backColor;
    bool m_autoSize = false;
    bool m_pressed = false;
    QAccessible::Role m_accessibleRole = QAccessible::Graphic;
};
