// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"
#include "game/MatchingGame.h"
#include "painting/DevicePixelRatioWatch.h"
#include "ui/VarnolisControls.h"
#include "ui/VarnolisDesign.h"

// The program's one window, built from its design. It holds its 36 controls
// (VarnolisControls names them; Picture2 lies inside Frame1) and the
// matching game, whose four handlers its events raise.
class Varnolis : public Form, public VarnolisControls {
    Q_OBJECT

public:
    explicit Varnolis(const WindowDesign& design = VarnolisDesign);
    // The controls go first, raising no Click, while the game is still there.
    ~Varnolis() override;

    const MatchingGame& Game() const { return m_game; }

private:
    // Gives every emblem picture, and the framed box when it shows an
    // emblem, the images that suit a screen of this device pixel ratio.
    void ShowEmblemsFor(qreal devicePixelRatio);
    // Decodes them anew for the ratio they were last shown at: the images
    // the program has may have changed.
    void ShowEmblems();
    // After the device pixel ratio changed: every control painted again,
    // nothing taken from pictures drawn at the old ratio.
    void PaintAnewWhole();

    MatchingGame m_game{List1, Picture1, Picture2, Text1};
    qreal m_emblemRatio;
    DevicePixelRatioWatch m_scale{*this};
};
