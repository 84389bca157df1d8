// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's fixed rows and columns stay in view when it is scrolled: they are
// drawn where they stood, clicks on them reach them, and a data cell brought
// into view is not left under them.
#include "GuiTestSupport.h"
#include "ui/CMSFlexGrid.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The EEPROM map's shape (a heading row and a label column) in a window too
// small for it, every cell with its own text.
class FlexGridScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int row = 0; row < m_grid.GetRows(); ++row) {
            for (int col = 0; col < m_grid.GetCols(); ++col) {
                m_grid.SetRow(row);
                m_grid.SetCol(col);
                m_grid.SetText(QString("%1.%2").arg(row).arg(col));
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

    CMSFlexGrid m_grid{GridSpec{29, 17, 1, 1}};
};

TEST_F(FlexGridScrollTest, HeadingRowStaysWhenScrolledDown) {
    const QImage before = Shown(HeadingRow());
    ScrollToEnd(m_grid.verticalScrollBar());
    EXPECT_EQ(Shown(HeadingRow()), before);
    const QPoint inHeading(m_grid.columnViewportPosition(5) + 2, 2);
    EXPECT_EQ(m_grid.indexAt(inHeading).row(), 0);
    EXPECT_EQ(m_grid.indexAt(inHeading).column(), 5);
    EXPECT_EQ(m_grid.visualItemRect(m_grid.item(0, 5)).top(), 0);
}

TEST_F(FlexGridScrollTest, LabelColumnStaysWhenScrolledRight) {
    const QImage before = Shown(LabelColumn());
    ScrollToEnd(m_grid.horizontalScrollBar());
    EXPECT_EQ(Shown(LabelColumn()), before);
    const QPoint inLabels(2, m_grid.rowViewportPosition(3) + 2);
    EXPECT_EQ(m_grid.indexAt(inLabels).row(), 3);
    EXPECT_EQ(m_grid.indexAt(inLabels).column(), 0);
}

TEST_F(FlexGridScrollTest, ScrolledBothWaysTheHeadingsFollowTheDataCells) {
    ScrollToEnd(m_grid.verticalScrollBar());
    ScrollToEnd(m_grid.horizontalScrollBar());
    const int lastCol = m_grid.GetCols() - 1;
    const int lastRow = m_grid.GetRows() - 1;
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

TEST_F(FlexGridScrollTest, DoubleClickOnTheKeptHeadingPicksNoCell) {
    ScrollToEnd(m_grid.verticalScrollBar());
    m_grid.SetRow(20);
    m_grid.SetCol(3);
    QSignalSpy dblClicks(&m_grid, &CMSFlexGrid::DblClick);
    const QPoint inHeading(m_grid.columnViewportPosition(7) + 2, 2);
    QTest::mouseClick(m_grid.viewport(), Qt::LeftButton, {}, inHeading);
    QTest::mouseDClick(m_grid.viewport(), Qt::LeftButton, {}, inHeading);
    EXPECT_EQ(dblClicks.count(), 0);
    EXPECT_EQ(m_grid.GetRow(), 20);
    EXPECT_EQ(m_grid.GetCol(), 3);
    EXPECT_GT(m_grid.verticalScrollBar()->value(), 0); // a click on a heading does not scroll
}

TEST_F(FlexGridScrollTest, ArrowKeysBringTheFirstDataCellOutFromUnderTheHeadings) {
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

} // namespace
