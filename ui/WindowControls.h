// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"

// The window and its controls by their design names. The window owns the
// controls; the arrays and pointers only name them.
struct WindowControls {
    Form* window = nullptr;
    ControlArray<PictureBox> Picture1{QStringLiteral("Picture1")};
    Frame* Frame1 = nullptr;
    PictureBox* Picture2 = nullptr;
    ControlArray<ListBox> List1{QStringLiteral("List1")};
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<TextBox> Text1{QStringLiteral("Text1")};
    ControlArray<Label> Label1{QStringLiteral("Label1")};
};
