// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

// A command button of graphical style: its face is filled with its back
// colour, inside the bevel and focus mark that the style draws. It is never a
// window's default or cancel button: Enter presses it only while it has the
// focus.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QColor BackColor() const;
    void SetBackColor(const QColor& color);

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};
