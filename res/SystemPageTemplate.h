// SPDX-License-Identifier: GPL-3.0-or-later
// The system and GPS option page (template 104). Its controls' ids, named for the code and the
// tests; the table uses them too, and each id is the control's objectName.
#pragma once

#include "ui/DialogTemplate.h"

namespace SystemPageId {
constexpr int Squelch = 1024;        // Squelch Disable / Enable
constexpr int RssiCheck = 1028;      // Rssi Level Check
constexpr int BusyPortCheck = 1029;  // Busy Port Check
constexpr int PowerSave = 1025;      // Power Save Mode
constexpr int PowerSaveDelay = 1041; // delay time list
constexpr int PowerSaveOn = 1026;    // power save ON time
constexpr int PowerSaveOff = 1027;   // power save OFF time
constexpr int TxTimeOut = 1030;      // Tx time out time
constexpr int HangOn = 1031;         // Hang ON Time
constexpr int HangOnTime = 1032;     // hang on time box
constexpr int HangBeep = 1033;       // Beep OFF When Hang ON Time
constexpr int TxToneGen = 1034;      // Tx Tone Generation For Data Input
constexpr int BusyLockout = 1035;    // Busy Channel Lockout OFF
constexpr int MarkedIdle = 1036;     // Marked Idle OFF
constexpr int TxDelay = 1037;        // Tx Delay OFF
constexpr int ScanDelay = 1038;      // scan delay time list
constexpr int ScanSpeed = 1039;      // scan speed time
constexpr int Gps = 1040;            // GPS Disable / Enable
constexpr int GpsCycle = 1042;       // transmission cycle list
constexpr int GpsTxTime = 1043;      // data transmission time
constexpr int GpsDelay = 1044;       // data delay time
} // namespace SystemPageId

extern const DialogTemplate g_systemPageTemplate; // system and GPS option page
