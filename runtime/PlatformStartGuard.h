// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Held around the construction of the application, while Qt starts its
// platform, the program's connection to the window system. Qt ends a program
// whose platform cannot start (no display named, a wrong one, a compositor
// that is gone) with a fatal message in English and an abort, which may leave
// a core dump, or starts with no screen and aborts later. Under this guard
// the program ends instead with one line in Bulgarian on standard error
// naming the display it could not open (or the platform not installed, or
// without a screen), and status 1. Qt's other messages are held back meanwhile, so that the line is
// the only one; once the platform has started, they are passed on as Qt would
// have passed them.
class PlatformStartGuard {
public:
    // programPath: the program's argv[0], or null.
    explicit PlatformStartGuard(const char* programPath);
    ~PlatformStartGuard();
    Q_DISABLE_COPY_MOVE(PlatformStartGuard)

    // Once the platform has started: ends the program the same way if it
    // found no screen to show a window on.
    void RequireScreen() const;

private:
    // The line for a platform that could not start, from the environment Qt
    // chose its platform by, e.g. "varnolis: не може да се отвори екран:
    // „:1“ (DISPLAY)"; a platform whose plugin is missing is named as such.
    static QString NoDisplayMessage(const QString& program, const QStringList& missingPlugins);
    // The platforms Qt found no plugin for, from its messages held so far.
    QStringList MissingPlugins() const;
    // Writes the line and ends the process with status 1; s_mutex is held.
    [[noreturn]] void Fail() const;

    struct HeldMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QString m_program;
    QList<HeldMessage> m_held;
};
