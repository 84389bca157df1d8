// SPDX-License-Identifier: GPL-3.0-or-later
// The modem option page (template 105). Its controls' ids, named for the code and the tests;
// the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace ModemPageId {
constexpr int Gmsk = 1045;           // GMSK
constexpr int Ffsk = 1046;           // FFSK
constexpr int Modem = 1064;          // Modem Disable / Enable
constexpr int BaudS = 1049;          // S-band baud rate list
constexpr int BaudN = 1048;          // N-band baud rate list
constexpr int BaseBlock = 1050;      // base block size tick
constexpr int BaseBlockSize = 1051;  // base block size list
constexpr int Preamble = 1052;       // preamble data size
constexpr int WaitBusy = 1053;       // wait for busy time
constexpr int FlowControl = 1054;    // flow control
constexpr int TxDelay1 = 1055;       // Tx delay time 1
constexpr int TxDelay2 = 1037;       // Tx delay time 2
constexpr int StartBitErrors = 1057; // allowable errors for start bit
constexpr int Default = 1058;        // DEFAULT
constexpr int DumbMode = 1009;       // Dumb Mode
constexpr int AutoMode = 1010;       // Auto Mode
constexpr int TxForcing = 1059;      // Disable Tx Forcing Mode
constexpr int InitData = 1060;       // Disable Initializing Data For HT
constexpr int TxOffDelay = 1061;     // Tx OFF delay
constexpr int TxOnDelay = 1062;      // Tx On delay
constexpr int RxOnDelay = 1063;      // Rx On delay
constexpr int Afsk = 1102;           // AFSK
constexpr int V23 = 1104;            // V23
constexpr int Bell202 = 1105;        // BELL 202
} // namespace ModemPageId

extern const DialogTemplate g_modemPageTemplate; // modem option page
