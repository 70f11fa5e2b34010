// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis: match the names of 26 car brands to their emblems.
#include "platform/Application.h"
#include "ui/Varnolis.h"

#include <QStyleFactory>
#include <optional>

int main(int argc, char* argv[]) {
    Application application(argc, argv);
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
