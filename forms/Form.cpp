// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "ContainerAccessible.h"
#include "painting/PaletteColor.h"
#include "runtime/ErrorBoundary.h"

#include <QScreen>
#include <algorithm>

Form::Form(QWidget* parent) : QWidget(parent) {
    ContainerAccessible::Register(staticMetaObject, QAccessible::Window);
    // The fixed-size hint gives the thin frame of a window that cannot be
    // resized on Windows, where a window otherwise gets a sizing border
    // whatever its size limits; elsewhere the size limits alone tell.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
}

QColor Form::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Window);
}

void Form::SetBackColor(const QColor& color) {
    // The window draws no text of its own. Its text colour stays the
    // theme's: the scroll bars of its list and text boxes, which keep the
    // theme's colours, draw their arrows in it.
    PaletteColor::Set(*this, QPalette::Window, color);
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    setWindowIconText(caption);
}

void Form::SetTabOrder(const QList<QWidget*>& order) {
    m_tabOrder = order;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void Form::Show() {
    // A window whose Load failed is never shown: the error is. Shown from
    // code that runs in a boundary (the program's start-up), that code
    // stops here too.
    if (m_load && !ErrorBoundary::Raise(m_load)) {
        return;
    }
    CentreFrame();
    // Under a window manager the frame is drawn around the window once it
    // is shown, and only then is its size known.
    m_awaitingFrame = true;
    show();
    // Also without a window manager, which would otherwise leave the
    // keyboard focus wherever the pointer is.
    activateWindow();
    for (QWidget* control : std::as_const(m_tabOrder)) {
        if (control->isVisibleTo(this) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_awaitingFrame && frameGeometry().size() != size()) {
        m_awaitingFrame = false;
        CentreFrame();
    }
}

void Form::CentreFrame() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(available.center());
    // On a screen too small for the window, along the sides where it does
    // not fit, the frame starts at the area's edge: the title bar with its
    // buttons stays reachable, and the window can be dragged by it.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    // A window's move() places its frame.
    move(frame.topLeft());
}
