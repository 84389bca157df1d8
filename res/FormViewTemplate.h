// SPDX-License-Identifier: GPL-3.0-or-later
// The form view (template 101): model, band and version line above the
// property sheet's frame. Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace FormViewId {
constexpr int SheetFrame = 1000; // black frame that holds the property sheet
constexpr int Model = 1003;      // model list
constexpr int Band = 1004;       // band text
constexpr int Version = 1005;    // version text
constexpr int PllIc = 1110;      // PLL IC list, hidden
} // namespace FormViewId

extern const DialogTemplate g_formViewTemplate; // form view
