// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::string& program, const std::string& logPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string argument0 = program;
    char* argv[] = {argument0.data(), nullptr};
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Running() {
    if (m_reaped) {
        return false;
    }
    if (wait4(m_pid, &m_status, WNOHANG, &m_usage) == m_pid) {
        m_reaped = true;
    }
    return !m_reaped;
}

long ChildProcess::PeakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(m_pid));
}

void ChildProcess::Stop() {
    if (m_reaped) {
        return;
    }
    m_killed = kill(m_pid, SIGKILL) == 0;
    while (wait4(m_pid, &m_status, 0, &m_usage) < 0 && errno == EINTR) {
    }
    m_reaped = true;
}

double ChildProcess::CpuMs() const {
    const auto ms = [](const timeval& time) {
        return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0;
    };
    return ms(m_usage.ru_utime) + ms(m_usage.ru_stime);
}

std::string ChildProcess::Ending() const {
    if (!m_reaped) {
        return "still running";
    }
    if (WIFEXITED(m_status)) {
        return "exited with status " + std::to_string(WEXITSTATUS(m_status));
    }
    if (WIFSIGNALED(m_status)) {
        return std::string(m_killed ? "killed by the benchmark, signal " : "killed by signal ") +
               std::to_string(WTERMSIG(m_status));
    }
    return "ended";
}
