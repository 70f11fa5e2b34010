// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sessions of real input on the window, each gesture also played
// on the model of the game; the two must agree after every gesture.
#include "ModelRun.h"
#include "RandomPupil.h"

#include <QTest>

class TestGameModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowFollowsTheModel_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<int>("minimumCompletedGames");
        QTest::newRow("seed 1, 20000 gestures") << quint32(1) << qint64(20000) << 20;
        QTest::newRow("seed 20240917, 5000 gestures") << quint32(20240917) << qint64(5000) << 5;
    }
    void windowFollowsTheModel() {
        QFETCH(quint32, seed);
        QFETCH(qint64, steps);
        QFETCH(int, minimumCompletedGames);

        const ModelRun::Outcome outcome = ModelRun::Play(seed, steps);
        if (!outcome.passed) {
            // In full: Qt Test shortens the message of a failed check.
            qWarning("%s", qPrintable(outcome.failure));
            QFAIL("the window and the model parted: see the warning above");
        }
        QCOMPARE(outcome.steps, steps);
        qInfo("seed %u: %lld gestures, %d correct pairs, %d completed games (replay: "
              "VARNOLIS_SEED=%u VARNOLIS_ACTIONS=%lld tst_gamemodel_soak)",
              seed, outcome.steps, outcome.correctPairs, outcome.completedGames, seed, steps);
        // Every kind of gesture was played, ...
        const QStringList kinds = RandomPupil::GestureKinds();
        for (const QString& kind : kinds) {
            QVERIFY2(outcome.gestures.value(kind) > 0,
                     qPrintable(QStringLiteral("no gesture \"%1\" was played").arg(kind)));
        }
        QCOMPARE(QStringList(outcome.gestures.keys()).size(), kinds.size());
        // ... and the session reached the states that need many matches.
        QVERIFY2(outcome.completedGames >= minimumCompletedGames,
                 qPrintable(QStringLiteral("only %1 completed games").arg(outcome.completedGames)));
    }
};

QTEST_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
