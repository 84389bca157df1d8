// SPDX-License-Identifier: GPL-3.0-or-later
// SELECT MODEM CONDITION (template 147). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace ModemCondDlgId {
constexpr int NoModem = 1009; // NO MODEM
constexpr int Modem = 1010;   // MODEM
} // namespace ModemCondDlgId

extern const DialogTemplate g_modemCondTemplate; // modem condition
