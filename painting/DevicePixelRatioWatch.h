// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QScreen>
#include <QWidget>

// Tells when a window's device pixel ratio changes: when the window moves
// to a screen of another scale, and when the scale of its screen changes
// under it, as when the user sets another display scale while the program
// runs. Qt 6.4 sends a window no event for the latter; its screen tells of
// it through its DPI signals (the new logical DPI on Windows and X11, the
// physical DPI signal being the notifier of the screen's device pixel
// ratio).
class DevicePixelRatioWatch : public QObject {
    Q_OBJECT

public:
    // Watches window, a top-level widget, from the ratio it has now; the
    // screen it opens on is known once it is shown.
    explicit DevicePixelRatioWatch(QWidget& window);

Q_SIGNALS:
    void Changed(qreal devicePixelRatio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QScreen* screen);
    void Check();

    QWidget& m_window;
    qreal m_ratio;
    QMetaObject::Connection m_logicalDpi;
    QMetaObject::Connection m_physicalDpi;
};
