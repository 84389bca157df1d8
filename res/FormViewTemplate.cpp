// SPDX-License-Identifier: GPL-3.0-or-later
// Form view: model, band and version line above the property sheet's frame.
#include "FormViewTemplate.h"

// Lays out the main form: a line with model, band and version, and below it the frame that takes
// the property sheet. The model list is not sorted, so its six entries keep the order written
// here, and the last one ends in a space that belongs to its text and counts in comparisons. Band
// and version are read-only boxes filled by code. The PLL IC label and list both start hidden and
// disabled, so showing them for use means changing both states on both controls.
const DialogTemplate g_formViewTemplate = {
    101,
    "",
    385,
    240,
    "System",
    10,
    {
        {kNoId, CtlKind::Static, "# Select Model :", 7, 5, 55, 8},
        {FormViewId::SheetFrame, CtlKind::Frame, "", 7, 14, 371, 221},
        {FormViewId::Model,
         CtlKind::Combo,
         "",
         62,
         3,
         48,
         58,
         0,
         {"WQ510", "WQ540", "WQ610", "WQ640", "WQ610 E", "WQ640 E "}},
        {kNoId, CtlKind::Static, "# BAND :", 118, 5, 30, 8},
        {FormViewId::Band, CtlKind::Edit, "", 148, 5, 69, 12, Style::Center | Style::ReadOnly},
        {kNoId, CtlKind::Static, "# VERSION :", 223, 5, 41, 8},
        {FormViewId::Version, CtlKind::Edit, "", 264, 5, 21, 12, Style::Center | Style::ReadOnly},
        {kNoId, CtlKind::Static, "# PLL IC :", 289, 5, 32, 8, Style::Hidden | Style::Disabled},
        {FormViewId::PllIc,
         CtlKind::Combo,
         "",
         321,
         3,
         57,
         30,
         Style::Sorted | Style::Hidden | Style::Disabled,
         {"MB15A02SL", "MB15E03SL"}},
    }};
