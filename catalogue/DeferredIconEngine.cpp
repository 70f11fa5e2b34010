// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredIconEngine.h"

#include <QImageReader>
#include <QPixmap>
#include <utility>

DeferredIconEngine::DeferredIconEngine(QString path, QByteArray format)
    : m_path(std::move(path)), m_format(std::move(format)) {}

const QIcon& DeferredIconEngine::Decoded() {
    if (!m_decoded) {
        // With the format fixed, the reader does not load every image plugin
        // to ask it either.
        QImageReader reader(m_path, m_format);
        reader.setAutoDetectImageFormat(false);
        m_decoded = QIcon(QPixmap::fromImage(reader.read()));
    }
    return *m_decoded;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    Decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Decoded().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // At a ratio of 1. A caller that wants more device pixels asks the
    // engine for a larger size; with one image, whatever the scale, that is
    // what the plain icon gives too.
    return Decoded().pixmap(size, 1.0, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Decoded().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const {
    return new DeferredIconEngine(*this);
}
