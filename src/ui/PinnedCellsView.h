// SPDX-License-Identifier: GPL-3.0-or-later
// A band of a grid's fixed cells drawn over its scrolled cells, so row and
// column titles stay in view: the top band (fixed rows) follows the grid's
// horizontal scrolling, the left band (fixed columns) its vertical
// scrolling, the corner neither. It shows the grid's own cells through the
// grid's model and delegate and lets every mouse event through to the grid.
#pragma once

#include <QTableView>

class PinnedCellsView : public QTableView {
public:
    enum class Band { Top, Left, Corner };

    PinnedCellsView(QTableView& grid, Band band);

    // Takes the grid's column widths and row heights.
    void CopySizes();
    // Covers the band of the grid's viewport and scrolls as the grid does.
    void Follow(int fixedRowsHeight, int fixedColsWidth);

protected:
    void updateGeometries() override;

private:
    void ApplyOffsets();

    QTableView& m_grid;
    const Band m_band;
};
