// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGroupBox>

// A frame: an etched line around the controls it holds. With an empty
// caption the line runs unbroken along the top.
class Frame : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    QColor BackColor() const;
    void SetBackColor(const QColor& color);
};
