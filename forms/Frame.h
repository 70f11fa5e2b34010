// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>

// A frame: an etched line around the controls it holds, its inside in its
// back colour. With an empty caption the line runs unbroken along all four
// edges; a caption stands at the top left, the line running through the
// middle of its text and stopping on either side of it.
class Frame : public QFrame {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    QColor BackColor() const;
    void SetBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
