// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CellGrid.h"

#include "ui/EnterKeyFilter.h"
#include "ui/PinnedCellsView.h"
#include "ui/TemplateBuilder.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <qdrawutil.h>

namespace {
// Shows a table whose leading rows and columns serve as titles: the constructor marks their items
// with a role, the delegate paints them by it, and bands keep them in place once the grid has
// scrolled. Clicks and current-cell changes pass through OnHit, which records the last data cell
// for CurrentRow and CurrentColumn. Lookups by position try the fixed sections at their unscrolled
// place before the scrolled ones. Scrolling, resized sections and new geometry all end in
// PinFixedCells.
constexpr int kFixedRole = Qt::UserRole + 1;

// Fixed cells are raised grey cells with their text, so row and column
// titles stand apart from the values; drawn here rather than as the style's
// header sections, whose frames would cover the descenders of a cell one text
// line high.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Data cells never get the role, so the missing value reads as false and the base delegate
        // draws them.
        if (!index.data(kFixedRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        constexpr int kTextMargin = 2;
        Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        // An item with no alignment of its own reads as 0 here, and its title is centred.
        if (alignment == Qt::Alignment())
            alignment = Qt::AlignCenter;
        // The view paints other cells with the same painter, so the font and pen set here must not
        // outlast this cell.
        painter->save();
        qDrawShadePanel(painter, option.rect, option.palette, false, 1,
                        &option.palette.brush(QPalette::Button));
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->drawText(option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                          static_cast<int>(alignment), index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

// The unscrolled length of a header's first count sections, and which of
// them covers position pos (-1 when none does).
int LeadingLength(const QHeaderView& header, int count) {
    int length = 0;
    for (int section = 0; section < std::min(count, header.count()); ++section)
        length += header.sectionSize(section);
    return length;
}

int LeadingSectionAt(const QHeaderView& header, int count, int pos) {
    // With fixed sections of 20 and 30 pixels, pos 25 is past the first end (20) but before the
    // second (50), giving section 1, while pos 50 gives -1. A negative pos stops at the first
    // section and gives -1.
    for (int section = 0, start = 0; section < std::min(count, header.count()); ++section) {
        start += header.sectionSize(section);
        if (pos < start)
            return pos >= 0 ? section : -1;
    }
    return -1;
}
} // namespace

CellGrid::CellGrid(const GridSpec& layout, QWidget* parent)
    : QTableWidget(parent), m_fixedRows(layout.fixedRows), m_fixedColumns(layout.fixedCols),
      m_row(layout.fixedRows), m_column(layout.fixedCols) {
    // Headers hidden and the font set while the table is still empty, so the
    // headers never work out section sizes they will not show.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The style's own minimum could be larger than the thin rows and columns a caller asks for in
    // twips.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setFont(DialogFont(layout.fontFamily, layout.fontPoints, layout.bold));
    setRowCount(layout.rows);
    setColumnCount(layout.cols);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab leave the grid for the next control, so the keyboard
    // can reach the buttons; the arrow keys move the current cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // The view does not take ownership of a delegate; the parent given here is what deletes it.
    setItemDelegate(new FixedCellDelegate(this));
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) {
            // QTableWidget makes no items by itself, and SetText and SetCellBackColor skip a
            // position that has none, so each position is filled here.
            auto* item = new QTableWidgetItem();
            if (IsFixed(r, c)) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setData(kFixedRole, true);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(r, c, item);
        }
    }
    // The current cell stays marked when the focus moves on, so the user sees
    // where the keys and the editors will act.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
    // A grid made up of fixed cells alone has no data cell to make current.
    if (m_fixedRows < layout.rows && m_fixedColumns < layout.cols)
        setCurrentCell(m_fixedRows, m_fixedColumns);
    // Clicking the cell that is already current raises no currentCellChanged, so clicks are
    // connected as well.
    connect(this, &QTableWidget::cellClicked, this, &CellGrid::OnHit);
    // The keys move the current cell as clicks do.
    connect(this, &QTableWidget::currentCellChanged, this, &CellGrid::OnHit);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        // A fixed cell never becomes current; acting on the previous current
        // cell would flip a flag the user did not point at.
        if (IsFixed(row, col))
            return;
        // Recorded before the signal, so that a listener reading CurrentRow and CurrentColumn gets
        // the cell that was double-clicked.
        OnHit(row, col);
        emit DblClick();
    });
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        connect(header, &QHeaderView::sectionResized, this, [this] {
            // Until the first scroll m_pinned is empty, and sizing the columns does nothing here.
            for (PinnedCellsView* band : m_pinned)
                band->CopySizes();
            PinFixedCells();
        });
}

