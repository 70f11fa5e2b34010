// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis: match the names of 26 car brands to their emblems.
#include "platform/Application.h"
#include "ui/VarnolisWindow.h"

#include <QStyleFactory>
#include <memory>

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    Application::setApplicationName(QStringLiteral("varnolis"));
    Application::setDesktopFileName(QStringLiteral("org.example.varnolis.Varnolis"));
    Application::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    std::unique_ptr<VarnolisWindow> window;
    return application.Run([&window] {
        window = std::make_unique<VarnolisWindow>();
        window->Show();
    });
}
