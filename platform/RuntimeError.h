// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A control operation that cannot be carried out. Nothing in the game catches
// it: the program's top level shows the message and ends.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(const QString& control, const QString& operation, const QString& problem);

    QString Message() const { return m_message; }
    QString Control() const { return m_control; }
    QString Operation() const { return m_operation; }

    // The common case: an index outside first..last.
    static RuntimeError IndexOutOfRange(const QString& control, const QString& operation,
                                        qint64 index, qint64 first, qint64 last);

private:
    QString m_control;
    QString m_operation;
    QString m_message;
};
