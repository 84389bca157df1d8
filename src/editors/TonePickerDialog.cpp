// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CTonePickerDlg.h"

#include "TonePickerTemplates.h"
#include "ui/CMSFlexGrid.h"

CTonePickerDlg::CTonePickerDlg(const DialogTemplate& tpl, long columnTwips, int startIndex,
                               QWidget* parent)
    : CTemplateDialog(tpl, parent), m_pGrid(Control<CMSFlexGrid>(TonePickerId::Grid)),
      m_nColumnTwips(columnTwips), m_nStartIndex(startIndex) {}

void CTonePickerDlg::OnInitDialog() {
    CMSFlexGrid& grid = *m_pGrid;
    // The rows share the grid's height, so every cell is in view: the rounding
    // of twips to pixels must not bring up a scroll bar for a pixel.
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const long rowHeightTwips =
        1440L * grid.contentsRect().height() / grid.logicalDpiY() / grid.GetRows();
    for (long row = 0; row < grid.GetRows(); ++row) {
        grid.SetRowHeight(row, rowHeightTwips);
        for (long col = 0; col < grid.GetCols(); ++col) {
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetColAlignment(col, CMSFlexGrid::kAlignCenterTop);
            grid.SetColWidth(col, m_nColumnTwips);
            grid.SetText(CellText(static_cast<int>(row * grid.GetCols() + col)));
        }
    }
    ColourCells();
    const long cols = grid.GetCols();
    if (m_nStartIndex >= 0 && m_nStartIndex < grid.GetRows() * cols) {
        grid.setCurrentCell(static_cast<int>(m_nStartIndex / cols),
                            static_cast<int>(m_nStartIndex % cols));
        grid.scrollTo(grid.currentIndex());
    } else {
        // No cell: the grid has had a current cell already, so its focus does
        // not make the first one current again.
        grid.setCurrentIndex(QModelIndex());
        grid.clearSelection();
    }
    grid.setFocus();
}

void CTonePickerDlg::OnOK() {
    const QModelIndex current = m_pGrid->currentIndex();
    if (!current.isValid()) {
        EndDialog(Rejected);
        return;
    }
    m_pGrid->SetRow(current.row());
    m_pGrid->SetCol(current.column());
    m_result = m_pGrid->GetText().toStdString();
    EndDialog(Accepted);
}
