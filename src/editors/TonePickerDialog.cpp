// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/TonePickerDialog.h"

#include "TonePickerTemplates.h"
#include "ui/CellGrid.h"

TonePickerDialog::TonePickerDialog(const DialogTemplate& tpl, long columnTwips, int startIndex,
                                   QWidget* parent)
    : TemplateDialog(tpl, parent), m_grid(Control<CellGrid>(TonePickerId::Grid)),
      m_columnTwips(columnTwips), m_startIndex(startIndex) {}

void TonePickerDialog::OnInitDialog() {
    CellGrid& grid = *m_grid;
    // The rows share the grid's height, so every cell is in view: the rounding
    // of twips to pixels must not bring up a scroll bar for a pixel.
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const long rowHeightTwips =
        1440L * grid.contentsRect().height() / grid.logicalDpiY() / grid.GetRows();
    for (long row = 0; row < grid.GetRows(); ++row) {
        grid.SetRowHeight(row, rowHeightTwips);
        for (long col = 0; col < grid.GetCols(); ++col) {
            grid.SetColAlignment(col, CellGrid::kAlignCenterTop);
            grid.SetColWidth(col, m_columnTwips);
            grid.SetText(row, col, CellText(static_cast<int>(row * grid.GetCols() + col)));
        }
    }
    ColourCells();
    const long cols = grid.GetCols();
    if (m_startIndex >= 0 && m_startIndex < grid.GetRows() * cols) {
        grid.setCurrentCell(static_cast<int>(m_startIndex / cols),
                            static_cast<int>(m_startIndex % cols));
        grid.scrollTo(grid.currentIndex());
    } else {
        // No cell: the grid has had a current cell already, so its focus does
        // not make the first one current again.
        grid.setCurrentIndex(QModelIndex());
        grid.clearSelection();
    }
    grid.setFocus();
}

void TonePickerDialog::OnOK() {
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid()) {
        EndDialog(Rejected);
        return;
    }
    m_result = m_grid->Text(current.row(), current.column()).toStdString();
    EndDialog(Accepted);
}
