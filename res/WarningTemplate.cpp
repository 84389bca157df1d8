// SPDX-License-Identifier: GPL-3.0-or-later
// WARNING: a switched-on modem against scanning channels.
#include "WarningTemplate.h"

// Lays out a yes/no question with two read-only boxes, State and NewState, which code can fill by
// id but the user cannot edit. YES and NO carry the ids of Ok and Cancel, so they end the dialog
// as those buttons do.
const DialogTemplate g_warningTemplate = {
    134,
    " WARNING",
    221,
    84,
    "System",
    8,
    {
        {WarningDlgId::Yes, CtlKind::Button, "YES", 7, 63, 50, 14, Style::Default},
        {WarningDlgId::No, CtlKind::Button, "NO", 164, 63, 50, 14},
        {kNoId, CtlKind::Static, "The state of this program is currently", 12, 15, 121, 8},
        {WarningDlgId::State, CtlKind::Edit, "", 136, 16, 76, 12, Style::Center | Style::ReadOnly},
        {kNoId, CtlKind::Static, "If click on YES button, ", 13, 30, 74, 8},
        {WarningDlgId::NewState, CtlKind::Edit, "", 88, 30, 72, 12,
         Style::Center | Style::ReadOnly},
        {kNoId, CtlKind::Static, "Do you want to change this state ?", 13, 45, 113, 8},
    }};
