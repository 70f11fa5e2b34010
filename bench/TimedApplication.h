// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Application.h"

#include <chrono>
#include <optional>

// The program's Application that also notes when a watched widget's paint
// event returns, and when the window update that painted it returns: the
// backing store flushed to the screen.
class TimedApplication : public Application {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // A moment by the wall clock and by the CPU time of the GUI thread, which
    // leaves out the time that other processes took the CPU.
    struct Stamp {
        Clock::time_point wall;
        std::chrono::nanoseconds cpu;

        static Stamp Now();
    };

    TimedApplication(int& argc, char** argv);

    void Watch(const QObject* widget) { m_watched = widget; }
    // Forgets the paints seen so far.
    void Arm();

    // The end of the watched widget's first paint since Arm().
    std::optional<Stamp> Painted() const { return m_painted; }
    // The end of the update in which that paint happened.
    std::optional<Stamp> Flushed() const { return m_flushed; }
    // Paint events of any widget since Arm().
    int Paints() const { return m_paints; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    const QObject* m_watched = nullptr;
    std::optional<Stamp> m_painted;
    std::optional<Stamp> m_flushed;
    int m_paints = 0;
};
