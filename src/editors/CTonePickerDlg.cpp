// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CTonePickerDlg.h"

#include "TonePickerTemplates.h"
#include "ui/CMSFlexGrid.h"

CTonePickerDlg::CTonePickerDlg(const DialogTemplate& tpl, long columnTwips, std::string& result,
                               QWidget* parent)
    : CTemplateDialog(tpl, parent), m_pGrid(Control<CMSFlexGrid>(TonePickerId::Grid)),
      m_nColumnTwips(columnTwips), m_strResult(result) {
    // The grid's current cell follows the arrow keys as it follows clicks.
    connect(m_pGrid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0) {
            m_pGrid->SetRow(row);
            m_pGrid->SetCol(col);
        }
    });
}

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
    grid.setCurrentCell(0, 0);
    grid.SetRow(0);
    grid.SetCol(0);
    grid.setFocus();
}

void CTonePickerDlg::OnOK() {
    m_strResult = m_pGrid->GetText().toStdString();
    EndDialog(Accepted);
}
