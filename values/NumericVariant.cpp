// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumericVariant.h"

#include "runtime/RuntimeError.h"

#include <cmath>
#include <limits>

double NumericVariant::ToDouble() const {
    if (const auto* i = std::get_if<qint16>(&m_value)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&m_value)) {
        return *d;
    }
    throw RuntimeError(QStringLiteral("Variant"), QStringLiteral("Value"),
                       QStringLiteral("променливата няма стойност"));
}

qint16 NumericVariant::ToInteger() const {
    const double value = std::nearbyint(ToDouble());
    if (!(value >= std::numeric_limits<qint16>::min() &&
          value <= std::numeric_limits<qint16>::max())) {
        throw RuntimeError(QStringLiteral("Variant"), QStringLiteral("CInt"),
                           QStringLiteral("препълване при %1").arg(ToDouble()));
    }
    return static_cast<qint16>(value);
}

bool operator==(const NumericVariant& a, const NumericVariant& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() && b.IsEmpty();
    }
    return a.ToDouble() == b.ToDouble();
}