// Negative positions count as fixed too, even in a grid without fixed cells, since -1 < 0. OnHit
// therefore ignores the -1 that Qt reports when there is no current cell, and keeps the last data
// cell.
bool CellGrid::IsFixed(long row, long col) const {
    return row < m_fixedRows || col < m_fixedColumns;
}

void CellGrid::OnHit(int row, int col) {
    if (IsFixed(row, col))
        return;
    m_row = row;
    m_column = col;
}

// Lets the base choose the target, then pushes it out of the fixed cells. With one fixed row and
// column, Home aiming at (4, 0) lands on (4, 1), and Up from (1, 2) aims at (0, 2) and so stays on
// (1, 2).
QModelIndex CellGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || !IsFixed(to.row(), to.column()))
        return to;
    return model()->index(std::max(to.row(), m_fixedRows), std::max(to.column(), m_fixedColumns),
                          rootIndex());
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    const bool openKey = IsEnterKey(event->key()) || event->key() == Qt::Key_F2;
    const QModelIndex current = currentIndex();
    // A grid that opens no editor leaves Enter to its dialog's default button.
    if (!openKey || !current.isValid() || IsFixed(current.row(), current.column()) ||
        !isSignalConnected(QMetaMethod::fromSignal(&CellGrid::OpenKeyPressed))) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // An accepted key goes no further, so the dialog's default button is not pressed as well.
    event->accept();
    OnHit(current.row(), current.column());
    emit OpenKeyPressed();
}

// Null for a position outside the grid, which callers must check.
QTableWidgetItem* CellGrid::Cell(long row, long col) const {
    return item(static_cast<int>(row), static_cast<int>(col));
}

void CellGrid::SetText(long row, long column, const QString& text) {
    QTableWidgetItem* cell = Cell(row, column);
    if (!cell)
        return;
    cell->setText(text);
    // The first fixed row and column are what a screen reader announces as
    // the headers of a cell (the grid's own headers are never shown).
    if (row == 0 && m_fixedRows > 0)
        setHorizontalHeaderItem(static_cast<int>(column), new QTableWidgetItem(text));
    // In a grid with both fixed rows and columns, cell (0, 0) passes both tests and names column 0
    // as well as row 0.
    if (column == 0 && m_fixedColumns > 0)
        setVerticalHeaderItem(static_cast<int>(row), new QTableWidgetItem(text));
}

QString CellGrid::Text(long row, long column) const {
    const QTableWidgetItem* cell = Cell(row, column);
    return cell ? cell->text() : QString();
}

// Red is the lowest byte: 0x0080FF gives red 255, green 128 and blue 0. CellBackColor packs the
// bytes in the same order, so a colour reads back as it was set.
void CellGrid::SetCellBackColor(long row, long column, unsigned long bgr) {
    if (QTableWidgetItem* cell = Cell(row, column))
        cell->setBackground(QColor(static_cast<int>(bgr & 0xFF),
                                   static_cast<int>((bgr >> 8) & 0xFF),
                                   static_cast<int>((bgr >> 16) & 0xFF)));
}

unsigned long CellGrid::CellBackColor(long row, long column) const {
    const QTableWidgetItem* cell = Cell(row, column);
    // A cell that was never coloured has an empty brush whose colour is black, so the style must
    // be tested before the colour is read.
    if (!cell || cell->background().style() == Qt::NoBrush)
        return 0xFFFFFF;
    const QColor c = cell->background().color();
    return static_cast<unsigned long>(c.red()) | (static_cast<unsigned long>(c.green()) << 8) |
           (static_cast<unsigned long>(c.blue()) << 16);
}

