// SPDX-License-Identifier: GPL-3.0-or-later
// CHANGE EEPROM MAP: the access password, the cell's address and its value.
#include "MapEditTemplate.h"

// Lays out the window that changes one cell of the EEPROM map: a masked password box with its
// INPUT button, the cell's address and the cell's value. The address is read-only, so the cell is
// fixed by whoever opens the window, and only the value can be typed. The default button is OK,
// not INPUT. The table gives layout only; how the password, INPUT and OK work together is up to
// the dialog's code.
const DialogTemplate g_mapEditTemplate = {
    152,
    " CHANGE EEPROM MAP",
    176,
    96,
    "System",
    10,
    {
        {kNoId, CtlKind::Static, " Do you want to change EEPROM map?", 10, 7, 156, 9},
        {kNoId, CtlKind::Static, " # Enter Password : ", 10, 25, 76, 9},
        {MapEditDlgId::Password, CtlKind::Edit, "", 88, 23, 48, 12,
         Style::Center | Style::Password},
        {MapEditDlgId::Input, CtlKind::Button, "INPUT", 139, 22, 30, 14},
        {kNoId, CtlKind::Static, " # Address", 10, 45, 76, 9},
        {MapEditDlgId::Address, CtlKind::Edit, "", 88, 43, 36, 12, Style::Center | Style::ReadOnly},
        {MapEditDlgId::Value, CtlKind::Edit, "", 128, 43, 24, 12, Style::Center},
        {DlgId::Ok, CtlKind::Button, "OK", 30, 72, 50, 14, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 96, 72, 50, 14},
    }};
