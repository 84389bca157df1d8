// SPDX-License-Identifier: GPL-3.0-or-later
// Modem condition: NO MODEM or MODEM, each with its picture.
#include "ModemCondTemplate.h"

// Lays out the choice between NO MODEM and MODEM, each radio button below its picture. GroupStart
// on the first button makes the two one exclusive set, so their rows must stay in this order. For
// a Picture row the text field holds the image's resource path. OK is the only push button in the
// table.
const DialogTemplate g_modemCondTemplate = {
    147,
    "SELECT MODEM CONDITION",
    143,
    115,
    "System",
    10,
    {
        {DlgId::Ok, CtlKind::Button, "OK", 42, 94, 50, 14, Style::Default},
        {kNoId, CtlKind::Picture, ":/res/bitmap148.svg", 18, 17, 46, 46},
        {kNoId, CtlKind::Picture, ":/res/bitmap149.svg", 80, 19, 46, 46},
        {kNoId, CtlKind::GroupBox, "SELECT MODEM CONDITION", 7, 7, 129, 80},
        {ModemCondDlgId::NoModem, CtlKind::Radio, " NO MODEM", 16, 71, 54, 10, Style::GroupStart},
        {ModemCondDlgId::Modem, CtlKind::Radio, " MODEM", 82, 71, 45, 10},
    }};
