// SPDX-License-Identifier: GPL-3.0-or-later
// COMMUNICATION: the EEPROM map, its progress bar, the MESSAGE line and the
// WRITE, READ and CLOSE buttons.
#include "CommTemplate.h"

// Lays out the communication window as one table: title, size, font, then one row per control,
// each found later by its id. The map grid has 29 rows and 17 columns with one fixed row and
// column, which leaves 28 x 16 = 448 cells for data. The progress bar starts hidden, so code has
// to show it when a transfer runs. CLOSE carries the OK id, while a separate Cancel button lies
// hidden on exactly the same rectangle, so the two must not be shown together.
const DialogTemplate g_commTemplate = {
    150,
    "COMMUNICATION",
    292,
    237,
    "System",
    10,
    {
        {CommDlgId::Map,
         CtlKind::Grid,
         "",
         13,
         17,
         242,
         154,
         0,
         {},
         {29, 17, 1, 1, "Arial", 9.75, true}},
        {kNoId, CtlKind::GroupBox, " EEPROM MAP ", 7, 5, 254, 172},
        {CommDlgId::Progress, CtlKind::Progress, "", 267, 10, 18, 167,
         Style::Vertical | Style::Hidden},
        {kNoId, CtlKind::GroupBox, " MESSAGE ", 7, 180, 278, 28},
        {CommDlgId::Message, CtlKind::Static, "", 14, 192, 264, 10, Style::Center},
        {CommDlgId::Write, CtlKind::Button, "WRITE", 30, 215, 60, 15},
        {CommDlgId::Read, CtlKind::Button, "READ", 116, 215, 60, 15},
        {CommDlgId::Close, CtlKind::Button, "CLOSE", 202, 215, 60, 15, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 202, 215, 60, 15, Style::Hidden},
    }};
