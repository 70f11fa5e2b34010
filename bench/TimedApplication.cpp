// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimedApplication.h"

#include <QEvent>
#include <ctime>

TimedApplication::Stamp TimedApplication::Stamp::Now() {
    const Clock::time_point wall = Clock::now();
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {wall, std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec)};
}

TimedApplication::TimedApplication(int& argc, char** argv) : Application(argc, argv) {}

void TimedApplication::Arm() {
    m_painted.reset();
    m_flushed.reset();
    m_paints = 0;
}

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
    // A posted event is deleted once delivered: its type is read first.
    const QEvent::Type type = event->type();
    const bool paintedBefore = m_painted.has_value();
    const bool result = Application::notify(receiver, event);
    if (type == QEvent::Paint) {
        const Stamp end = Stamp::Now();
        ++m_paints;
        if (receiver == m_watched && !m_painted) {
            m_painted = end;
        }
    } else if (type == QEvent::UpdateRequest && !paintedBefore && m_painted) {
        // The watched paint happened inside this update.
        m_flushed = Stamp::Now();
    }
    return result;
}
