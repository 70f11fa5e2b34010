// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Run-time errors in a test program. The program shows an error that a
// handler lets escape in a modal box and ends; a test has no one to close
// the box, and a test program goes on to its next test.
namespace TestRuntimeErrors {

// From now on such an error fails the running test at once, naming the
// error, and the program goes on: the next test, or the next row of the
// same test, runs its handlers as usual, whether or not it sets up a game.
// Called as each test sets up its game.
void StartTest();

} // namespace TestRuntimeErrors
