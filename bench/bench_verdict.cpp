// SPDX-License-Identifier: GPL-3.0-or-later
// Input to verdict: whole games played with mouse events on the real window.
// For every press of "Провери" it takes the time from the mouse release to
// the end of the window update that paints the framed box, whose colour on
// the screen must then be the verdict's. QBENCHMARK gives the time of a game;
// the lines after it give the single checks' p50, p99 and maximum, whose
// p99 the pupil needs within 2 ms, by the wall clock and by the CPU time of
// the GUI thread, which leaves out the time other processes took the CPU. A game: "Чисти", then the
// brands in a shuffled order (fixed seed), each first with a wrong emblem while another is left,
// then with its own; 51 checks.
#include "catalogue/Catalogue.h"
#include "ui/Varnolis.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <numeric>
#include <random>

namespace {

// Counts the paint events of every widget, and those of one.
class Paints : public QObject {
public:
    explicit Paints(const QWidget& watched) : m_watched(watched) { qApp->installEventFilter(this); }
    int all = 0;
    int watched = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++all;
            watched += receiver == &m_watched ? 1 : 0;
        }
        return false;
    }

private:
    const QWidget& m_watched;
};

} // namespace

class BenchVerdict : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The program's own style.
        QApplication::setStyle(QStringLiteral("Fusion"));
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Qt Test may call this more than once (a warm-up run first); each call
    // reports its own checks.
    void verdict() {
        wall.clear();
        cpu.clear();
        QBENCHMARK {
            PlayGame();
        }
        Report("wall clock", wall);
        Report("CPU time", cpu);
    }

private:
    static void Report(const char* clock, std::vector<double>& ms) {
        std::ranges::sort(ms);
        const auto rank = [&ms](double percent) {
            return ms[std::size_t(std::ceil(percent / 100.0 * double(ms.size()))) - 1];
        };
        qInfo("%s: %zu checks, p50 %.3f ms, p99 %.3f ms, max %.3f ms", clock, ms.size(), rank(50),
              rank(99), ms.back());
    }

    static double ThreadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    // Delivers what is pending, as the seconds between a pupil's gestures
    // would, until a pass paints nothing.
    void Settle() {
        const QDeadlineTimer deadline(WaitLimitMs);
        for (int before = -1; before != paints.all;) {
            before = paints.all;
            QCoreApplication::processEvents();
            StopAt(deadline, "the window went on painting");
        }
    }

    // How long a wait may last before the benchmark gives up: far beyond
    // any verdict, only so that a broken build cannot hang the run.
    static constexpr int WaitLimitMs = 30'000;
    static void StopAt(const QDeadlineTimer& deadline, const char* what) {
        if (deadline.hasExpired()) {
            qFatal("%s for %d s", what, WaitLimitMs / 1000);
        }
    }

    void Pick(int brand, int emblem) {
        ListBox& list = window.List1(0);
        const QString name = Catalogue::Entry(qint16(brand)).brandName.toString();
        const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list.scrollToItem(found.first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(found.first()).center());
        PictureBox& picture = window.Picture1(qint16(emblem));
        QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.rect().center());
        Settle();
    }

    // Presses "Провери" and keeps its times.
    void Check(const QColor& verdict) {
        const auto [ms, cpuMs] = Press(window.Command1(0), verdict);
        wall.push_back(ms);
        cpu.push_back(cpuMs);
    }

    // Presses the button and times its release until the framed box is
    // painted and flushed, by the wall clock and by the CPU time; checks the
    // colour the screen shows there.
    std::pair<double, double> Press(CommandButton& button, const QColor& verdict) {
        QTest::mousePress(&button, Qt::LeftButton);
        Settle();
        const int before = paints.watched;
        const double cpuStart = ThreadCpuMs();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseRelease(&button, Qt::LeftButton);
        const QDeadlineTimer deadline(WaitLimitMs);
        while (paints.watched == before) {
            QCoreApplication::processEvents();
            StopAt(deadline, "the framed box was not painted");
        }
        const std::pair times{double(clock.nsecsElapsed()) / 1e6, ThreadCpuMs() - cpuStart};
        const QPoint inside = window.Picture2.mapTo(&window, QPoint(3, 3));
        const QImage shown =
            window.screen()->grabWindow(window.winId(), inside.x(), inside.y(), 1, 1).toImage();
        if (shown.pixelColor(0, 0) != verdict) {
            qFatal("the framed box shows %s instead of %s",
                   qPrintable(shown.pixelColor(0, 0).name()), qPrintable(verdict.name()));
        }
        return times;
    }

    void PlayGame() {
        Press(window.Command1(1), MatchingGame::RestartColor);
        std::vector<int> brands(26);
        std::iota(brands.begin(), brands.end(), 0);
        std::ranges::shuffle(brands, random);
        std::vector<int> shown = brands;
        for (const int brand : brands) {
            std::erase(shown, brand);
            if (!shown.empty()) {
                auto any = std::uniform_int_distribution<std::size_t>(0, shown.size() - 1);
                Pick(brand, shown[any(random)]);
                Check(MatchingGame::WrongColor);
            }
            Pick(brand, brand);
            Check(MatchingGame::CorrectColor);
        }
    }

    Varnolis window;
    Paints paints{window.Picture2};
    std::mt19937 random{1};
    std::vector<double> wall;
    std::vector<double> cpu;
};

QTEST_MAIN(BenchVerdict)
#include "bench_verdict.moc"
