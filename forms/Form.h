// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// A window of fixed size with a title bar, a system menu and a close button,
// but no minimise or maximise button. Show() raises Load first, then shows
// the window, frame included, centred on the screen (on a screen too small
// for it, with its title bar on the screen), and gives it the keyboard focus.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    // The caption is also the window's icon name, which task bars show.
    void SetCaption(const QString& caption);
    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    // The size of the client area, which the user cannot change.
    void SetClientSize(const QSize& size) { setFixedSize(size); }

    // The controls in the order the Tab key visits them.
    void SetTabOrder(const QList<QWidget*>& order);

    // The handler of the window's Load, raised once by Show().
    void OnLoad(std::function<void()> handler) { m_load = std::move(handler); }

    // Raises Load, shows the window centred on the screen's available area
    // and gives the focus to the first control in tab order that can take it.
    // If Load raises a run-time error, the window is not shown.
    void Show();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    // Places the window so that its frame, as far as it is known, is
    // centred on the screen's available area, or, where the area is too
    // small for it, begins at the area's left or top edge.
    void CentreFrame();

    // Set from Show until the window manager has told the frame's size, at
    // which the window is centred once more.
    bool m_awaitingFrame = false;
    QList<QWidget*> m_tabOrder;
    std::function<void()> m_load;
};
