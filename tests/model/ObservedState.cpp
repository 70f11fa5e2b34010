// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObservedState.h"

GameState ObservedState::Read(const Varnolis& window) {
    const Varnolis& controls = window;
    GameState state;

    const ListBox& list = controls.List1(0);
    for (int i = 0; i < list.ListCount(); ++i) {
        state.brandEntries << list.List(i);
    }
    state.selectedBrand = list.List(list.ListIndex());

    for (int index = 0; const PictureBox& emblem : controls.Picture1) {
        if (emblem.Visible()) {
            state.shownEmblems << index;
        }
        ++index;
    }

    const PictureBox& box = controls.Picture2;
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

int ObservedState::ImageOfFramedBox(const Varnolis& window) {
    const QPixmap shown = window.Picture2.Picture();
    if (shown.isNull()) {
        return GameState::NoImage;
    }
    // The framed box is given the emblem's own pixmap, which shares its data;
    // comparing pixels is the slow way for a copy that does not.
    for (int index = 0; const PictureBox& emblem : window.Picture1) {
        if (emblem.Picture().cacheKey() == shown.cacheKey()) {
            return index;
        }
        ++index;
    }
    const QImage pixels = shown.toImage();
    for (int index = 0; const PictureBox& emblem : window.Picture1) {
        if (emblem.Picture().toImage() == pixels) {
            return index;
        }
        ++index;
    }
    return GameState::OtherImage;
}
