// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuntimeError.h"

namespace {
// One arg call fills in all three texts together, so a "%1" inside one of them stays as it is and
// is not filled by the next.
QString Compose(const QString& control, const QString& operation, const QString& problem) {
    return QStringLiteral("%1.%2: %3").arg(control, operation, problem);
}
} // namespace

// The base class keeps the text in UTF-8 for what(), the member keeps it as a QString for
// Message().
RuntimeError::RuntimeError(const QString& control, const QString& operation, const QString& problem)
    : std::runtime_error(Compose(control, operation, problem).toStdString()),
      m_message(Compose(control, operation, problem)) {}

RuntimeError RuntimeError::IndexOutOfRange(const QString& control, const QString& operation,
                                           qint64 index, qint64 first, qint64 last) {
    // A range such as 0 to -1 holds no index, so the message says that none is permitted instead
    // of naming its ends.
    const QString range = last < first
                              ? QStringLiteral("няма допустими стойности")
                              : QStringLiteral("допустими са от %1 до %2").arg(first).arg(last);
    return RuntimeError(control, operation,
                        QStringLiteral("индексът %1 е извън границите (%2)").arg(index).arg(range));
}

QString RuntimeError::Unexpected(const QString& what) {
    const QString message = QStringLiteral("Непредвидена вътрешна грешка");
    return what.isEmpty() ? message : QStringLiteral("%1: %2").arg(message, what);
}
