// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor CHANNEL DATA (template 132). Its controls' ids, named for the code and the
// tests; the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace ChannelDlgId {
constexpr int Channel = 1006;         // channel number
constexpr int RxFreq = 1007;          // RX frequency
constexpr int TxFreq = 1008;          // TX frequency
constexpr int ScanOff = 1016;         // Scan CH OFF
constexpr int WidthN = 1017;          // Width 'N'
constexpr int PowerLow = 1018;        // Power Low
constexpr int RxNoOption = 1009;      // RX No Option
constexpr int RxCtcss = 1010;         // RX CTCSS
constexpr int RxDcs = 1011;           // RX DCS
constexpr int RxTwoTone = 1012;       // RX Two Tone
constexpr int TxNoOption = 1013;      // TX No Option
constexpr int TxCtcss = 1014;         // TX CTCSS
constexpr int TxDcs = 1015;           // TX DCS
constexpr int RxCtcssButton = 1019;   // RX CTCSS tone
constexpr int RxDcsButton = 1020;     // RX DCS code
constexpr int RxTwoToneButton = 1021; // RX two tones
constexpr int TxCtcssButton = 1022;   // TX CTCSS tone
constexpr int TxDcsButton = 1023;     // TX DCS code
} // namespace ChannelDlgId

extern const DialogTemplate g_channelEditorTemplate; // channel editor
