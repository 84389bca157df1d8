// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PinnedCellsView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

// Sets up a second, passive table view as a child of the grid, sharing its model and delegate and
// laid over its viewport. Follow places the band and ApplyOffsets copies the grid's scroll
// position along the one axis the band moves on. Sizes are copied, not shared, so CopySizes is
// needed again after the grid's columns or rows change size.
PinnedCellsView::PinnedCellsView(QTableView& grid, Band band)
    : QTableView(&grid), m_grid(grid), m_band(band) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Offsets are the grid's in pixels, whatever its own scroll mode.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(grid.showGrid());
    setGridStyle(grid.gridStyle());
    setWordWrap(grid.wordWrap());
    setFont(grid.font());
    setModel(grid.model());
    setItemDelegate(grid.itemDelegate());
    // Comes after setModel, because the loops take their counts from the model.
    CopySizes();
}

void PinnedCellsView::CopySizes() {
    for (int col = 0; col < model()->columnCount(); ++col)
        setColumnWidth(col, m_grid.columnWidth(col));
    for (int row = 0; row < model()->rowCount(); ++row)
        setRowHeight(row, m_grid.rowHeight(row));
}

void PinnedCellsView::Follow(int fixedRowsHeight, int fixedColsWidth) {
    const QRect area = m_grid.viewport()->geometry();
    // The band never outgrows the viewport: fixed columns 200 wide in a viewport of 150 give 150.
    const int width = m_band == Band::Top ? area.width() : std::min(fixedColsWidth, area.width());
    const int height =
        m_band == Band::Left ? area.height() : std::min(fixedRowsHeight, area.height());
    setGeometry(area.left(), area.top(), width, height);
    raise();
    // Needed even when the geometry is unchanged, as after a plain scroll, because setGeometry
    // then causes no layout update.
    ApplyOffsets();
}

void PinnedCellsView::updateGeometries() {
    QTableView::updateGeometries();
    ApplyOffsets(); // the scroll ranges may have been short of the offsets until now
}

void PinnedCellsView::ApplyOffsets() {
    // A grid scrolled right by 120 pixels has column 0 at -120, so the band's bar is set to 120.
    // The other bands stay at 0 on this axis.
    horizontalScrollBar()->setValue(m_band == Band::Top ? -m_grid.columnViewportPosition(0) : 0);
    verticalScrollBar()->setValue(m_band == Band::Left ? -m_grid.rowViewportPosition(0) : 0);
}
