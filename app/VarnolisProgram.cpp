// SPDX-License-Identifier: GPL-3.0-or-later
#include "VarnolisProgram.h"

#include <QStyleFactory>
#include <algorithm>

// None of Qt's own options (-reverse, -qwindowtitle, -style, ...) changes
// the window; the platform comes from the environment.
VarnolisProgram::VarnolisProgram(int argc, char* argv[])
    : m_programNameOnly(std::min(argc, 1)), m_application(m_programNameOnly, argv) {
    Application::setApplicationName(QStringLiteral("varnolis"));
    Application::setDesktopFileName(QStringLiteral("org.example.varnolis.Varnolis"));
    Application::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

int VarnolisProgram::Run(const std::function<void(Varnolis&)>& extend) {
    return m_application.Run([this, &extend] {
        m_window.emplace();
        m_window->Show();
        if (extend) {
            extend(*m_window);
        }
    });
}
