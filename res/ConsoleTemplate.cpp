// SPDX-License-Identifier: GPL-3.0-or-later
// The squelch and calibration console: squelch levels above, live radio
// commands below.
#include "ConsoleTemplate.h"

namespace {
// Second line of both squelch instructions, shared so that the wording stays the same: it appears
// at y = 26 beside SET (OPEN) and at y = 52 beside SET (CLOSE). The escaped quotes are part of the
// text shown. Being constexpr, it is ready before the table that points to it is built. In that
// table, each GroupStart opens a new radio set, so the scan, GPS data and GMSK/FFSK choices stay
// independent as long as their rows keep their order. Space Disable and Tx Disable occupy the same
// rectangle at 206, 200, so code that shows one has to hide the other.
constexpr const char kThenPressSet[] = "then press  \" SET\"";
}

// clang-format off
const DialogTemplate g_consoleTemplate = {
    146, " SQUELCH & CALIBRATION", 355, 250, "MS Sans Serif", 8,
    {
        {kNoId, CtlKind::GroupBox, " SQUELCH ", 7, 4, 341, 96},
        {kNoId, CtlKind::GroupBox, " Use Preset ", 14, 14, 100, 28},
        {SquelchDlgId::Custom, CtlKind::CheckBox, " Custom Define ? ", 20, 26, 90, 10},
        {kNoId, CtlKind::Static, "1. Set RF signal level for opening the squelch,", 124, 16, 160, 8},
        {kNoId, CtlKind::Static, kThenPressSet, 124, 26, 100, 8},
        {SquelchDlgId::SetOpen, CtlKind::Button, "SET (OPEN)", 290, 17, 50, 14},
        {kNoId, CtlKind::Static, "2. Set RF signal level for closing the squelch,", 124, 42, 160, 8},
        {kNoId, CtlKind::Static, kThenPressSet, 124, 52, 100, 8},
        {SquelchDlgId::SetClose, CtlKind::Button, "SET (CLOSE)", 290, 43, 50, 14},
        {SquelchDlgId::Save, CtlKind::Button, "SAVE", 290, 72, 50, 14},
        {kNoId, CtlKind::Static, "Your Default Squelch Settings", 14, 50, 100, 8},
        {kNoId, CtlKind::Static, "Unmuted", 14, 64, 30, 8},
        {SquelchDlgId::Unmuted, CtlKind::Edit, "", 46, 62, 32, 12, Style::ReadOnly},
        {kNoId, CtlKind::Static, "dBm", 82, 64, 16, 8},
        {kNoId, CtlKind::Static, "Muted", 14, 80, 30, 8},
        {SquelchDlgId::Muted, CtlKind::Edit, "", 46, 78, 32, 12, Style::ReadOnly},
        {kNoId, CtlKind::Static, "dBm", 82, 80, 16, 8},
        {SquelchDlgId::Default, CtlKind::Button, "DEFAULT", 124, 72, 50, 14},

        {kNoId, CtlKind::GroupBox, " CALIBRATION ", 7, 104, 341, 124},
        {kNoId, CtlKind::Static, "1. Change Channel ", 14, 118, 70, 8},
        {SquelchDlgId::Channel, CtlKind::Edit, "", 86, 116, 28, 12, Style::Center | Style::Number},
        {SquelchDlgId::ChannelSpin, CtlKind::Spin, "", 114, 116, 10, 12, Style::Vertical | Style::AutoBuddy},
        {SquelchDlgId::ChannelSet, CtlKind::Button, "SET", 130, 115, 40, 14},
        {kNoId, CtlKind::Static, "2. RTX_Mode", 14, 136, 70, 8},
        {SquelchDlgId::TxMode, CtlKind::CheckBox, "Rx Mode", 86, 135, 70, 10},
        {kNoId, CtlKind::Static, "3. Scan_Mode", 14, 152, 70, 8},
        {SquelchDlgId::ScanStop, CtlKind::Radio, "Scan Stop", 86, 151, 55, 10, Style::GroupStart},
        {SquelchDlgId::ScanStart, CtlKind::Radio, "Scan Start", 86, 163, 55, 10},
        {SquelchDlgId::ScanDelete, CtlKind::Radio, "Scan Delete", 86, 175, 55, 10},
        {SquelchDlgId::ScanSet, CtlKind::Button, "SET", 146, 161, 40, 14},
        {kNoId, CtlKind::Static, "4. GPS", 14, 196, 70, 8},
        {SquelchDlgId::GpsPower, CtlKind::CheckBox, "Power Disable", 86, 195, 80, 10},

        {kNoId, CtlKind::Static, "5. GPS Data", 196, 116, 80, 8},
        {SquelchDlgId::GpsDataDisable, CtlKind::Radio, " Disable", 206, 126, 130, 10, Style::GroupStart},
        {SquelchDlgId::GpsDataExternalOff, CtlKind::Radio, " External Output Disable", 206, 137, 130, 10},
        {SquelchDlgId::GpsDataRfOff, CtlKind::Radio, " RF Transmission Disable", 206, 148, 130, 10},
        {kNoId, CtlKind::Static, "6. Modem Test Data", 196, 164, 80, 8},
        {SquelchDlgId::TestData, CtlKind::CheckBox, "Disable", 286, 163, 50, 10},
        {kNoId, CtlKind::Static, "7. Alignment test ", 196, 178, 80, 8},
        {SquelchDlgId::Gmsk, CtlKind::Radio, "GMSK", 206, 189, 40, 10, Style::GroupStart},
        {SquelchDlgId::Ffsk, CtlKind::Radio, " FFSK", 250, 189, 40, 10},
        {SquelchDlgId::Space, CtlKind::CheckBox, "Space Disable", 206, 200, 62, 10},
        {SquelchDlgId::Mark, CtlKind::CheckBox, "Mark Disable", 272, 200, 62, 10},
        {SquelchDlgId::TxDisable, CtlKind::CheckBox, " Tx Disable", 206, 200, 62, 10},
        {kNoId, CtlKind::Static, "8. Modem Firmware Upgrade", 196, 214, 100, 8},
        {SquelchDlgId::FwUpgrade, CtlKind::CheckBox, "Disable", 296, 213, 45, 10},

        {DlgId::Ok, CtlKind::Button, "OK", 7, 232, 50, 14, Style::Default | Style::Hidden},
        {SquelchDlgId::Close, CtlKind::Button, "CLOSE", 298, 232, 50, 14},
    }};
// clang-format on
