// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDesign.h"

QString WindowDesign::Statement() const {
    QString text;
    for (QStringView line : statementLines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}
