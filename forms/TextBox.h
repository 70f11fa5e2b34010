// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/SunkenEdgeOverlay.h"

#include <QPlainTextEdit>

// A multi-line text box: the text wraps at the box's width, a vertical scroll
// bar reaches what does not fit, and there is no horizontal scroll bar. Its
// Text keeps CR LF line ends, as the design writes them.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const;
    // Replaces the whole content.
    void SetText(const QString& text);

protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
    // Qt 6.4 before 6.4.3 crashes inserting data that has no format at all
    // (QTBUG-110070, fixed in 6.4.3), which is what a middle click pastes on
    // X11 while nothing is selected anywhere.
    void insertFromMimeData(const QMimeData* source) override;
#endif

private:
    // The sunken edge, in front of the text and the scroll bar.
    SunkenEdgeOverlay m_edge{*this};
};
