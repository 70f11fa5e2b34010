// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelRun.h"

#include "GameModel.h"
#include "ObservedState.h"
#include "RandomPupil.h"
#include "runtime/RuntimeError.h"
#include "tests/support/CatalogueFacts.h"
#include "tests/support/ShownWindow.h"
#include "ui/WindowDesign.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <deque>

namespace {

// QTest warns about every mouse or key event that no widget accepts, which
// is the usual fate of a click on a label or of a key on an emblem.
class UnacceptedEventsQuiet {
public:
    UnacceptedEventsQuiet() : m_previous(qInstallMessageHandler(&Filter)) {
        s_previous = m_previous;
    }
    ~UnacceptedEventsQuiet() { qInstallMessageHandler(m_previous); }
    UnacceptedEventsQuiet(const UnacceptedEventsQuiet&) = delete;
    UnacceptedEventsQuiet& operator=(const UnacceptedEventsQuiet&) = delete;

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg &&
            text.contains(QStringLiteral("event not accepted by receiving widget"))) {
            return;
        }
        if (s_previous != nullptr) {
            s_previous(type, context, text);
        }
    }

    QtMessageHandler m_previous;
    static inline QtMessageHandler s_previous = nullptr;
};

// The keyboard interval joins letters typed in quick succession into one
// search. The pupil here types one letter at a time, so a new letter always
// starts a new search.
class OneLetterSearches {
public:
    OneLetterSearches() : m_previous(QGuiApplication::styleHints()->keyboardInputInterval()) {
        QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    }
    ~OneLetterSearches() { QGuiApplication::styleHints()->setKeyboardInputInterval(m_previous); }
    OneLetterSearches(const OneLetterSearches&) = delete;
    OneLetterSearches& operator=(const OneLetterSearches&) = delete;

private:
    int m_previous;
};

std::array<QSize, GameModel::BrandCount> EmblemSizes() {
    std::array<QSize, GameModel::BrandCount> sizes;
    for (size_t i = 0; i < sizes.size(); ++i) {
        sizes[i] = CatalogueFacts::Emblem(int(i)).Size();
    }
    return sizes;
}

QString Heading(quint32 seed, qint64 step, const QString& action,
                const std::deque<QString>& before) {
    QString text = QStringLiteral("seed %1, step %2 (replay: VARNOLIS_SEED=%1 "
                                  "VARNOLIS_ACTIONS=%2 tst_gamemodel_soak)\n")
                       .arg(seed)
                       .arg(step);
    text += QStringLiteral("gestures before it:\n");
    for (const QString& earlier : before) {
        text += QStringLiteral("  %1\n").arg(earlier);
    }
    text += QStringLiteral("gesture: %1\n").arg(action);
    return text;
}

} // namespace

ModelRun::Outcome ModelRun::Play(quint32 seed, qint64 steps,
                                 const std::function<void(const Outcome&)>& progress,
                                 qint64 progressEvery) {
    const UnacceptedEventsQuiet quiet;
    const OneLetterSearches oneLetter;
    ShownWindow shown;
    GameModel model(EmblemSizes(), VarnolisDesign.Statement());
    RandomPupil pupil(*shown.window, model, seed);
    std::deque<QString> recent;

    Outcome outcome;
    const auto tally = [&] {
        outcome.correctPairs = model.CorrectPairs();
        outcome.completedGames = model.CompletedGames();
        outcome.gestures = pupil.Gestures();
    };
    const auto fail = [&](const QString& why) {
        tally();
        outcome.passed = false;
        outcome.failure = why;
    };
    const GameState start = ObservedState::Read(*shown.window);
    if (start != model.State()) {
        fail(QStringLiteral("seed %1: the window opens in another state\n%2")
                 .arg(seed)
                 .arg(GameState::SideBySide(model.State(), start)));
        return outcome;
    }

    for (qint64 step = 1; step <= steps; ++step) {
        try {
            pupil.Step();
        } catch (const RuntimeError& error) {
            fail(Heading(seed, step, pupil.Action(), recent) +
                 QStringLiteral("run-time error: %1").arg(error.Message()));
            return outcome;
        } catch (const std::exception& error) {
            fail(Heading(seed, step, pupil.Action(), recent) +
                 QStringLiteral("error: %1").arg(QString::fromUtf8(error.what())));
            return outcome;
        }
        const GameState predicted = model.State();
        const GameState observed = ObservedState::Read(*shown.window);
        if (predicted != observed) {
            fail(Heading(seed, step, pupil.Action(), recent) +
                 GameState::SideBySide(predicted, observed));
            return outcome;
        }

        recent.push_back(QStringLiteral("%1: %2").arg(step).arg(pupil.Action()));
        if (recent.size() > 8) {
            recent.pop_front();
        }
        outcome.steps = step;
        // Now and then let the window lay out and paint what the gestures
        // changed, as it would between a pupil's clicks.
        if (step % 64 == 0) {
            QCoreApplication::processEvents();
        }
        if (progress && step % progressEvery == 0) {
            tally();
            progress(outcome);
        }
    }
    tally();
    return outcome;
}
