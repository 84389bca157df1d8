// SPDX-License-Identifier: GPL-3.0-or-later
// NOTICE (template 136). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace NoticeDlgId {
constexpr int Yes = DlgId::Ok;    // YES
constexpr int No = DlgId::Cancel; // NO
} // namespace NoticeDlgId

extern const DialogTemplate g_noticeTemplate; // NOTICE
