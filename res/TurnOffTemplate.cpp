// SPDX-License-Identifier: GPL-3.0-or-later
// Asks to switch the radio off and on again.
#include "TurnOffTemplate.h"

const DialogTemplate g_turnOffTemplate = {
    145,
    "TPQ-482E",
    147,
    61,
    "System",
    10,
    {
        {DlgId::Ok, CtlKind::Button, "OK", 49, 40, 50, 14, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 90, 40, 50, 14, Style::Hidden},
        {kNoId, CtlKind::Static, "You should turn off the radio,", 25, 10, 95, 8},
        {kNoId, CtlKind::Static, "and then turn on the radio again.", 20, 23, 106, 8},
    }};
