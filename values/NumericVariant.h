// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <compare>
#include <variant>

// A numeric variant: empty, a 16-bit integer or a double. Comparisons are by
// numeric value, so the integer 4 and the double 4.0 are equal. Reading an
// empty variant as a number is a run-time error.
class NumericVariant {
public:
    NumericVariant() = default;
    NumericVariant(qint16 value) : m_value(value) {}
    NumericVariant(double value) : m_value(value) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsInteger() const { return std::holds_alternative<qint16>(m_value); }
    bool IsDouble() const { return std::holds_alternative<double>(m_value); }

    double ToDouble() const;
    // Rounds as a conversion to a 16-bit integer does (half to even);
    // a value outside the 16-bit range is an overflow error.
    qint16 ToInteger() const;

    friend std::partial_ordering operator<=>(const NumericVariant& a, double b) {
        return a.ToDouble() <=> b;
    }
    friend bool operator==(const NumericVariant& a, double b) { return a.ToDouble() == b; }
    friend bool operator==(const NumericVariant& a, const NumericVariant& b);

private:
    std::variant<std::monostate, qint16, double> m_value;
};
