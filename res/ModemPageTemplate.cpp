// SPDX-License-Identifier: GPL-3.0-or-later
// Modem option page: modem type and baud rates, the modem's system options
// and its three delays.
#include "ModemPageTemplate.h"

namespace {
// NONE takes index 0, so the sizes start at index 1 and double from there: index 3 is 32 x 2 x 2 =
// 128. The list sits beside the base block tick box on the same line of the page.
const std::vector<const char*> kBaseBlockSizes = {"NONE", "32", "64", "128", "256", "512"};
// Sixteen sizes in steps of 8, so index i stands for 16 + 8 * i bits: index 4 is 48 and the last,
// 15, is 136. The combo must stay without the Sorted style, because sorting as text would put
// "104" ahead of "16".
const std::vector<const char*> kPreambleBits = {"16",  "24",  "32",  "40", "48", "56",
                                                "64",  "72",  "80",  "88", "96", "104",
                                                "112", "120", "128", "136"};
// Sixteen times in steps of 100, so index i stands for 100 * (i + 1) ms: index 6 is 700 and index
// 15 is 1600.
const std::vector<const char*> kWaitForBusyMs = {"100",  "200",  "300",  "400",  "500",  "600",
                                                 "700",  "800",  "900",  "1000", "1100", "1200",
                                                 "1300", "1400", "1500", "1600"};
// NONE comes first, so index 0 means no flow control, 1 the software and 2 the hardware handshake.
const std::vector<const char*> kFlowControls = {"NONE", "Xon/Xoff", "RTS/CTS"};
// Sixteen delays in steps of 5, so index i stands for 5 * (i + 1) ms: index 9 is 50 and index 15
// is 80.
const std::vector<const char*> kTxDelay1Ms = {"5",  "10", "15", "20", "25", "30", "35", "40",
                                              "45", "50", "55", "60", "65", "70", "75", "80"};
// Six delays in steps of 50, so index i stands for 200 + 50 * i ms: index 3 is 350. The range is
// shorter than that of delay 1, so an index valid there can be out of range here.
const std::vector<const char*> kTxDelay2Ms = {"200", "250", "300", "350", "400", "450"};
// Runs downwards: index i stands for 3 - i errors, so index 0 is "3" and index 3 is "0". Index and
// number must not be mixed up, and sorting the list would reverse its meaning.
const std::vector<const char*> kStartBitErrors = {"3", "2", "1", "0"};
} // namespace

