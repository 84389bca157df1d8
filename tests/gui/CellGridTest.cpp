// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's fixed rows and columns stay in view when it is scrolled: they are
// drawn where they stood, clicks on them reach them, and a data cell brought
// into view is not left under them.
#include "ui/CellGrid.h"
#include "GuiTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The EEPROM map's shape (a heading row and a label column) in a window too
// small for it, every cell with its own text.
class CellGridScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int row = 0; row < m_grid.GetRows(); ++row) {
            for (int col = 0; col < m_grid.GetCols(); ++col) {
                m_grid.SetText(row, col, QString("%1.%2").arg(row).arg(col));
            }
        }
        m_grid.resize(260, 180);
        m_grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_grid));
        ASSERT_GT(m_grid.verticalScrollBar()->maximum(), 0);
        ASSERT_GT(m_grid.horizontalScrollBar()->maximum(), 0);
    }

    // What the grid shows in a rectangle of its viewport.
    QImage Shown(const QRect& inViewport) {
        QApplication::processEvents();
        return m_grid.grab(inViewport.translated(m_grid.viewport()->pos())).toImage();
    }
    QRect HeadingRow() const { return {0, 0, m_grid.viewport()->width(), m_grid.rowHeight(0)}; }
    QRect LabelColumn() const { return {0, 0, m_grid.columnWidth(0), m_grid.viewport()->height()}; }
    static void ScrollToEnd(QScrollBar* bar) { bar->setValue(bar->maximum()); }

    CellGrid m_grid{GridSpec{29, 17, 1, 1}};
};

TEST_F(CellGridScrollTest, HeadingRowStaysWhenScrolledDown) {
    const QImage before = Shown(HeadingRow());
    ScrollToEnd(m_grid.verticalScrollBar());
    EXPECT_EQ(Shown(HeadingRow()), before);
    const QPoint inHeading(m_grid.columnViewportPosition(5) + 2, 2);
    EXPECT_EQ(m_grid.indexAt(inHeading).row(), 0);
    EXPECT_EQ(m_grid.indexAt(inHeading).column(), 5);
    EXPECT_EQ(m_grid.visualItemRect(m_grid.item(0, 5)).top(), 0);
}

TEST_F(CellGridScrollTest, LabelColumnStaysWhenScrolledRight) {
    const QImage before = Shown(LabelColumn());
    ScrollToEnd(m_grid.horizontalScrollBar());
    EXPECT_EQ(Shown(LabelColumn()), before);
    const QPoint inLabels(2, m_grid.rowViewportPosition(3) + 2);
    EXPECT_EQ(m_grid.indexAt(inLabels).row(), 3);
    EXPECT_EQ(m_grid.indexAt(inLabels).column(), 0);
}

TEST_F(CellGridScrollTest, ScrolledBothWaysTheHeadingsFollowTheDataCells) {
    ScrollToEnd(m_grid.verticalScrollBar());
    ScrollToEnd(m_grid.horizontalScrollBar());
    const int lastCol = static_cast<int>(m_grid.GetCols()) - 1;
    const int lastRow = static_cast<int>(m_grid.GetRows()) - 1;
    const QPoint heading(m_grid.columnViewportPosition(lastCol) + 2, 2);
    const QPoint label(2, m_grid.rowViewportPosition(lastRow) + 2);
    EXPECT_EQ(m_grid.indexAt(heading), m_grid.model()->index(0, lastCol));
    EXPECT_EQ(m_grid.indexAt(label), m_grid.model()->index(lastRow, 0));
    EXPECT_EQ(m_grid.indexAt(QPoint(2, 2)), m_grid.model()->index(0, 0));
    // The heading drawn over the scrolled cells is the last column's own.
    const QRect headingCell = m_grid.visualItemRect(m_grid.item(0, lastCol));
    const QRect dataCell = m_grid.visualItemRect(m_grid.item(lastRow, lastCol));
    EXPECT_EQ(headingCell.left(), dataCell.left());
    EXPECT_NE(Shown(headingCell), Shown(dataCell));
}

TEST_F(CellGridScrollTest, DoubleClickOnTheKeptHeadingPicksNoCell) {
    ScrollToEnd(m_grid.verticalScrollBar());
    m_grid.setCurrentCell(20, 3);
    QSignalSpy dblClicks(&m_grid, &CellGrid::DblClick);
    const QPoint inHeading(m_grid.columnViewportPosition(7) + 2, 2);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, inHeading);
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, inHeading);
    EXPECT_EQ(dblClicks.count(), 0);
    EXPECT_EQ(m_grid.CurrentRow(), 20);
    EXPECT_EQ(m_grid.CurrentColumn(), 3);
    EXPECT_GT(m_grid.verticalScrollBar()->value(), 0); // a click on a heading does not scroll
}

