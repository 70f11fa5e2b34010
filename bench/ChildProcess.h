// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>

// A program started with no arguments, its standard output and error going
// to a log file. Killed and reaped at the latest when this object goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::string& logPath);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    // Reaps the program if it has ended; never waits.
    bool Running();
    // VmHWM of /proc/<pid>/status: the peak resident set so far, in KiB.
    long PeakResidentKiB() const;
    // Kills the program if it still runs and reaps it.
    void Stop();
    // After Stop: the peak resident set the kernel accounted, in KiB.
    long MaxRssKiB() const { return m_usage.ru_maxrss; }
    // After Stop: the CPU time the program used, user and system, in ms.
    double CpuMs() const;
    // How the program ended, for error messages.
    std::string Ending() const;

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    bool m_killed = false;
    int m_status = 0;
    rusage m_usage{};
};
