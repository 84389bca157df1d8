// SPDX-License-Identifier: GPL-3.0-or-later
// COMMUNICATION (template 150). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace CommDlgId {
constexpr int Map = 1001;        // EEPROM map grid
constexpr int Progress = 1097;   // progress bar
constexpr int Message = 1094;    // MESSAGE line
constexpr int Write = 1095;      // WRITE
constexpr int Read = 1096;       // READ
constexpr int Close = DlgId::Ok; // CLOSE
} // namespace CommDlgId

extern const DialogTemplate g_commTemplate; // communication
