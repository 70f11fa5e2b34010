// SPDX-License-Identifier: GPL-3.0-or-later
// Varnolis with one fault, for the tests alone and never shipped: pressing
// "Чисти" raises a run-time error after the game's own handler has run, as
// a failing control operation would. The tests read the box that tells it
// on every target, and the exit status once the box is closed.
#include "app/VarnolisProgram.h"
#include "runtime/RuntimeError.h"

int main(int argc, char* argv[]) {
    VarnolisProgram program(argc, argv);
    return program.Run([](Varnolis& window) {
        window.Command1.OnClick([](qint16 index) {
            if (index == MatchingGame::ClearButton) {
                throw RuntimeError(QStringLiteral("Command1(1)"), QStringLiteral("Click"),
                                   QStringLiteral("грешка за проверка"));
            }
        });
    });
}
