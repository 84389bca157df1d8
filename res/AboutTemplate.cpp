// SPDX-License-Identifier: GPL-3.0-or-later
// About box.
#include "AboutTemplate.h"

// Constant data that lays out a dialog with one picture, one line of text and a default OK button.
const DialogTemplate g_aboutTemplate = {
    100,
    "About TPQ-482E",
    235,
    55,
    "MS Shell Dlg",
    8,
    {
        {kNoId, CtlKind::Picture, ":/res/app.svg", 11, 17, 20, 20},
        {kNoId, CtlKind::Static, "TPQ-482E Ver 2.5", 40, 10, 119, 8},
        {DlgId::Ok, CtlKind::Button, "OK", 178, 7, 50, 14, Style::Default},
    }};
