// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Application.h"
#include "ui/Varnolis.h"

#include <functional>
#include <optional>

// The program from its start to its exit status: the application in
// Bulgarian and Fusion's style, the window built and shown inside the error
// boundary, the event loop.
//
// Made in main and kept there, as main keeps its locals: in the browser the
// event loop never returns, the program runs on after main has given up the
// frames below its own, and an application or window made in one of those
// would be overwritten while still in use.
class VarnolisProgram {
public:
    VarnolisProgram(int argc, char* argv[]);
    VarnolisProgram(const VarnolisProgram&) = delete;
    VarnolisProgram& operator=(const VarnolisProgram&) = delete;

    // Builds and shows the window, runs the event loop and returns the exit
    // status. extend, if given, is called with the window once it is shown:
    // what a build of the program for the tests adds to it.
    int Run(const std::function<void(Varnolis&)>& extend = {});

private:
    // The program takes no command line: Qt is given the program's name
    // alone (it keeps a reference to the count).
    int m_programNameOnly;
    Application m_application;
    // Built inside Run, which reports an error in building it; destroyed
    // before the application.
    std::optional<Varnolis> m_window;
};
