// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <functional>

// One random game session: a fresh window and a fresh model, the same
// gestures played on both, the two states compared after every gesture.
class ModelRun {
public:
    struct Outcome {
        bool passed = true;
        // Seed, step, gesture and both states, or the run-time error.
        QString failure;
        qint64 steps = 0;
        int correctPairs = 0;
        int completedGames = 0;
        // Gestures played, by kind (RandomPupil::GestureKinds()).
        QMap<QString, qint64> gestures;
    };

    // progress, if given, is told the number of steps played every
    // progressEvery steps.
    static Outcome Play(quint32 seed, qint64 steps,
                        const std::function<void(const Outcome&)>& progress = {},
                        qint64 progressEvery = 100000);
};
