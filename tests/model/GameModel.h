// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <QSize>
#include <QStringList>
#include <array>

// The game as the pupil is told it works, kept apart from the window: the
// same gestures played on it predict what the window must show. It knows the
// brands and their order from the exercise, not from the program.
class GameModel {
public:
    static constexpr int BrandCount = 26;

    // The brands in catalogue order: a brand's place is its emblem index.
    static const QStringList& CatalogueNames();
    // The brands in the order of the brand list.
    static const QStringList& SortedNames();
    static int EmblemOf(const QString& brand);

    static constexpr QRgb StartColor = 0xFFFFC080u;   // RGB(255, 192, 128)
    static constexpr QRgb CorrectColor = 0xFF00FF00u; // RGB(0, 255, 0)
    static constexpr QRgb WrongColor = 0xFFFF0000u;   // RGB(255, 0, 0)
    static constexpr QRgb RestartColor = 0xFF0000FFu; // RGB(0, 0, 255)
    // The framed box before it has shown any emblem.
    static constexpr QSize StartBoxSize{121, 73};

    // emblemSizes: each emblem image's size in pixels, by emblem index; a box
    // showing it is 4 pixels wider and higher. statement: the text of the
    // exercise that the window opens with.
    GameModel(const std::array<QSize, BrandCount>& emblemSizes, QString statement);

    GameState State() const;

    // The gestures that have an effect; any other gesture leaves the model
    // as it is. Selecting a brand that is not in the list or clicking a
    // hidden emblem is a mistake of the caller (std::logic_error).
    void SelectBrand(const QString& brand);
    void ClickEmblem(int emblem);
    void PressCheck();
    void PressClear();

    QStringList BrandEntries() const;
    // The emblem index of the selected brand, -1 when none is selected.
    int SelectedEmblem() const { return m_selected; }
    QList<int> ShownEmblems() const;
    QList<int> HiddenEmblems() const;
    int PickedEmblem() const { return m_pickedEmblem; }

    // Checks that found a correct pair, and games in which all 26 were found.
    int CorrectPairs() const { return m_correctPairs; }
    int CompletedGames() const { return m_completedGames; }

private:
    std::array<QSize, BrandCount> m_emblemSizes;
    // By emblem index: the brand is in the list, the emblem is shown.
    std::array<bool, BrandCount> m_listed{};
    std::array<bool, BrandCount> m_shown{};
    int m_selected = -1;
    QRgb m_boxColor = StartColor;
    int m_boxImage = GameState::NoImage;
    // The emblem whose size the framed box took last, -1 for its first size.
    int m_boxSizedBy = -1;
    QString m_statement;
    GameState::Number m_pickedBrand{GameState::Number::Kind::Integer, -1};
    int m_pickedEmblem = -1;

    int m_correctPairs = 0;
    int m_completedGames = 0;
};
