// SPDX-License-Identifier: GPL-3.0-or-later
// TWO TONE DATA: frequency and duration of tone A and tone B, and the group.
#include "TwoToneTemplate.h"

// Lays out the two-tone dialog as data: template number, caption, size, font, then one row a
// control. The layout keeps a margin of 7 units at the right and bottom, so the size follows from
// the Cancel button: 153 + 50 + 7 = 210 wide and 143 + 14 + 7 = 164 high. The ranges in the labels
// are only text; nothing in the table enforces them. Tone B's ids (1067, 1068) come before tone
// A's (1069, 1070), so go by name. GroupStart stands on the first radio button only, with the
// other two directly after it.
const DialogTemplate g_twoToneTemplate = {
    138,
    " TWO TONE DATA",
    210,
    164,
    "System",
    10,
    {
        {kNoId, CtlKind::GroupBox, " TONE A ", 7, 7, 196, 46},
        {kNoId, CtlKind::Static, "FREQUENCY ( 300 - 3000 Hz, 10 step )", 11, 21, 127, 8},
        {TwoToneDlgId::ToneAFreq, CtlKind::Edit, "", 147, 20, 40, 12, Style::Center},
        {kNoId, CtlKind::Static, "Hz", 190, 23, 10, 8},
        {kNoId, CtlKind::Static, "DURATION ( 100 - 10000 ms, 10ms step ) ", 11, 36, 136, 8},
        {TwoToneDlgId::ToneADur, CtlKind::Edit, "", 147, 35, 40, 12, Style::Center},
        {kNoId, CtlKind::Static, "ms", 190, 37, 11, 8},
        {kNoId, CtlKind::GroupBox, " TONE B ", 7, 57, 196, 45},
        {kNoId, CtlKind::Static, "FREQUENCY ( 300 - 3000 Hz, 10step )", 10, 71, 125, 8},
        {TwoToneDlgId::ToneBFreq, CtlKind::Edit, "", 147, 69, 40, 12, Style::Center},
        {kNoId, CtlKind::Static, "Hz", 190, 71, 10, 8},
        {kNoId, CtlKind::Static, "DURATION ( 100 - 10000 ms, 10ms step ) ", 10, 86, 135, 8},
        {TwoToneDlgId::ToneBDur, CtlKind::Edit, "", 147, 84, 40, 12, Style::Center},
        {kNoId, CtlKind::Static, "ms", 190, 88, 11, 8},
        {kNoId, CtlKind::GroupBox, " GROUP TONE ", 7, 108, 196, 30},
        {TwoToneDlgId::GroupA, CtlKind::Radio, "TONE  A", 17, 121, 43, 10, Style::GroupStart},
        {TwoToneDlgId::GroupB, CtlKind::Radio, "TONE  B", 80, 121, 44, 10},
        {TwoToneDlgId::GroupBoth, CtlKind::Radio, "BOTH ", 144, 121, 37, 10},
        {DlgId::Ok, CtlKind::Button, "OK", 7, 143, 50, 14, Style::Default},
        {DlgId::Cancel, CtlKind::Button, "Cancel", 153, 143, 50, 14},
    }};
