// SPDX-License-Identifier: GPL-3.0-or-later
// DCS picker: the 104 codes as an 8 x 13 grid.
#include "TonePickerTemplates.h"

// Lays out the DCS picker like the CTCSS one, with the same grid id, but with 8 rows of 13
// columns, which gives 8 x 13 = 104 cells and no headers. The 80 units of height make each row 10
// high; the 283 units of width leave just under 22 per column.
const DialogTemplate g_dcsPickerTemplate = {
    137,
    " DCS",
    297,
    113,
    "System",
    10,
    {
        {DlgId::Ok, CtlKind::Button, "OK", 7, 92, 50, 14, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 240, 92, 50, 14},
        {TonePickerId::Grid,
         CtlKind::Grid,
         "",
         7,
         7,
         283,
         80,
         0,
         {},
         {8, 13, 0, 0, "System", 9.75, true}},
    }};
