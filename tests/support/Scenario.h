// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/ExpectedBoard.h"
#include "tests/support/Step.h"

#include <QList>
#include <QMetaType>

// One row of a table of scenarios: the steps played on a freshly shown
// window, and the board they should leave. Written one row a line:
// {.name = "...", .steps = {Brand(u"BMW"_s), Emblem(4), Check()}, .board = {...}}.
struct Scenario {
    const char* name = "";
    QList<Step> steps = {};
    ExpectedBoard board = {};
};

Q_DECLARE_METATYPE(Scenario)
