// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePixelRatioWatch.h"

#include <QEvent>
#include <QWindow>

DevicePixelRatioWatch::DevicePixelRatioWatch(QWidget& window)
    : m_window(window), m_ratio(window.devicePixelRatioF()) {
    window.installEventFilter(this);
}

bool DevicePixelRatioWatch::eventFilter(QObject* watched, QEvent* event) {
    // The native window, and with it the screen, exists once it is shown.
    if (watched == &m_window && event->type() == QEvent::Show) {
        if (QWindow* window = m_window.windowHandle()) {
            connect(window, &QWindow::screenChanged, this, &DevicePixelRatioWatch::Follow,
                    Qt::UniqueConnection);
        }
        Follow(m_window.screen());
    }
    return QObject::eventFilter(watched, event);
}

void DevicePixelRatioWatch::Follow(QScreen* screen) {
    disconnect(m_logicalDpi);
    disconnect(m_physicalDpi);
    if (screen != nullptr) {
        m_logicalDpi = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                               &DevicePixelRatioWatch::Check);
        m_physicalDpi = connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                                &DevicePixelRatioWatch::Check);
    }
    Check();
}

void DevicePixelRatioWatch::Check() {
    const qreal ratio = m_window.devicePixelRatioF();
    if (!qFuzzyCompare(ratio, m_ratio)) {
        m_ratio = ratio;
        Q_EMIT Changed(ratio);
    }
}
