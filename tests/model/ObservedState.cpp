// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObservedState.h"

GameState ObservedState::Read(const VarnolisWindow& window) {
    const WindowControls& controls = window.Controls();
    GameState state;

    const ListBox& list = controls.List1(0);
    for (int i = 0; i < list.ListCount(); ++i) {
        state.brandEntries << list.List(i);
    }
    state.selectedBrand = list.List(list.ListIndex());

    for (const auto& [index, emblem] : controls.Picture1) {
        if (emblem->Visible()) {
            state.shownEmblems << index;
        }
    }

    const PictureBox& box = *controls.Picture2;
    state.boxColor = box.BackColor().rgba();
    state.boxImage = ImageOfFramedBox(window);
    state.boxSize = box.size();
    state.statement = controls.Text1(0).Text();

    const NumericVariant& picked = window.Game().PickedBrand;
    using Kind = GameState::Number::Kind;
    if (picked.IsEmpty()) {
        state.pickedBrand = {Kind::Empty, 0};
    } else {
        state.pickedBrand = {picked.IsInteger() ? Kind::Integer : Kind::Double, picked.ToDouble()};
    }
    state.pickedEmblem = window.Game().PickedEmblem;
    return state;
}

int ObservedState::ImageOfFramedBox(const VarnolisWindow& window) {
    const WindowControls& controls = window.Controls();
    const QPixmap shown = controls.Picture2->Picture();
    if (shown.isNull()) {
        return GameState::NoImage;
    }
    // The framed box is given the emblem's own pixmap, which shares its data;
    // comparing pixels is the slow way for a copy that does not.
    for (const auto& [index, emblem] : controls.Picture1) {
        if (emblem->Picture().cacheKey() == shown.cacheKey()) {
            return index;
        }
    }
    const QImage pixels = shown.toImage();
    for (const auto& [index, emblem] : controls.Picture1) {
        if (emblem->Picture().toImage() == pixels) {
            return index;
        }
    }
    return GameState::OtherImage;
}
