// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis: match the names of 26 car brands to their emblems.
#include "app/VarnolisProgram.h"

int main(int argc, char* argv[]) {
    VarnolisProgram program(argc, argv);
    return program.Run();
}