TEST_F(CellGridScrollTest, ArrowKeysBringTheFirstDataCellOutFromUnderTheHeadings) {
    ScrollToEnd(m_grid.verticalScrollBar());
    ScrollToEnd(m_grid.horizontalScrollBar());
    m_grid.setFocus();
    m_grid.setCurrentCell(2, 2);
    QTest::keyClick(&m_grid, Qt::Key_Up);
    QTest::keyClick(&m_grid, Qt::Key_Left);
    ASSERT_EQ(m_grid.currentRow(), 1);
    ASSERT_EQ(m_grid.currentColumn(), 1);
    EXPECT_GE(m_grid.rowViewportPosition(1), m_grid.rowHeight(0));
    EXPECT_GE(m_grid.columnViewportPosition(1), m_grid.columnWidth(0));
    EXPECT_EQ(m_grid.indexAt(CellCentre(m_grid, 1, 1)), m_grid.model()->index(1, 1));
}

// The keyboard reaches every data cell: the current cell is shown from the
// start, the arrow keys move it and stop at the headings, Enter and F2 ask
// for the cell's editor (where one listens) and Tab leaves the grid.
class CellGridKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&m_window);
        m_grid = new CellGrid(GridSpec{17, 8, 1, 1}, &m_window);
        m_next = new QPushButton("next", &m_window);
        layout->addWidget(m_grid);
        layout->addWidget(m_next);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_grid->setFocus();
    }

    QWidget m_window;
    CellGrid* m_grid = nullptr;
    QPushButton* m_next = nullptr;
};

TEST_F(CellGridKeysTest, TheFirstDataCellIsCurrentAndStaysMarkedWithoutTheFocus) {
    EXPECT_EQ(m_grid->currentRow(), 1);
    EXPECT_EQ(m_grid->currentColumn(), 1);
    EXPECT_TRUE(m_grid->item(1, 1)->isSelected());
    const QPalette& colours = m_grid->palette();
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight),
              colours.color(QPalette::Active, QPalette::Highlight));
}

struct KeyWalk {
    std::vector<Qt::Key> keys;
    int row, col; // where the current cell ends
};
const KeyWalk kWalks[] = {
    {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, 3, 2},
    {{Qt::Key_Up, Qt::Key_Left}, 1, 1}, // the headings are never current
    {{Qt::Key_Home}, 1, 1},
    {{Qt::Key_End}, 1, 7},
    {{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down}, 16, 1},
    {{Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageUp}, 1, 1},
};

TEST_F(CellGridKeysTest, ArrowKeysMoveTheCurrentCellOverTheDataCells) {
    for (const KeyWalk& walk : kWalks) {
        m_grid->setCurrentCell(1, 1);
        for (Qt::Key key : walk.keys)
            QTest::keyClick(m_grid, key);
        EXPECT_EQ(m_grid->currentRow(), walk.row) << walk.keys.size();
        EXPECT_EQ(m_grid->currentColumn(), walk.col) << walk.keys.size();
        EXPECT_EQ(m_grid->CurrentRow(), walk.row);
        EXPECT_EQ(m_grid->CurrentColumn(), walk.col);
        EXPECT_TRUE(m_grid->currentItem()->isSelected());
    }
}

TEST_F(CellGridKeysTest, EnterAndF2AskForTheCurrentCellsEditor) {
    QSignalSpy opened(m_grid, &CellGrid::OpenKeyPressed);
    QTest::keyClick(m_grid, Qt::Key_Down);
    QTest::keyClick(m_grid, Qt::Key_Right);
    // A cell written or coloured since does not change where the user is.
    m_grid->SetText(16, 7, "x");
    m_grid->SetCellBackColor(16, 7, 0xFFCCFF);
    EXPECT_EQ(m_grid->currentRow(), 2);
    EXPECT_EQ(m_grid->currentColumn(), 2);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
        QTest::keyClick(m_grid, key);
        EXPECT_EQ(m_grid->CurrentRow(), 2);
        EXPECT_EQ(m_grid->CurrentColumn(), 2);
    }
    EXPECT_EQ(opened.count(), 3);
}

TEST_F(CellGridKeysTest, TabLeavesTheGridAndBacktabComesBack) {
    QTest::keyClick(m_grid, Qt::Key_Tab);
    EXPECT_TRUE(m_next->hasFocus());
    QTest::keyClick(m_next, Qt::Key_Backtab);
    EXPECT_TRUE(m_grid->hasFocus());
    EXPECT_EQ(m_grid->currentRow(), 1);
}

} // namespace
