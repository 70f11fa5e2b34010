// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A control operation that cannot be carried out. No handler catches it: it
// is caught where the forms layer called the handler (ErrorBoundary::Run),
// shown, and the program ends.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(const QString& control, const QString& operation, const QString& problem);

    // "control.operation: problem", e.g. "List1(0).RemoveItem: индексът 30 ...".
    QString Message() const { return m_message; }

    // The common case: an index outside first..last.
    static RuntimeError IndexOutOfRange(const QString& control, const QString& operation,
                                        qint64 index, qint64 first, qint64 last);

    // The message for an exception that is no run-time error, such as the
    // standard library's when memory runs out: what it said of itself
    // (technical, and often in English), or nothing if it said nothing.
    static QString Unexpected(const QString& what);

private:
    QString m_message;
};
