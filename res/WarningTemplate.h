// SPDX-License-Identifier: GPL-3.0-or-later
// WARNING (template 134). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace WarningDlgId {
constexpr int Yes = DlgId::Ok;    // YES
constexpr int No = DlgId::Cancel; // NO
constexpr int State = 1065;       // the state the program is in
constexpr int NewState = 1066;    // the state YES brings
} // namespace WarningDlgId

extern const DialogTemplate g_warningTemplate; // WARNING
