// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CtcssDialog.h"

#include "Templates.h"
#include "editors/ChannelDialog.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"
#include "ui/CellGrid.h"

namespace {
// Supplies the CTCSS tone texts and the pink cells to TonePickerDialog, which receives the
// template, the column width and the index of the starting tone.
constexpr long kColumnTwips = 1000;
}

CtcssDialog::CtcssDialog(ChannelDialog& editor, double tone)
    : TonePickerDialog(g_ctcssPickerTemplate, kColumnTwips, CtcssIndex(tone), &editor) {}

QString CtcssDialog::CellText(int index) const {
    return QString::fromStdString(RealText("%4.1f", g_ctcssTones[index]));
}

void CtcssDialog::ColourCells() {
    CellGrid& grid = Grid();
    for (int index = 0; index < kCtcssCount; ++index) {
        if (!g_ctcssPink[index])
            continue;
        // The tones run row by row: with seven columns, index 16 lands in row 2, column 2.
        grid.SetCellBackColor(index / kCtcssCols, index % kCtcssCols,
                              kPinkRgb); // 0x00BBGGRR; pink reads the same both ways
    }
}
