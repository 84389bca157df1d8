// SPDX-License-Identifier: GPL-3.0-or-later
// CHANGE EEPROM MAP (template 152). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace MapEditDlgId {
constexpr int Password = 1099; // access password
constexpr int Input = 1100;    // INPUT
constexpr int Address = 1101;  // the cell's address
constexpr int Value = 1098;    // the cell's value
} // namespace MapEditDlgId

extern const DialogTemplate g_mapEditTemplate; // EEPROM map cell editor
