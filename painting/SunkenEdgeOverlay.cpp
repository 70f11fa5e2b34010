// SPDX-License-Identifier: GPL-3.0-or-later
#include "SunkenEdgeOverlay.h"

#include "SunkenEdge.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>

SunkenEdgeOverlay::SunkenEdgeOverlay(QFrame& box) : QWidget(&box), m_box(box) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(box.rect());
    box.installEventFilter(this);
    for (QObject* child : box.children()) {
        if (child != this && child->isWidgetType()) {
            child->installEventFilter(this);
        }
    }
    raise();
}

bool SunkenEdgeOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_box && event->type() == QEvent::Resize) {
        setGeometry(m_box.rect());
    } else if (watched == &m_box && event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            child->installEventFilter(this);
            raise();
        }
    } else if (watched != &m_box && event->type() == QEvent::ZOrderChange) {
        // A scroll area raises its scroll bars whenever it lays them out.
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SunkenEdgeOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SunkenEdge::Paint(painter, rect(), palette());
}
