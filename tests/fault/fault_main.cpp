// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis with one fault, for the tests alone and never shipped: pressing
// "Чисти" raises a run-time error after the game's own handler has run, as
// a failing control operation would. What the error says comes from
// error.txt, which the tests that read it back take it from as well.
#include "FaultError.h"
#include "app/VarnolisProgram.h"
#include "runtime/RuntimeError.h"

int main(int argc, char* argv[]) {
    VarnolisProgram program(argc, argv);
    return program.Run([](Varnolis& window) {
        window.Command1.OnClick([](qint16 index) {
            if (index == MatchingGame::ClearButton) {
                throw RuntimeError(FaultError::Control.toString(), FaultError::Operation.toString(),
                                   FaultError::Problem.toString());
            }
        });
    });
}
