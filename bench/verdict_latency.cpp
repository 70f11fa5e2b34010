// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games on the window with synthetic mouse input and measures,
// for every press of "Провери" and "Чисти", the time from the mouse release
// to the end of the framed box's paint that shows the verdict colour, and to
// the end of the window update that flushed it.
//
//   bench_verdict_latency [--checks N] [--seed S]
//
// Each game starts with "Чисти" and takes the brands in a shuffled order:
// for each, a wrong emblem first (while another one is left), then the right
// one. Every verdict is read back from the window's pixels. Prints key=value
// lines: verdict.paint_ms.p99 and the like.
#include "bench/Samples.h"
#include "bench/TimedApplication.h"
#include "catalogue/Catalogue.h"
#include "tests/support/GameDriver.h"
#include "ui/Varnolis.h"

#include <QDeadlineTimer>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// One press, from the mouse release on.
struct Timing {
    double paintMs;    // to the end of the framed box's paint
    double flushMs;    // to the end of the window update that flushed it
    double paintCpuMs; // the GUI thread's CPU time up to the end of the paint
};

struct Latencies {
    Samples paintMs;
    Samples flushMs;
    Samples paintCpuMs;

    void Add(const Timing& timing) {
        paintMs.Add(timing.paintMs);
        flushMs.Add(timing.flushMs);
        paintCpuMs.Add(timing.paintCpuMs);
    }
};

template <typename Duration> double Ms(Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Delivers what is pending (the paints of the previous gesture) until a pass
// paints nothing, as the seconds between a pupil's gestures would.
void Settle(TimedApplication& application) {
    for (int pass = 0; pass < 50; ++pass) {
        application.Arm();
        QCoreApplication::processEvents();
        if (application.Paints() == 0) {
            return;
        }
    }
}

// The colour the window shows inside the framed box, read back from the
// screen (the window's backing store on the offscreen platform).
QColor ShownColour(const PictureBox& box) {
    QWidget* window = box.window();
    const int inside = PictureBox::BorderWidth + 1;
    const QPoint at = box.mapTo(window, QPoint(inside, inside));
    const QImage shown =
        window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
    return shown.pixelColor(0, 0);
}

// Presses the button, releases it and waits for the framed box's repaint.
Timing PressAndTime(TimedApplication& application, GameDriver& driver, CommandButton& button,
                    const QColor& expected) {
    QTest::mousePress(&button, Qt::LeftButton);
    Settle(application);
    application.Arm();
    const TimedApplication::Stamp released = TimedApplication::Stamp::Now();
    QTest::mouseRelease(&button, Qt::LeftButton);
    // A guard against a repaint that never comes, not a target.
    const QDeadlineTimer guard(30000);
    while (!application.Flushed() && !guard.hasExpired()) {
        QCoreApplication::processEvents();
    }
    if (!application.Flushed()) {
        throw std::runtime_error("the framed box was not repainted after " +
                                 button.Caption().toStdString());
    }
    const Timing timing{Ms(application.Painted()->wall - released.wall),
                        Ms(application.Flushed()->wall - released.wall),
                        Ms(application.Painted()->cpu - released.cpu)};

    const QColor shown = ShownColour(driver.FramedBox());
    if (shown.rgb() != expected.rgb()) {
        throw std::runtime_error("the framed box shows " + shown.name().toStdString() +
                                 " instead of " + expected.name().toStdString());
    }
    return timing;
}

QString BrandName(int emblem) {
    return Catalogue::Entry(qint16(emblem)).brandName.toString();
}

void Pick(TimedApplication& application, GameDriver& driver, int brand, int emblem) {
    driver.PickBrandWithMouse(BrandName(brand));
    Settle(application);
    driver.ClickEmblem(emblem);
    Settle(application);
}

void Expect(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

struct Tally {
    Latencies checks;
    Latencies rightChecks;
    Latencies wrongChecks;
    Latencies restarts;
    int correct = 0;
    int wrong = 0;
};

// One game from "Чисти" on, until every brand is matched or the checks
// run out.
void PlayGame(TimedApplication& application, GameDriver& driver, std::mt19937& random,
              int checksLeft, Tally& tally) {
    tally.restarts.Add(
        PressAndTime(application, driver, driver.ClearButton(), MatchingGame::RestartColor));
    Expect(driver.BrandEntries().size() == 26 && driver.ShownEmblems().size() == 26,
           "Чисти did not restore the board");

    std::vector<int> brands(26);
    std::iota(brands.begin(), brands.end(), 0);
    std::ranges::shuffle(brands, random);
    for (int brand : brands) {
        QList<int> others = driver.ShownEmblems();
        others.removeOne(brand);
        if (!others.isEmpty() && checksLeft > 0) {
            std::uniform_int_distribution<qsizetype> any(0, others.size() - 1);
            Pick(application, driver, brand, others[any(random)]);
            const Timing timing =
                PressAndTime(application, driver, driver.CheckButton(), MatchingGame::WrongColor);
            tally.checks.Add(timing);
            tally.wrongChecks.Add(timing);
            Expect(driver.BrandEntries().contains(BrandName(brand)),
                   "a wrong pair took the brand off the list");
            ++tally.wrong;
            --checksLeft;
        }
        if (checksLeft <= 0) {
            return;
        }
        Pick(application, driver, brand, brand);
        const Timing timing =
            PressAndTime(application, driver, driver.CheckButton(), MatchingGame::CorrectColor);
        tally.checks.Add(timing);
        tally.rightChecks.Add(timing);
        Expect(!driver.BrandEntries().contains(BrandName(brand)) &&
                   !driver.ShownEmblems().contains(brand),
               "a right pair left the brand or its emblem on the board");
        ++tally.correct;
        --checksLeft;
    }
}

void Print(const char* name, const Latencies& latencies) {
    std::printf("%s.count=%zu\n", name, latencies.paintMs.Count());
    const std::pair<const char*, const Samples*> kinds[] = {
        {"paint_ms", &latencies.paintMs},
        {"flush_ms", &latencies.flushMs},
        {"paint_cpu_ms", &latencies.paintCpuMs},
    };
    for (const auto& [kind, samples] : kinds) {
        std::printf("%s.%s.p50=%.3f\n", name, kind, samples->Percentile(50));
        std::printf("%s.%s.p99=%.3f\n", name, kind, samples->Percentile(99));
        std::printf("%s.%s.max=%.3f\n", name, kind, samples->Max());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    TimedApplication application(argc, argv);
    Application::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    int checks = 1020;
    unsigned seed = 1;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QStringLiteral("--checks")) {
            checks = arguments[i + 1].toInt();
        } else if (arguments[i] == QStringLiteral("--seed")) {
            seed = arguments[i + 1].toUInt();
        }
    }
    try {
        Varnolis window;
        window.Show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            throw std::runtime_error("the window was not shown");
        }
        GameDriver driver(window);
        application.Watch(&driver.FramedBox());
        std::mt19937 random(seed);
        Tally tally;
        int games = 0;
        while (int(tally.checks.paintMs.Count()) < checks) {
            PlayGame(application, driver, random, checks - int(tally.checks.paintMs.Count()),
                     tally);
            ++games;
        }
        std::printf("verdict.games=%d\nverdict.correct=%d\nverdict.wrong=%d\n", games,
                    tally.correct, tally.wrong);
        Print("verdict", tally.checks);
        Print("verdict_right", tally.rightChecks);
        Print("verdict_wrong", tally.wrongChecks);
        Print("restart", tally.restarts);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_verdict_latency: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
