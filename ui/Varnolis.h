// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/MatchingGame.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/DevicePixelRatioWatch.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "ui/VarnolisDesign.h"

// The program's one window, built from its design. It holds its 36 controls
// and the matching game, whose four handlers its events raise.
class Varnolis : public Form {
    Q_OBJECT

public:
    explicit Varnolis(const WindowDesign& design = VarnolisDesign);

    // The controls by their design names. Each control is owned by its
    // container, the window or a frame, as every Qt widget is by its parent,
    // and goes with it; these members only name them, so that the design
    // may place any control in any container. Picture2 lies inside Frame1.
    ControlArray<PictureBox> Picture1{QStringLiteral("Picture1")};
    Frame& Frame1;
    PictureBox& Picture2;
    ControlArray<ListBox> List1{QStringLiteral("List1")};
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<TextBox> Text1{QStringLiteral("Text1")};
    ControlArray<Label> Label1{QStringLiteral("Label1")};

    const MatchingGame& Game() const { return m_game; }

private:
    // Gives every emblem picture, and the framed box when it shows an
    // emblem, the images that suit a screen of this device pixel ratio.
    void ShowEmblemsFor(qreal devicePixelRatio);

    MatchingGame m_game{List1, Picture1, Picture2, Text1};
    qreal m_emblemRatio;
    DevicePixelRatioWatch m_scale{*this};
};
