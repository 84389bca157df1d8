// SPDX-License-Identifier: GPL-3.0-or-later
// NOTICE: keep an out-of-band receive frequency?
#include "NoticeTemplate.h"

// Asks whether to keep a frequency outside the band and lists the models' ranges. YES and NO carry
// the OK and Cancel ids, so the answer comes back as an ordinary accept or reject, and YES is the
// default button. The ranges are fixed text, so a change to the band limits used elsewhere has to
// be repeated here. Position comes from the coordinates, not the row order: the WQ640 E line is
// written first but shows at y = 99, below WQ610 E at 86.
const DialogTemplate g_noticeTemplate = {
    136,
    " NOTICE",
    169,
    136,
    "System",
    8,
    {
        {NoticeDlgId::Yes, CtlKind::Button, "YES", 7, 115, 50, 14, Style::Default},
        {NoticeDlgId::No, CtlKind::Button, "NO", 112, 115, 50, 14},
        {kNoId, CtlKind::Static, "NOTICE", 68, 7, 26, 8},
        {kNoId, CtlKind::Static, " This frequency is out of band,  ", 30, 18, 103, 8},
        {kNoId, CtlKind::Static, " Do you want input this frequency ?", 25, 32, 115, 8},
        {kNoId, CtlKind::Static, " # FREQUENCY RANGE : ", 18, 46, 83, 8},
        {kNoId, CtlKind::Static, " * WQ510, WQ610 : 148 - 174 Mhz", 30, 60, 109, 8},
        {kNoId, CtlKind::Static, " * WQ540, WQ640  : 450 - 490 Mhz", 30, 73, 109, 8},
        {kNoId, CtlKind::Static, " * WQ640 E : 450 - 490 Mhz", 30, 99, 93, 8},
        {kNoId, CtlKind::Static, " * WQ610 E : 146 - 174 Mhz", 30, 86, 92, 8},
    }};
