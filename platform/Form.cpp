// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "EventHandler.h"
#include "PaletteColor.h"

#include <QScreen>

Form::Form(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
}

QColor Form::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Window);
}

void Form::SetBackColor(const QColor& color) {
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
    if (m_load) {
        EventHandler::Call(m_load);
    }
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // The client area centred; the frame, where there is one, around it.
        QRect client(QPoint(0, 0), size());
        client.moveCenter(available.center());
        setGeometry(client);
    }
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
