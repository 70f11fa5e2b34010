// SPDX-License-Identifier: GPL-3.0-or-later
// A small design of the window that passes every check, with at most one
// mistake put into it by VARNOLIS_MUTATION (see tests/ui/CMakeLists.txt):
// each mistake must fail the build with the check's own message.
#include "ui/VarnolisDesignCheck.h"

#include <array>

namespace {

using enum ControlKind;
using enum Content;

constexpr int Rows = 2 + 3 + 2 + 2 + 1 + Catalogue::EntryCount;

constexpr std::array<ControlDesign, Rows> MakeControls() {
    std::array<ControlDesign, Rows> rows{};
    int n = 0;
    const auto add = [&rows, &n](ControlKind kind, QStringView name, qint16 index,
                                 Content content = None, QStringView container = u"") {
        rows[std::size_t(n)] = ControlDesign{.kind = kind,
                                             .name = name,
                                             .index = index,
                                             .left = 15 * n,
                                             .top = 0,
                                             .width = 150,
                                             .height = 150,
                                             .tabIndex = n,
                                             .stackingPlace = n + 1,
                                             .visible = true,
                                             .text = u"",
                                             .backColor = std::nullopt,
                                             .sorted = false,
                                             .autoSize = false,
                                             .content = content,
                                             .container = container};
        ++n;
    };
    add(Frame, u"Frame1", -1);
    add(PictureBox, u"Picture2", -1, None, u"Frame1");
    add(ListBox, u"List1", 0);
    add(ListBox, u"List1", 1, BrandNames);
    add(ListBox, u"List1", 2);
    add(CommandButton, u"Command1", 0);
    add(CommandButton, u"Command1", 1);
    add(TextBox, u"Text1", 0, Statement);
    add(TextBox, u"Text1", 1);
    add(Label, u"Label1", 0);
    for (qint16 emblem = 0; emblem < Catalogue::EntryCount; ++emblem) {
        add(PictureBox, u"Picture1", emblem, EmblemImage);
    }

#if VARNOLIS_MUTATION == 1 // a list box named as a text box
    rows[2].kind = TextBox;
#elif VARNOLIS_MUTATION == 2  // a single control given an Index
    rows[0].index = 0;
#elif VARNOLIS_MUTATION == 3  // Picture2 twice: in place of Label1(0) too
    rows[9].kind = PictureBox;
    rows[9].name = u"Picture2";
    rows[9].index = -1;
#elif VARNOLIS_MUTATION == 4  // no Frame1: in its place Label1(0), Picture2 in the window
    rows[0].kind = Label;
    rows[0].name = u"Label1";
    rows[0].index = 0;
    rows[9].index = 1;
    rows[1].container = u"";
#elif VARNOLIS_MUTATION == 5  // Text1(1) before Text1(0)
    rows[7].index = 1;
    rows[8].index = 0;
#elif VARNOLIS_MUTATION == 6  // an emblem index past the catalogue
    rows[Rows - 1].index = Catalogue::EntryCount;
#elif VARNOLIS_MUTATION == 7  // an emblem shown by a control other than Picture1
    rows[1].content = EmblemImage;
#elif VARNOLIS_MUTATION == 8  // the index list, which the game reaches, missing
    rows[4].kind = Label;
    rows[4].name = u"Label1";
    rows[4].index = 0;
    rows[9].index = 1;
#elif VARNOLIS_MUTATION == 9  // the notes box, which screen readers name, missing
    rows[8].kind = Label;
    rows[8].name = u"Label1";
    rows[8].index = 0;
    rows[9].index = 1;
#elif VARNOLIS_MUTATION == 10 // two controls with one tab index
    rows[3].tabIndex = 2;
#endif
    return rows;
}

constexpr std::array<ControlDesign, Rows> Controls = MakeControls();
constexpr std::array<QStringView, 1> Families{u"Liberation Serif"};
constexpr std::array<QStringView, 1> StatementLines{u"Свържете марките с емблемите им."};

constexpr WindowDesign Design{
    .caption = u"Varnolis",
    .clientWidth = 9045,
    .clientHeight = 6810,
    .backColor = 0xC0C0FF,
    .fontFamilies = Families,
    .fontPointSize = 12,
    .listRowHeight = 19,
    .statementLines = StatementLines,
    .controls = Controls,
};

} // namespace

static_assert(CheckedDesign<Design>::passed);
