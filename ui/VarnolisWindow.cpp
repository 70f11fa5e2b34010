// SPDX-License-Identifier: GPL-3.0-or-later
#include "VarnolisWindow.h"

#include "ui/Accessibility.h"
#include "ui/WindowBuilder.h"
#include "ui/WindowDesign.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
qreal PrimaryScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}
} // namespace

VarnolisWindow::VarnolisWindow() : VarnolisWindow(PrimaryScreenRatio()) {}

VarnolisWindow::VarnolisWindow(qreal devicePixelRatio)
    : m_window(WindowBuilder::Build(WindowDesign::Controls(), m_controls, devicePixelRatio)),
      m_game(std::make_unique<VarnolisForm>(FormControls{m_controls.List1, m_controls.Picture1,
                                                         *m_controls.Picture2, m_controls.Text1})) {
    // The design connects exactly these four handlers.
    VarnolisForm* game = m_game.get();
    m_window->OnLoad([game] { game->Form_Load(); });
    m_controls.List1.OnClick([game](qint16 index) { game->List1_Click(index); });
    m_controls.Picture1.OnClick([game](qint16 index) { game->Picture1_Click(index); });
    m_controls.Command1.OnClick([game](qint16 index) { game->Command1_Click(index); });
    Accessibility::Describe(m_controls);
}

VarnolisWindow::~VarnolisWindow() = default;

void VarnolisWindow::Show() {
    m_window->Show();
}
