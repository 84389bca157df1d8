// SPDX-License-Identifier: GPL-3.0-or-later
// Channel table page: the grid without and the grid with the Power column,
// on the same spot.
#include "ChannelPageTemplate.h"

const DialogTemplate g_channelPageTemplate = {
    103,
    "                 CHANNEL DATA                ",
    413,
    250,
    "System",
    10,
    {
        {kNoId, CtlKind::Static, "INPUT CHANNEL DATA", 184, 7, 79, 8},
        {ChannelPageId::GridWithoutPower,
         CtlKind::Grid,
         "",
         11,
         24,
         343,
         214,
         0,
         {},
         {17, 7, 1, 1, "Arial", 9.75, true}},
        {ChannelPageId::GridWithPower,
         CtlKind::Grid,
         "",
         11,
         24,
         392,
         214,
         0,
         {},
         {17, 8, 1, 1, "Arial", 9.75, true}},
        {kNoId, CtlKind::GroupBox, " INPUT CHANNEL DATA ", 7, 14, 399, 228},
    }};
