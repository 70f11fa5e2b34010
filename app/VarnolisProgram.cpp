// SPDX-License-Identifier: GPL-3.0-or-later
#include "VarnolisProgram.h"

#include "runtime/Application.h"
#include "ui/Varnolis.h"

#include <QStyleFactory>
#include <algorithm>
#include <optional>

int VarnolisProgram::Run(int argc, char* argv[], const std::function<void(Varnolis&)>& extend) {
    // The program takes no command line. Qt is given the program's name
    // alone, so that none of Qt's own options (-reverse, -qwindowtitle,
    // -style, ...) changes the window; the platform comes from the
    // environment.
    int programNameOnly = std::min(argc, 1);
    Application application(programNameOnly, argv);
    Application::setApplicationName(QStringLiteral("varnolis"));
    Application::setDesktopFileName(QStringLiteral("org.example.varnolis.Varnolis"));
    Application::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Built inside Run, which reports an error in building it; destroyed
    // before the application.
    std::optional<Varnolis> window;
    return application.Run([&window, &extend] {
        window.emplace();
        window->Show();
        if (extend) {
            extend(*window);
        }
    });
}
