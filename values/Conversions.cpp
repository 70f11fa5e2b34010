// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversions.h"

#include <QByteArray>

namespace Conversions {

namespace {

bool IsSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* at, const char* last) {
    while (at != last && IsDigit(*at)) {
        ++at;
    }
    return at;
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
    // The number: digits, a point and digits, with at least one digit, then
    // an exponent where it has digits.
    const char* end = SkipDigits(first, last);
    bool hasDigits = end != first;
    if (end != last && *end == '.') {
        const char* fraction = end + 1;
        end = SkipDigits(fraction, last);
        hasDigits = hasDigits || end != fraction;
    }
    if (!hasDigits) {
        return 0.0;
    }
    if (end != last && (*end == 'e' || *end == 'E')) {
        const char* exponent = end + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        const char* exponentEnd = SkipDigits(exponent, last);
        if (exponentEnd != exponent) {
            end = exponentEnd;
        }
    }
    // Correctly rounded; a number beyond the range of a double reads as 0.
    bool ok = false;
    const double value = QByteArray(first, end - first).toDouble(&ok);
    if (!ok) {
        return 0.0;
    }
    return negative ? -value : value;
}

bool TextEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseSensitive) == 0;
}

} // namespace Conversions
