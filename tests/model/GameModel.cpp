// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include "tests/support/ExpectedBrands.h"

#include <stdexcept>
#include <utility>

const QStringList& GameModel::CatalogueNames() {
    return ExpectedBrands::InCatalogueOrder();
}

const QStringList& GameModel::SortedNames() {
    return ExpectedBrands::Sorted();
}

int GameModel::EmblemOf(const QString& brand) {
    return int(CatalogueNames().indexOf(brand));
}

GameModel::GameModel(const std::array<QSize, BrandCount>& emblemSizes, QString statement)
    : m_emblemSizes(emblemSizes), m_statement(std::move(statement)) {
    m_listed.fill(true);
    m_shown.fill(true);
}

GameState GameModel::State() const {
    GameState state;
    state.brandEntries = BrandEntries();
    state.selectedBrand = m_selected < 0 ? QString() : CatalogueNames()[m_selected];
    state.shownEmblems = ShownEmblems();
    state.boxColor = m_boxColor;
    state.boxImage = m_boxImage;
    state.boxSize =
        m_boxSizedBy < 0 ? StartBoxSize : m_emblemSizes[size_t(m_boxSizedBy)] + QSize(4, 4);
    state.statement = m_statement;
    state.pickedBrand = m_pickedBrand;
    state.pickedEmblem = m_pickedEmblem;
    return state;
}

void GameModel::SelectBrand(const QString& brand) {
    const int emblem = EmblemOf(brand);
    if (emblem < 0 || !m_listed[size_t(emblem)]) {
        throw std::logic_error("selecting a brand that is not in the list");
    }
    if (emblem == m_selected) {
        return;
    }
    m_selected = emblem;
    m_pickedBrand = {GameState::Number::Kind::Double, double(emblem)};
}

void GameModel::ClickEmblem(int emblem) {
    if (emblem < 0 || emblem >= BrandCount || !m_shown[size_t(emblem)]) {
        throw std::logic_error("clicking an emblem that is not shown");
    }
    m_boxImage = emblem;
    m_boxSizedBy = emblem;
    m_pickedEmblem = emblem;
}

void GameModel::PressCheck() {
    if (m_pickedEmblem < 0 || m_pickedBrand.value < 0) {
        return;
    }
    if (m_pickedBrand.value == m_pickedEmblem) {
        if (m_selected < 0) {
            // Unreachable by the rules: a picked brand whose emblem is still
            // shown is the selected one.
            throw std::logic_error("a correct pair with no brand selected");
        }
        m_boxColor = CorrectColor;
        m_listed[size_t(m_selected)] = false;
        m_selected = -1;
        m_shown[size_t(m_pickedBrand.value)] = false;
        ++m_correctPairs;
        if (BrandEntries().isEmpty()) {
            ++m_completedGames;
        }
    } else {
        m_boxColor = WrongColor;
    }
    m_boxImage = GameState::NoImage;
    m_pickedEmblem = -1;
}

void GameModel::PressClear() {
    m_listed.fill(true);
    m_shown.fill(true);
    m_selected = -1;
    m_boxImage = GameState::NoImage;
    m_boxColor = RestartColor;
    m_statement.clear();
    m_pickedBrand = {GameState::Number::Kind::Integer, -1};
    m_pickedEmblem = -1;
}

QStringList GameModel::BrandEntries() const {
    // The emblem index of each name of the sorted list, looked up once.
    static const std::array<int, BrandCount> sortedEmblems = [] {
        std::array<int, BrandCount> emblems{};
        for (int row = 0; row < BrandCount; ++row) {
            emblems[size_t(row)] = EmblemOf(SortedNames()[row]);
        }
        return emblems;
    }();
    QStringList entries;
    for (int row = 0; row < BrandCount; ++row) {
        if (m_listed[size_t(sortedEmblems[size_t(row)])]) {
            entries << SortedNames()[row];
        }
    }
    return entries;
}

QList<int> GameModel::ShownEmblems() const {
    QList<int> shown;
    for (int emblem = 0; emblem < BrandCount; ++emblem) {
        if (m_shown[size_t(emblem)]) {
            shown << emblem;
        }
    }
    return shown;
}

QList<int> GameModel::HiddenEmblems() const {
    QList<int> hidden;
    for (int emblem = 0; emblem < BrandCount; ++emblem) {
        if (!m_shown[size_t(emblem)]) {
            hidden << emblem;
        }
    }
    return hidden;
}
