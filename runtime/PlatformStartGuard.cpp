// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformStartGuard.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Messages may come from threads the platform starts.
std::mutex s_mutex;
PlatformStartGuard* s_active = nullptr;
QtMessageHandler s_previous = nullptr;

// The platforms Qt tries, in its order: those QT_QPA_PLATFORM names, or else
// Wayland where the session names a Wayland display, then X11.
QStringList TriedPlatforms() {
    const QString forced = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList platforms;
    if (!forced.isEmpty()) {
        // "name:argument:...;name:..."
        for (const QString& entry : forced.split(u';', Qt::SkipEmptyParts)) {
            platforms << entry.section(u':', 0, 0).toLower();
        }
        return platforms;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        platforms << QStringLiteral("wayland");
    }
    platforms << QStringLiteral("xcb");
    return platforms;
}

// The display a platform opens, as the variable that names it gives it.
QString DisplayOf(const char* variable) {
    if (!qEnvironmentVariableIsSet(variable)) {
        return QStringLiteral("променливата %1 не е зададена").arg(QLatin1String(variable));
    }
    return QStringLiteral("„%1“ (%2)").arg(qEnvironmentVariable(variable), QLatin1String(variable));
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const char* programPath)
    : m_program(programPath ? QFileInfo(QString::fromLocal8Bit(programPath)).fileName()
                            : QString()) {
    const std::lock_guard lock(s_mutex);
    s_active = this;
    s_previous = qInstallMessageHandler(Handle);
}

PlatformStartGuard::~PlatformStartGuard() {
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(s_mutex);
        qInstallMessageHandler(s_previous);
        s_active = nullptr;
        held.swap(m_held);
    }
    // A context's texts may be null, as they are in a release build.
    const auto text = [](const QByteArray& bytes) {
        return bytes.isNull() ? nullptr : bytes.constData();
    };
    for (const HeldMessage& message : std::as_const(held)) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        s_previous(message.type, context, message.text);
    }
}

QStringList PlatformStartGuard::MissingPlugins() const {
    // Qt says so of each platform it tried and has no plugin for, the
    // platform's name in quotes. (A plain search: a regular expression here
    // would link a regular expression engine into every program.)
    static constexpr QLatin1StringView notFound("Could not find the Qt platform plugin \"");
    QStringList missing;
    for (const HeldMessage& message : m_held) {
        const qsizetype at = message.text.indexOf(notFound);
        if (at < 0) {
            continue;
        }
        const qsizetype start = at + notFound.size();
        const qsizetype end = message.text.indexOf(u'"', start);
        if (end > start) {
            missing << message.text.mid(start, end - start).toLower();
        }
    }
    return missing;
}

void PlatformStartGuard::RequireScreen() const {
    // A platform may start with no screen at all (linuxfb without a frame
    // buffer): Qt would abort as the window is made.
    if (QGuiApplication::screens().isEmpty()) {
        const std::lock_guard lock(s_mutex);
        Fail();
    }
}

void PlatformStartGuard::Fail() const {
    // Nothing of the half-started application is cleaned up: the process
    // ends here.
    const QByteArray line = (NoDisplayMessage(m_program, MissingPlugins()) + u'\n').toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

QString PlatformStartGuard::NoDisplayMessage(const QString& program,
                                             const QStringList& missingPlugins) {
    QStringList displays;
    for (const QString& platform : TriedPlatforms()) {
        if (missingPlugins.contains(platform)) {
            displays << QStringLiteral("платформата „%1“ не е инсталирана").arg(platform);
        } else if (platform == QLatin1String("xcb")) {
            displays << DisplayOf("DISPLAY");
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            displays << DisplayOf("WAYLAND_DISPLAY");
        } else {
            displays << QStringLiteral("платформата „%1“ не намира екран").arg(platform);
        }
    }
    displays.removeDuplicates();
    const QString line =
        QStringLiteral("не може да се отвори екран: %1").arg(displays.join(QStringLiteral(", ")));
    return program.isEmpty() ? line : program + QStringLiteral(": ") + line;
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    std::unique_lock lock(s_mutex);
    if (s_active == nullptr) {
        // Called as the guard ended: the message goes where it always goes.
        lock.unlock();
        s_previous(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        // Qt would abort once this returns.
        s_active->Fail();
    }
    s_active->m_held.append({type, QByteArray(context.file), context.line,
                             QByteArray(context.function), QByteArray(context.category), message});
}
