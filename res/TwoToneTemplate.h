// SPDX-License-Identifier: GPL-3.0-or-later
// TWO TONE DATA (template 138). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace TwoToneDlgId {
constexpr int ToneAFreq = 1069; // tone A frequency
constexpr int ToneADur = 1070;  // tone A duration
constexpr int ToneBFreq = 1067; // tone B frequency
constexpr int ToneBDur = 1068;  // tone B duration
constexpr int GroupA = 1009;    // group tone TONE A
constexpr int GroupB = 1010;    // group tone TONE B
constexpr int GroupBoth = 1011; // group tone BOTH
} // namespace TwoToneDlgId

extern const DialogTemplate g_twoToneTemplate; // two-tone picker