void CellGrid::EnableRowSelection() {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

std::vector<int> CellGrid::SelectedRows() const {
    std::vector<int> rows;
    // There is one index for each selected cell, so a row comes up once per selected column.
    // Passing m_fixedColumns, the first data column, makes IsFixed test the row alone.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (!IsFixed(index.row(), m_fixedColumns))
            rows.push_back(index.row());
    if (rows.empty() && currentRow() >= m_fixedRows)
        rows.push_back(currentRow());
    // std::unique drops only neighbouring duplicates, hence the sort first: 3, 3, 1, 3 becomes 1,
    // 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CellGrid::SelectRows(const std::vector<int>& rows) {
    QItemSelection selection;
    for (int row : rows)
        if (row >= m_fixedRows && row < rowCount())
            selection.select(model()->index(row, m_fixedColumns),
                             model()->index(row, columnCount() - 1));
    // When no given row is a data row, the old selection and current cell stay as they were.
    if (selection.isEmpty())
        return;
    // NoUpdate moves the current cell without touching the selection, which the next call replaces
    // as a whole. The move also raises currentCellChanged, so CurrentRow follows through OnHit.
    selectionModel()->setCurrentIndex(selection.first().topLeft(), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CellGrid::SetColAlignment(long col, short code) {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (code == kAlignCenterCenter)
        align = Qt::AlignCenter;
    else if (code == kAlignCenterTop)
        align = Qt::AlignHCenter | Qt::AlignTop;
    // Starts at row 0, so the titles in the fixed rows take the column's alignment too.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = Cell(r, col))
            cell->setTextAlignment(align);
}

int CellGrid::TwipsToPixels(long twips, bool horizontal) const {
    const int dpi = horizontal ? logicalDpiX() : logicalDpiY();
    // There are 1440 twips to the inch, and adding half of that rounds to the nearest pixel: 1000
    // twips at 96 dpi is 66.67 and gives 67.
    return static_cast<int>((twips * dpi + 720) / 1440);
}

void CellGrid::SetColWidth(long col, long twips) {
    if (col >= 0 && col < columnCount())
        setColumnWidth(static_cast<int>(col), TwipsToPixels(twips, true));
}

void CellGrid::SetRowHeight(long row, long twips) {
    if (row >= 0 && row < rowCount())
        setRowHeight(static_cast<int>(row), TwipsToPixels(twips, false));
}

int CellGrid::FixedRowsHeight() const {
    return LeadingLength(*verticalHeader(), m_fixedRows);
}

int CellGrid::FixedColsWidth() const {
    return LeadingLength(*horizontalHeader(), m_fixedColumns);
}

int CellGrid::FixedRowAt(int y) const {
    return LeadingSectionAt(*verticalHeader(), m_fixedRows, y);
}

int CellGrid::FixedColAt(int x) const {
    return LeadingSectionAt(*horizontalHeader(), m_fixedColumns, x);
}

QModelIndex CellGrid::indexAt(const QPoint& point) const {
    // Each axis is looked up separately, so a point in the top band gets a fixed row but a
    // scrolled column. The fixed sections come first because, once scrolled, rowAt and columnAt
    // would name the cells lying beneath the bands.
    const int fixedRow = FixedRowAt(point.y());
    const int fixedCol = FixedColAt(point.x());
    const int row = fixedRow >= 0 ? fixedRow : rowAt(point.y());
    const int col = fixedCol >= 0 ? fixedCol : columnAt(point.x());
    if (row < 0 || col < 0)
        return {};
    return model()->index(row, col, rootIndex());
}

QRect CellGrid::visualRect(const QModelIndex& index) const {
    QRect rect = QTableWidget::visualRect(index);
    if (rect.isNull())
        return rect;
    // Subtracting the position of row 0 cancels the scrolling: with 20-pixel rows scrolled by 100,
    // row 1 is at -80 and row 0 at -100, which puts row 1 at 20.
    if (index.row() < m_fixedRows)
        rect.moveTop(rowViewportPosition(index.row()) - rowViewportPosition(0));
    if (index.column() < m_fixedColumns)
        rect.moveLeft(columnViewportPosition(index.column()) - columnViewportPosition(0));
    return rect;
}

void CellGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || IsFixed(index.row(), index.column()))
        return;
    QTableWidget::scrollTo(index, hint);
    // The base sees the cell in view even when it lies under a fixed band.
    QScrollBar* vertical = verticalScrollBar();
    // Scrolls back one step at a time until the row's top clears the fixed rows. The test against
    // the minimum ends the loop when there is nothing left to scroll back.
    while (rowViewportPosition(index.row()) < FixedRowsHeight() &&
           vertical->value() > vertical->minimum())
        vertical->setValue(vertical->value() - 1);
    QScrollBar* horizontal = horizontalScrollBar();
    while (columnViewportPosition(index.column()) < FixedColsWidth() &&
           horizontal->value() > horizontal->minimum())
        horizontal->setValue(horizontal->value() - 1);
}

void CellGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    PinFixedCells();
}

void CellGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    // A grid without fixed cells comes through here on each scroll and still adds no bands.
    if (m_pinned.empty()) {
        using Band = PinnedCellsView::Band;
        if (m_fixedRows > 0)
            m_pinned.push_back(new PinnedCellsView(*this, Band::Top));
        if (m_fixedColumns > 0)
            m_pinned.push_back(new PinnedCellsView(*this, Band::Left));
        if (m_fixedRows > 0 && m_fixedColumns > 0)
            m_pinned.push_back(new PinnedCellsView(*this, Band::Corner));
        for (PinnedCellsView* band : m_pinned)
            band->show();
    }
    PinFixedCells();
}

// The extents are summed afresh from the headers on each call, so the bands get the present sizes
// after a resize.
void CellGrid::PinFixedCells() {
    for (PinnedCellsView* band : m_pinned)
        band->Follow(FixedRowsHeight(), FixedColsWidth());
}
