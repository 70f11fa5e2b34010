// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis: match the names of 26 car brands to their emblems.
#include "runtime/Application.h"
#include "ui/Varnolis.h"

#include <QStyleFactory>
#include <algorithm>
#include <optional>

int main(int argc, char* argv[]) {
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
    return application.Run([&window] {
        window.emplace();
        window->Show();
    });
}
