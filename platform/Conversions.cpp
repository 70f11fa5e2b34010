// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversions.h"

#include <QLocale>

namespace Conversions {

namespace {

bool IsSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the characters Val skips, up to its first NUL.
QString Compact(const QString& text) {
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
    return out;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

double Radix(const QString& digits, int base) {
    const QString valid =
        base == 16 ? QStringLiteral("0123456789abcdefABCDEF") : QStringLiteral("01234567");
    qsizetype n = 0;
    while (n < digits.size() && valid.contains(digits[n])) {
        ++n;
    }
    bool ok = false;
    const qlonglong value = digits.left(n).toLongLong(&ok, base);
    return ok ? double(value) : 0.0;
}

} // namespace

QString CStr(int value) {
    return QString::number(value);
}

double Val(const QString& text) {
    const QString s = Compact(text);
    if (s.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        return Radix(s.mid(2), 16);
    }
    if (s.startsWith(QStringLiteral("&O"), Qt::CaseInsensitive)) {
        return Radix(s.mid(2), 8);
    }

    // Find the longest prefix that forms a number: sign, digits, point,
    // digits, then an exponent only if it has at least one digit.
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        ++i;
    }
    const qsizetype mantissaStart = i;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
        }
    }
    const QString mantissa = s.mid(mantissaStart, i - mantissaStart);
    if (mantissa.isEmpty() || mantissa == QStringLiteral(".")) {
        return 0.0;
    }
    qsizetype end = i;
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            ++j;
        }
        const qsizetype digitsStart = j;
        while (j < s.size() && IsDigit(s[j])) {
            ++j;
        }
        if (j > digitsStart) {
            end = j;
        }
    }
    QString number = s.left(end);
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? value : 0.0;
}

bool TextEquals(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseSensitive) == 0;
}

} // namespace Conversions
