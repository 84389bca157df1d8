// SPDX-License-Identifier: GPL-3.0-or-later
// CTCSS picker: the 49 tones as a 7 x 7 grid.
#include "TonePickerTemplates.h"

// Lays out the CTCSS picker: a grid without fixed rows or columns, so all 7 x 7 = 49 cells can
// hold a tone, above OK and Cancel. The grid's 238 x 70 units give cells of 34 x 10, so a change
// to the row or column count needs a new size as well.
const DialogTemplate g_ctcssPickerTemplate = {
    139,
    " CTCSS",
    252,
    104,
    "System",
    10,
    {
        {DlgId::Ok, CtlKind::Button, "OK", 7, 83, 50, 14, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 195, 83, 50, 14},
        {TonePickerId::Grid,
         CtlKind::Grid,
         "",
         7,
         7,
         238,
         70,
         0,
         {},
         {7, 7, 0, 0, "System", 9.75, true}},
    }};
