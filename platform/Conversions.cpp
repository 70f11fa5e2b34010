// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversions.h"

#include <charconv>

namespace Conversions {

namespace {

bool IsSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the characters Val skips, up to its first NUL. Any
// character outside Latin-1 becomes '?', which no number contains.
QByteArray Compact(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QChar::Null) {
            break;
        }
        if (!IsSkipped(c)) {
            out.append(c);
        }
    }
    return out.toLatin1();
}

} // namespace

QString CStr(int value) {
    return QString::number(value);
}

double Val(const QString& text) {
    const QByteArray s = Compact(text);
    const char* first = s.cbegin();
    const char* const last = s.cend();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // std::from_chars would also read "inf" and "nan"; a number starts with
    // a digit or a decimal point.
    if (first == last || !((*first >= '0' && *first <= '9') || *first == '.')) {
        return 0.0;
    }
    // Reads digits, a point, digits and an exponent that has digits; on a
    // text that is no number (a lone point) it leaves the value at 0.
    double value = 0.0;
    std::from_chars(first, last, value, std::chars_format::general);
    return negative ? -value : value;
}

bool TextEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseSensitive) == 0;
}

} // namespace Conversions
