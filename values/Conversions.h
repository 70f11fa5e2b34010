// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The conversions of the forms runtime between numbers and text.
namespace Conversions {

// An integer as its decimal digits, with a minus sign when negative and no
// leading blank: 0 -> "0", 25 -> "25".
QString CStr(int value);

// The leading decimal number of a text as a double. Blanks, tabs and line
// ends are skipped wherever they stand; a sign, digits, a decimal point and
// an exponent (E followed by digits) are read up to the first character that
// cannot continue the number. A text without a leading number gives 0.
double Val(const QString& text);

// Text equality as the runtime compares: code unit by code unit,
// case-sensitive, nothing trimmed.
bool TextEquals(const QString& a, const QString& b);

} // namespace Conversions
