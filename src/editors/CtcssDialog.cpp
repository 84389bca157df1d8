// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CCtcssDlg.h"

#include "Templates.h"
#include "editors/CChannelDlg.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"
#include "ui/CMSFlexGrid.h"

namespace {
constexpr long kColumnTwips = 1000;
}

CCtcssDlg::CCtcssDlg(CChannelDlg& editor, double tone)
    : CTonePickerDlg(g_CtcssPickerTemplate, kColumnTwips, CtcssIndex(tone), &editor) {}

QString CCtcssDlg::CellText(int index) const {
    return QString::fromStdString(RealText("%4.1f", g_adCtcssTones[index]));
}

void CCtcssDlg::ColourCells() {
    CMSFlexGrid& grid = Grid();
    for (int index = 0; index < kCtcssCount; ++index) {
        if (!g_abCtcssPink[index])
            continue;
        grid.SetRow(index / kCtcssCols);
        grid.SetCol(index % kCtcssCols);
        grid.SetCellBackColor(kPinkRgb); // 0x00BBGGRR; pink reads the same both ways
    }
}
