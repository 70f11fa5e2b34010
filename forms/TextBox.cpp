// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"

#include "painting/WholePixelScrollBarStyle.h"

#include <QMimeData>
#include <QScrollBar>

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    WholePixelScrollBarStyle::Apply(*verticalScrollBar());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

QString TextBox::Text() const {
    // The document keeps one paragraph per line; each paragraph break is a
    // CR LF in the text.
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TextBox::SetText(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(lines);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 3)
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || source->formats().isEmpty()) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
#endif
