// SPDX-License-Identifier: GPL-3.0-or-later
// The squelch and calibration console's control ids (template 146), named
// for the window, its tests and the console's frame table. They are in the
// core, beside the frame table, because the core cannot reach res/; the
// template (res/ConsoleTemplate.h) takes them from here.
#pragma once

namespace SquelchDlgId {
constexpr int Custom = 1071;             // Custom Define ?
constexpr int SetOpen = 1072;            // SET (OPEN)
constexpr int SetClose = 1073;           // SET (CLOSE)
constexpr int Save = 1074;               // SAVE
constexpr int Unmuted = 1065;            // unmuted level
constexpr int Muted = 1066;              // muted level
constexpr int Default = 1058;            // DEFAULT
constexpr int Channel = 1006;            // channel box
constexpr int ChannelSpin = 1075;        // its arrows
constexpr int ChannelSet = 1077;         // SET of the channel
constexpr int TxMode = 1076;             // Rx Mode / Tx Mode
constexpr int ScanStop = 1078;           // Scan Stop
constexpr int ScanStart = 1079;          // Scan Start
constexpr int ScanDelete = 1080;         // Scan Delete
constexpr int ScanSet = 1093;            // SET of the scan mode
constexpr int GpsPower = 1081;           // GPS Power Disable / Enable
constexpr int GpsDataDisable = 1082;     // GPS data Disable
constexpr int GpsDataExternalOff = 1084; // External Output Disable
constexpr int GpsDataRfOff = 1083;       // RF Transmission Disable
constexpr int TestData = 1085;           // modem test data
constexpr int Gmsk = 1045;               // alignment test GMSK
constexpr int Ffsk = 1046;               // alignment test FFSK
constexpr int Space = 1087;              // Space Disable
constexpr int Mark = 1088;               // Mark Disable
constexpr int TxDisable = 1089;          // Tx Disable
constexpr int FwUpgrade = 1090;          // modem firmware upgrade
constexpr int Close = 2;                 // CLOSE, the dialog's DlgId::Cancel
} // namespace SquelchDlgId
