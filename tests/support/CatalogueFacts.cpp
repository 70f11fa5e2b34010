// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueFacts.h"

#include <array>

namespace CatalogueFacts {

namespace {

// One row per brand of catalogue/brands.tsv, made from it at build time.
constexpr auto Facts = std::to_array<EmblemFacts>({
#include "EmblemFactsRows.inc"
});

} // namespace

std::span<const EmblemFacts> Emblems() {
    return Facts;
}

const EmblemFacts& Emblem(int emblemIndex) {
    return Facts.at(size_t(emblemIndex));
}

} // namespace CatalogueFacts
