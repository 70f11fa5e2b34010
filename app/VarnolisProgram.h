// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Varnolis;

// The program from its start to its exit status: the application in
// Bulgarian and Fusion's style, the window built and shown inside the error
// boundary, the event loop.
namespace VarnolisProgram {

// extend, if given, is called with the window once it is shown: what a
// build of the program for the tests adds to it.
int Run(int argc, char* argv[], const std::function<void(Varnolis&)>& extend = {});

} // namespace VarnolisProgram
