// SPDX-License-Identifier: GPL-3.0-or-later
// The grid control: text cells addressed by zero-based row and column,
// fixed (header) rows and columns included. Cells are written and read by
// their row and column, which leaves the current cell where the user put it,
// and are never edited in place. A click or double-click on a data cell, or
// the keys, make it the current cell;
// a double-click on a data cell raises DblClick. The current cell is shown
// (also while another control has the focus) and the arrow keys move it over
// the data cells; Enter and F2 raise OpenKeyPressed where someone listens,
// and Tab leaves the grid. The fixed rows and columns stay in view when the
// grid is scrolled.
#pragma once

#include "ui/DialogTemplate.h"

#include <QTableWidget>
#include <string>
#include <vector>

class PinnedCellsView;

class CellGrid : public QTableWidget {
    Q_OBJECT
public:
    // Column alignment codes for SetColAlignment.
    static constexpr short kAlignCenterCenter = 4;
    static constexpr short kAlignCenterTop = 3;

    explicit CellGrid(const GridSpec& layout, QWidget* parent = nullptr);

    long GetRows() const { return rowCount(); }
    long GetCols() const { return columnCount(); }
    long GetFixedRows() const { return m_fixedRows; }
    long GetFixedCols() const { return m_fixedColumns; }

    // The data cell last clicked, double-clicked or reached by the keys (a
    // fixed cell never becomes current).
    long CurrentRow() const { return m_row; }
    long CurrentColumn() const { return m_column; }

    // Text of a cell; a cell outside the grid is left alone or reads empty.
    void SetText(long row, long column, const QString& text);
    void SetText(long row, long column, const std::string& text) {
        SetText(row, column, QString::fromStdString(text));
    }
    void SetText(long row, long column, const char* text) {
        SetText(row, column, QString::fromUtf8(text));
    }
    QString Text(long row, long column) const;

    // Background of a cell, colour as 0x00BBGGRR (white when none was set).
    void SetCellBackColor(long row, long column, unsigned long bgr);
    unsigned long CellBackColor(long row, long column) const;

    // Whole data rows are selected by click, Shift+click, Ctrl+click and
    // Shift+arrows, and shown selected (the channel tables).
    void EnableRowSelection();
    // The selected data rows, ascending; the current row when none is selected.
    std::vector<int> SelectedRows() const;
    // These data rows selected, the first of them current.
    void SelectRows(const std::vector<int>& rows);

    void SetColAlignment(long col, short code);
    void SetColWidth(long col, long twips);
    void SetRowHeight(long row, long twips);

    // Where the cells are seen: fixed cells at their unscrolled place.
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    // A data cell is scrolled clear of the fixed cells; a fixed cell is always in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void DblClick();
    // Enter or F2 on the current data cell: open its editor.
    void OpenKeyPressed();

protected:
    // The keys keep the current cell among the data cells.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The fixed cells' bands over the scrolled cells, made when first scrolled.
    void PinFixedCells();
    int FixedRowsHeight() const;
    int FixedColsWidth() const;
    int FixedRowAt(int y) const; // -1 below the fixed rows
    int FixedColAt(int x) const; // -1 right of the fixed columns

    QTableWidgetItem* Cell(long row, long col) const;
    bool IsFixed(long row, long col) const;
    void OnHit(int row, int col);
    int TwipsToPixels(long twips, bool horizontal) const;

    int m_fixedRows;
    int m_fixedColumns;
    long m_row;
    long m_column;
    std::vector<PinnedCellsView*> m_pinned; // top, left, corner as the grid has them
};
