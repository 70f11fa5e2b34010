// SPDX-License-Identifier: GPL-3.0-or-later
// Starts programs on an X server again and again, interleaved, and measures
// each run from the start of the process to the first frame of its window,
// and the peak resident set once the window has settled.
//
//   bench_first_frame [--runs N] [--warmup N] [--settle-ms MS] [--log-dir DIR]
//                     --program NAME=PATH...
//
// Prints key=value lines: NAME.first_frame_ms.median, NAME.peak_rss_kib.median,
// NAME.cpu_ms.median (user and system time until killed) and the like.
#include "bench/ChildProcess.h"
#include "bench/FirstFrameWatcher.h"
#include "bench/Samples.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = FirstFrameWatcher::Clock;

struct Program {
    std::string name;
    std::string path;
    Samples firstFrameMs;
    Samples peakRssKiB;
    Samples maxRssKiB;
    Samples cpuMs;
    std::string windowSize;
};

struct Options {
    int runs = 20;
    int warmup = 1;
    std::chrono::milliseconds settle{300};
    std::string logDir = "/tmp";
    std::vector<Program> programs;
};

Options Parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            throw std::invalid_argument("missing value after " + option);
        }
        const std::string value = argv[++i];
        if (option == "--runs") {
            options.runs = std::stoi(value);
        } else if (option == "--warmup") {
            options.warmup = std::stoi(value);
        } else if (option == "--settle-ms") {
            options.settle = std::chrono::milliseconds(std::stoi(value));
        } else if (option == "--log-dir") {
            options.logDir = value;
        } else if (option == "--program" && value.find('=') != std::string::npos) {
            const auto equals = value.find('=');
            Program program;
            program.name = value.substr(0, equals);
            program.path = value.substr(equals + 1);
            options.programs.push_back(std::move(program));
        } else {
            throw std::invalid_argument("unknown option " + option + " " + value);
        }
    }
    if (options.programs.empty() || options.runs < 1 || options.warmup < 0) {
        throw std::invalid_argument("usage: bench_first_frame [--runs N] [--warmup N] "
                                    "[--settle-ms MS] [--log-dir DIR] --program NAME=PATH...");
    }
    return options;
}

std::string Log(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, read);
        }
        std::fclose(file);
    }
    return text;
}

// One run: start, first frame, settle, peak resident set, kill.
void Run(FirstFrameWatcher& watcher, Program& program, const Options& options, bool counted) {
    // The previous run's window has gone and the screen behind it is redrawn.
    if (!watcher.WaitForQuiet(100ms, 10s)) {
        throw std::runtime_error("the screen does not settle between runs");
    }
    watcher.Begin();
    const std::string log = options.logDir + "/" + program.name + ".log";
    const Clock::time_point start = Clock::now();
    ChildProcess child(program.path, log);
    // A guard against a program that never shows a window, not a target.
    const auto frame = watcher.WaitForFirstFrame([&child] { return child.Running(); }, 60s);
    if (!frame) {
        child.Stop();
        throw std::runtime_error(program.name + " showed no window (" + child.Ending() +
                                 "); its output:\n" + Log(log));
    }
    if (const std::uint32_t owner = watcher.WindowPid(frame->window);
        owner != std::uint32_t(child.Pid())) {
        throw std::runtime_error(program.name + ": the first frame was in a window of process " +
                                 std::to_string(owner));
    }
    watcher.WaitForQuiet(options.settle, 10s);
    const long peak = child.PeakResidentKiB();
    child.Stop();

    const double ms = std::chrono::duration<double, std::milli>(frame->when - start).count();
    std::fprintf(
        stderr, "%s%s: first frame %.1f ms, CPU %.1f ms, VmHWM %ld KiB, ru_maxrss %ld KiB, %dx%d\n",
        program.name.c_str(), counted ? "" : " (warm-up)", ms, child.CpuMs(), peak,
        child.MaxRssKiB(), frame->width, frame->height);
    if (!counted) {
        return;
    }
    program.firstFrameMs.Add(ms);
    program.peakRssKiB.Add(double(peak));
    program.maxRssKiB.Add(double(child.MaxRssKiB()));
    program.cpuMs.Add(child.CpuMs());
    program.windowSize = std::to_string(frame->width) + "x" + std::to_string(frame->height);
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        Options options = Parse(argc, argv);
        FirstFrameWatcher watcher;
        // Every round runs each program once; every other round in reverse,
        // so that no program always follows the same one.
        for (int round = -options.warmup; round < options.runs; ++round) {
            const std::size_t count = options.programs.size();
            for (std::size_t i = 0; i < count; ++i) {
                const bool reverse = round % 2 != 0;
                Run(watcher, options.programs[reverse ? count - 1 - i : i], options, round >= 0);
            }
        }
        for (const Program& program : options.programs) {
            const char* name = program.name.c_str();
            std::printf("%s.runs=%zu\n", name, program.firstFrameMs.Count());
            std::printf("%s.window=%s\n", name, program.windowSize.c_str());
            std::printf("%s.first_frame_ms.median=%.2f\n", name, program.firstFrameMs.Median());
            std::printf("%s.first_frame_ms.min=%.2f\n", name, program.firstFrameMs.Min());
            std::printf("%s.first_frame_ms.max=%.2f\n", name, program.firstFrameMs.Max());
            std::printf("%s.peak_rss_kib.median=%.0f\n", name, program.peakRssKiB.Median());
            std::printf("%s.peak_rss_kib.max=%.0f\n", name, program.peakRssKiB.Max());
            std::printf("%s.maxrss_kib.median=%.0f\n", name, program.maxRssKiB.Median());
            std::printf("%s.cpu_ms.median=%.1f\n", name, program.cpuMs.Median());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_first_frame: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
