// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/VarnolisForm.h"
#include "ui/WindowControls.h"

#include <memory>

// The program's one window: built from its design, with the game's four
// event handlers connected.
class VarnolisWindow {
public:
    // devicePixelRatio chooses the emblem images; by default the primary
    // screen's.
    VarnolisWindow();
    explicit VarnolisWindow(qreal devicePixelRatio);
    ~VarnolisWindow();

    VarnolisWindow(const VarnolisWindow&) = delete;
    VarnolisWindow& operator=(const VarnolisWindow&) = delete;

    // Raises Load, then shows the window centred with the focus in Text1(0).
    void Show();

    Form& Window() const { return *m_window; }
    const WindowControls& Controls() const { return m_controls; }
    VarnolisForm& Game() { return *m_game; }
    const VarnolisForm& Game() const { return *m_game; }

private:
    WindowControls m_controls;
    std::unique_ptr<Form> m_window;
    std::unique_ptr<VarnolisForm> m_game;
};
