// SPDX-License-Identifier: GPL-3.0-or-later
// The random sessions of tst_gamemodel at length: a million gestures by
// default, a new seed each run unless VARNOLIS_SEED gives one.
#include "ModelRun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>

namespace {

qint64 EnvironmentNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestGameModelSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowFollowsTheModelAtLength() {
        const auto seed = quint32(
            EnvironmentNumber("VARNOLIS_SEED", QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
        const qint64 steps = EnvironmentNumber("VARNOLIS_ACTIONS", 1000000);
        qInfo("seed %u, %lld gestures (replay: VARNOLIS_SEED=%u VARNOLIS_ACTIONS=%lld)", seed,
              steps, seed, steps);

        QElapsedTimer clock;
        clock.start();
        const ModelRun::Outcome outcome =
            ModelRun::Play(seed, steps, [&clock](const ModelRun::Outcome& sofar) {
                qInfo("%lld gestures, %d correct pairs, %d completed games, %lld s", sofar.steps,
                      sofar.correctPairs, sofar.completedGames, clock.elapsed() / 1000);
            });
        if (!outcome.passed) {
            // In full: Qt Test shortens the message of a failed check.
            qWarning("%s", qPrintable(outcome.failure));
            QFAIL("the window and the model parted: see the warning above");
        }
        QCOMPARE(outcome.steps, steps);
        qInfo("done: %lld gestures, %d correct pairs, %d completed games, %lld s", outcome.steps,
              outcome.correctPairs, outcome.completedGames, clock.elapsed() / 1000);
        for (auto kind = outcome.gestures.cbegin(); kind != outcome.gestures.cend(); ++kind) {
            qInfo("%8lld %s", kind.value(), qPrintable(kind.key()));
        }
        // A game takes a few hundred gestures.
        QVERIFY(outcome.completedGames > 0 || steps < 5000);
    }
};

QTEST_MAIN(TestGameModelSoak)
#include "tst_gamemodel_soak.moc"
