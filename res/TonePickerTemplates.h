// SPDX-License-Identifier: GPL-3.0-or-later
// The DCS picker (template 137) and the CTCSS picker (template 139): one
// grid of tones each. Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace TonePickerId {
constexpr int Grid = 1001; // the tones
} // namespace TonePickerId

extern const DialogTemplate g_dcsPickerTemplate;   // DCS picker
extern const DialogTemplate g_ctcssPickerTemplate; // CTCSS picker