const DialogTemplate g_modemPageTemplate = {
    105,
    "                MODEM OPTION                ",
    412,
    246,
    "System",
    8,
    {
        {kNoId, CtlKind::GroupBox, " MODEM ", 7, 7, 398, 231},
        {kNoId, CtlKind::GroupBox, " MODEM SELECT ", 11, 18, 159, 121},
        {kNoId, CtlKind::GroupBox, " SYSTEM OPTION 2 ", 174, 18, 226, 121},
        {kNoId, CtlKind::GroupBox, " SYSTEM OPTION 3 ", 174, 143, 226, 91},
        {ModemPageId::Gmsk, CtlKind::CheckBox, " GMSK", 43, 34, 38, 10},
        {ModemPageId::Ffsk, CtlKind::CheckBox, " FFSK", 106, 34, 35, 10},
        {ModemPageId::Modem, CtlKind::CheckBox, " Modem Disable", 47, 48, 85, 14, Style::PushLike},
        {ModemPageId::BaudS, CtlKind::Combo, "", 78, 82, 48, 62, Style::Sorted},
        {ModemPageId::BaudN, CtlKind::Combo, "", 78, 98, 48, 60, Style::Sorted},
        {kNoId, CtlKind::Static, "# MODEM BAUD RATE", 51, 67, 74, 8},
        {kNoId, CtlKind::Static, "S - BAND", 38, 84, 34, 8},
        {kNoId, CtlKind::Static, "N - BAND", 38, 100, 34, 8},
        {kNoId, CtlKind::Static, "1. Base Block Size  1 ( byte )", 179, 30, 95, 8},
        {ModemPageId::BaseBlock, CtlKind::CheckBox, "", 312, 30, 8, 8},
        {ModemPageId::BaseBlockSize, CtlKind::Combo, "", 322, 28, 48, 70, 0, kBaseBlockSizes},
        {kNoId, CtlKind::Static, "2. Preamble Data Size ( bit )", 179, 44, 92, 8},
        {ModemPageId::Preamble, CtlKind::Combo, "", 322, 42, 48, 63, 0, kPreambleBits},
        {kNoId, CtlKind::Static, "3. Wait For Busy Time ( ms )", 179, 58, 94, 8},
        {ModemPageId::WaitBusy, CtlKind::Combo, "", 322, 56, 48, 60, 0, kWaitForBusyMs},
        {kNoId, CtlKind::Static, "4. Flow Control", 179, 72, 49, 8},
        {ModemPageId::FlowControl, CtlKind::Combo, "", 322, 70, 48, 60, 0, kFlowControls},
        {kNoId, CtlKind::Static, "5. Tx Delay Time 1 ( ms )", 179, 86, 82, 8},
        {ModemPageId::TxDelay1, CtlKind::Combo, "", 322, 84, 48, 69, 0, kTxDelay1Ms},
        {kNoId, CtlKind::Static, "6. Tx Delay Time 2 ( ms, Tone Only )", 179, 100, 119, 8},
        {ModemPageId::TxDelay2, CtlKind::Combo, "", 322, 98, 48, 61, 0, kTxDelay2Ms},
        {kNoId, CtlKind::Static, "7. Number of Allowable Errors for Start Bit", 179, 114, 136, 8},
        {ModemPageId::StartBitErrors, CtlKind::Combo, "", 322, 112, 48, 65, 0, kStartBitErrors},
        {ModemPageId::Default, CtlKind::Button, "D\nE\nF\nA\nU\nL\nT", 373, 28, 22, 96},
        {ModemPageId::DumbMode, CtlKind::Radio, "Dumb Mode", 29, 167, 50, 10, Style::GroupStart},
        {ModemPageId::AutoMode, CtlKind::Radio, "Auto Mode", 95, 167, 50, 10},
        {ModemPageId::TxForcing, CtlKind::CheckBox, "Disable Tx Forcing Mode", 29, 189, 97, 10},
        {ModemPageId::InitData, CtlKind::CheckBox, "Disable Initializing Data For HT", 29, 208, 118,
         10},
        {kNoId, CtlKind::Static, "1. Tx OFF Delay  ( 0 - 16ms, step 2ms )", 179, 165, 132, 8},
        {ModemPageId::TxOffDelay, CtlKind::Edit, "", 330, 163, 40, 14, Style::Center},
        {kNoId, CtlKind::Static, "ms", 378, 166, 11, 8},
        {kNoId, CtlKind::Static, "2. Tx On Delay  ( 0 - 254ms, step 2ms )", 179, 188, 132, 8},
        {ModemPageId::TxOnDelay, CtlKind::Edit, "", 330, 187, 40, 14, Style::Center},
        {kNoId, CtlKind::Static, "ms", 378, 190, 11, 8},
        {kNoId, CtlKind::Static, "3. Rx On Delay  ( 0 - 126ms, step 2ms )", 179, 211, 135, 8},
        {ModemPageId::RxOnDelay, CtlKind::Edit, "", 330, 211, 40, 14, Style::Center},
        {kNoId, CtlKind::Static, "ms", 379, 214, 11, 8},
        {kNoId, CtlKind::GroupBox, " SYSTEM OPTION 1 ", 12, 142, 158, 92},
        {kNoId, CtlKind::Static, "bps", 129, 84, 13, 8},
        {kNoId, CtlKind::Static, "bps", 129, 100, 13, 8},
        {ModemPageId::Afsk, CtlKind::CheckBox, " AFSK", 21, 122, 35, 10},
        {ModemPageId::V23, CtlKind::Radio, "V23", 70, 122, 28, 10, Style::GroupStart},
        {ModemPageId::Bell202, CtlKind::Radio, "BELL 202", 110, 122, 48, 10},
        {kNoId, CtlKind::GroupBox, "", 11, 110, 159, 29},
    }};
