// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "game/MatchingGame.h"
#include "ui/ControlDesign.h"

#include <array>

// The controls of the window Varnolis by their design names. Each control
// is owned by its container, the window or a frame, as every Qt widget is by
// its parent, and goes with it; these members only name them, so that the
// design may place any control in any container.
struct VarnolisControls {
    // Frame1 and Picture2 are made in window, until the design places them.
    explicit VarnolisControls(QWidget& window);

    ControlArray<PictureBox> Picture1{QStringLiteral("Picture1")};
    Frame& Frame1;
    PictureBox& Picture2;
    ControlArray<ListBox> List1{QStringLiteral("List1")};
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<TextBox> Text1{QStringLiteral("Text1")};
    ControlArray<Label> Label1{QStringLiteral("Label1")};

    // The second text box, which only screen readers name.
    static constexpr qint16 NotesBox = 1; // Text1
};

// A name of the window's controls: the kind of its controls, and whether
// it names a control array (whose members the design gives an Index) or a
// single control.
struct ControlName {
    QStringView name;
    ControlKind kind;
    bool array;
};

// Every name a row of the window's design may have: the members above.
inline constexpr std::array<ControlName, 7> VarnolisControlNames{{
    {u"Picture1", ControlKind::PictureBox, true},
    {u"Frame1", ControlKind::Frame, false},
    {u"Picture2", ControlKind::PictureBox, false},
    {u"List1", ControlKind::ListBox, true},
    {u"Command1", ControlKind::CommandButton, true},
    {u"Text1", ControlKind::TextBox, true},
    {u"Label1", ControlKind::Label, true},
}};

// A member of a control array, by name and Index.
struct ControlMember {
    QStringView name;
    qint16 index;
};

// The members that the window's code reaches by their Index, beside the
// emblem pictures (one for every catalogue entry): the design must hold each.
inline constexpr std::array<ControlMember, 7> VarnolisMembersReached{{
    {u"List1", MatchingGame::BrandList},
    {u"List1", MatchingGame::MasterList},
    {u"List1", MatchingGame::IndexList},
    {u"Command1", MatchingGame::CheckButton},
    {u"Command1", MatchingGame::ClearButton},
    {u"Text1", MatchingGame::Statement},
    {u"Text1", VarnolisControls::NotesBox},
}};
