// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

// An icon whose image is read from a compiled-in file the first time it is
// drawn or asked about, not when the icon is made: where nothing ever shows
// it (the browser's page has no title bar) it is never decoded. From then on
// it is the plain icon of that one image.
class DeferredIconEngine : public QIconEngine {
public:
    // path: a resource path; format: the image format of the file (no
    // guessing from its content).
    DeferredIconEngine(QString path, QByteArray format);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    const QIcon& Decoded();

    QString m_path;
    QByteArray m_format;
    std::optional<QIcon> m_decoded;
};
