// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table page: cell texts, colours and the double-click rules.
#include "GuiTestSupport.h"

#include "WarningTemplate.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"

#include <QComboBox>
#include <QPushButton>
#include <utility>

namespace {
// Drives the channel table inside a started window. Most tests write channel settings straight
// into the document, refresh the grid with FillGrid, or one row with ShowChannelRow, and compare
// cell texts and colours. Others send double-clicks and keys to a grid, then read back the
// document's flags, the channel number kept for the editor and the dialogs ModalSeam recorded. Row
// 0 holds the headings, so grid row n shows channel n. The table exists twice, with and without
// the Power column, and a test has to read the same grid that it filled.
class ChannelPageTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    ChannelPage& Page() { return View().Sheet()->ChannelTab(); }
    // Channel numbers start at 1 and the array at 0, so Channel(1) is m_channel[0]. Nothing checks
    // the range: n must be at least 1.
    ChannelSettings& Channel(int n) { return Doc().m_channel[n - 1]; }
    QString Text(CellGrid& grid, int row, int col) { return grid.item(row, col)->text(); }
    unsigned long Colour(CellGrid& grid, int row, int col) { return grid.CellBackColor(row, col); }
    // Sets the model in the document and in the box from the same index, so the two agree, and
    // shows the grid with the Power column itself instead of relying on the page to switch to it.
    void UseModel(int model) {
        Doc().m_model = ModelAt(model);
        ModelBox()->setCurrentIndex(model);
        Page().ModelGrid().show();
    }
};

// rxOpt and group are plain integers cast to their enums in the test, so the table can also hold a
// value such as 7, for which an empty white cell is expected.
struct OptionCase {
    int rxOpt;
    double ctcss;
    int dcs;
    int group;
    const char* text;
    unsigned long colour; // 0x00BBGGRR
};
// Each row sets the tone, the code and the group, but only the one that rxOpt selects may show:
// {2, 67.0, 754, 2} must give "754" with no trace of 67.0. Tones are padded to five characters ("
// 69.3") and codes to three digits ("023"). Tones come in two colours, and neighbours may differ:
// 159.8 has 0xFFCCFF, 162.2 has 0xCCFFFF.
const OptionCase kOptionCases[] = {
    {0, 67.0, 23, 2, "NO", 0xFFFFFF},     {1, 159.8, 23, 2, "159.8", 0xFFCCFF},
    {1, 162.2, 23, 2, "162.2", 0xCCFFFF}, {1, 69.3, 23, 2, " 69.3", 0xFFCCFF},
    {2, 67.0, 23, 2, "023", 0xFFFFCC},    {2, 67.0, 754, 2, "754", 0xFFFFCC},
    {3, 67.0, 23, 0, "Tone A", 0xFFDDDD}, {3, 67.0, 23, 1, "Tone B", 0xFFDDDD},
    {3, 67.0, 23, 2, "Both", 0xFFDDDD},   {7, 67.0, 23, 2, "", 0xFFFFFF},
};
} // namespace

TEST_F(ChannelPageTest, NewConfigurationShowsOnlyChannelNumbers) {
    CellGrid& grid = Page().GridWithPower();
    const QStringList headings{"CH",     "RX FREQ", "RX OPT", "TX FREQ",
                               "TX OPT", "SCAN",    "Width",  "Power"};
    // The loop runs over the grid's columns, so the heading list must be at least as long; a ninth
    // column would index past its end.
    for (int col = 0; col < grid.GetCols(); ++col)
        EXPECT_EQ(Text(grid, 0, col), headings[col]);
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(Text(grid, row, 0), QString::number(row));
        for (int col = 1; col < grid.GetCols(); ++col)
            EXPECT_TRUE(Text(grid, row, col).isEmpty()) << row << "," << col;
        EXPECT_EQ(Colour(grid, row, ChannelPage::ColRxOpt), 0xFFFFFFu);
        EXPECT_EQ(Colour(grid, row, ChannelPage::ColTxOpt), 0xFFFFFFu);
    }
    EXPECT_EQ(Page().GridWithoutPower().GetCols(), 7);
}

TEST_F(ChannelPageTest, OptionCellsByKind) {
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(c.text);
        // A receive frequency is enough to make the row count as filled; without one the option
        // cell would stay empty whatever the option is.
        Channel(1).m_rxFreq = 450.5;
        Channel(1).m_rxOpt = static_cast<Signalling>(c.rxOpt);
        Channel(1).m_rxCtcss = c.ctcss;
        Channel(1).m_rxDcs = c.dcs;
        Channel(1).m_toneGroup = static_cast<ToneGroup>(c.group);
        // The same row is refilled for each case, so text or colour left from the previous case
        // would show up as a failure.
        Page().FillGrid(Page().GridWithoutPower());
        EXPECT_EQ(Text(Page().GridWithoutPower(), 1, ChannelPage::ColRxOpt).toStdString(), c.text);
        EXPECT_EQ(Colour(Page().GridWithoutPower(), 1, ChannelPage::ColRxOpt), c.colour);
    }
}

TEST_F(ChannelPageTest, FilledChannelRow) {
    UseModel(3);
    // Starts from a value-initialised channel, so "NO", "OFF", "N" and "Low" below are what the
    // zero settings show.
    Channel(2) = {};
    Channel(2).m_rxFreq = 460.0125;
    Channel(2).m_txFreq = 465.5;
    Channel(2).m_txOpt = Signalling::Ctcss;
    Channel(2).m_txCtcss = 100.0;
    Page().FillGrid(Page().GridWithPower());
    const QStringList expected{"2", "460.0125", "NO", "465.5000", "100.0", "OFF", "N", "Low"};
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(Text(Page().GridWithPower(), 2, col), expected[col]);
    EXPECT_EQ(Colour(Page().GridWithPower(), 2, ChannelPage::ColTxOpt), 0xCCFFFFu);
}

TEST_F(ChannelPageTest, NoOptionIsWhiteAgainAfterAnotherOption) {
    Channel(1).m_rxFreq = 450.5;
    Channel(1).m_rxOpt = Signalling::Dcs;
    // Fills once with the code option so that the cell is coloured; the single-row refresh below
    // then has a colour to take away.
    Page().FillGrid(Page().GridWithoutPower());
    Channel(1).m_rxOpt = Signalling::None;
    Page().ShowChannelRow(1);
    EXPECT_EQ(Text(Page().GridWithoutPower(), 1, ChannelPage::ColRxOpt), "NO");
    EXPECT_EQ(Colour(Page().GridWithoutPower(), 1, ChannelPage::ColRxOpt), 0xFFFFFFu);
}

TEST_F(ChannelPageTest, ClearChannelRowEmptiesTheRowWhite) {
    Channel(5).m_rxFreq = 450.5;
    Channel(5).m_txOpt = Signalling::Dcs;
    Page().FillGrid(Page().GridWithoutPower());
    Page().ClearChannelRow(5);
    // Column 0 is left out because it keeps the channel number even when the row is cleared; that
    // is checked after the loop.
    for (int col = 1; col < 7; ++col) {
        EXPECT_TRUE(Text(Page().GridWithoutPower(), 5, col).isEmpty());
        EXPECT_EQ(Colour(Page().GridWithoutPower(), 5, col), 0xFFFFFFu);
    }
    EXPECT_EQ(Text(Page().GridWithoutPower(), 5, 0), "5");
}

struct FlipCase {
    int column;
    const char* before;
    const char* after;
};
const FlipCase kFlipCases[] = {
    {ChannelPage::ColScan, "OFF", "S"},
    {ChannelPage::ColWidth, "N", "S"},
    {ChannelPage::ColPower, "Low", "High"},
};

TEST_F(ChannelPageTest, DoubleClickFlipsFlagsOfAFilledChannel) {
    UseModel(2);
    Channel(4).m_rxFreq = 150.0;
    Page().FillGrid(Page().GridWithPower());
    // Two double-clicks per column bring each flag back to its start, which is why the scan flag
    // is 0 again after the loop.
    for (const FlipCase& c : kFlipCases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Text(Page().GridWithPower(), 4, c.column), c.before);
        DoubleClickCell(Page().GridWithPower(), 4, c.column);
        EXPECT_EQ(Text(Page().GridWithPower(), 4, c.column), c.after);
        DoubleClickCell(Page().GridWithPower(), 4, c.column);
        EXPECT_EQ(Text(Page().GridWithPower(), 4, c.column), c.before);
    }
    EXPECT_EQ(Channel(4).m_scan, 0);
    DoubleClickCell(Page().GridWithPower(), 4, ChannelPage::ColPower);
    EXPECT_EQ(Channel(4).m_powerHigh, 1);
    // Accepts either no dialog at all or "147" opened exactly once; a second "147" or another
    // dialog fails.
    EXPECT_TRUE(ModalSeam::Opened().isEmpty() || ModalSeam::Opened() == QStringList{"147"});
}

TEST_F(ChannelPageTest, DoubleClickOnFlagsOfAnEmptyChannelDoesNothing) {
    UseModel(2);
    for (const FlipCase& c : kFlipCases) {
        DoubleClickCell(Page().GridWithPower(), 7, c.column);
        EXPECT_TRUE(Text(Page().GridWithPower(), 7, c.column).isEmpty());
    }
    EXPECT_EQ(Channel(7).m_scan, 0);
    EXPECT_EQ(Channel(7).m_wide, 0);
    EXPECT_EQ(Channel(7).m_powerHigh, 0);
    EXPECT_EQ(View().Editing().m_currentChannel, 7); // SCAN still names the channel
}

TEST_F(ChannelPageTest, DoubleClickOnAFrequencyNamesTheChannelForTheEditor) {
    for (int col : {ChannelPage::ColRxFreq, ChannelPage::ColRxOpt, ChannelPage::ColTxFreq,
                    ChannelPage::ColTxOpt}) {
        // Gives each column a channel of its own, 10 for RX FREQ in column 1 up to 13 for TX OPT
        // in column 4, so a number left from the previous round cannot pass.
        const int channel = 9 + col;
        ModalSeam::Reset();
        DoubleClickCell(Page().GridWithoutPower(), channel, col);
        EXPECT_EQ(View().Editing().m_currentChannel, channel) << col;
        EXPECT_EQ(ModalSeam::Opened(), QStringList{"132"}) << col; // empty channels too
    }
}

// Enter and F2 open the editor of the current row's channel from any of its
// cells, flags included: the editor has their tick boxes.
TEST_F(ChannelPageTest, EnterAndF2OpenTheEditorOfTheCurrentChannel) {
    Channel(4).m_rxFreq = 450.5;
    Page().FillGrid(Page().GridWithoutPower());
    CellGrid& grid = Page().GridWithoutPower();
    const ChannelSettings before = Channel(4);
    grid.setFocus();
    // The list's element type is deduced from the first entry, so only that one spells out
    // std::pair. The int casts keep the second member an int instead of the column enum.
    for (auto [key, col] : {std::pair{Qt::Key_Return, int(ChannelPage::ColRxFreq)},
                            {Qt::Key_F2, int(ChannelPage::ColScan)},
                            {Qt::Key_Enter, int(ChannelPage::ColWidth)}}) {
        ModalSeam::Reset();
        grid.setCurrentCell(4, col);
        QTest::keyClick(&grid, key);
        EXPECT_EQ(View().Editing().m_currentChannel, 4) << col;
        EXPECT_EQ(ModalSeam::Opened(), QStringList{"132"}) << col;
    }
    EXPECT_EQ(Channel(4).m_scan, before.m_scan); // no flag flipped on the way
    EXPECT_EQ(Channel(4).m_wide, before.m_wide);
}

TEST_F(ChannelPageTest, DoubleClickOnTheFixedColumnActsOnNoCell) {
    Channel(2).m_rxFreq = 450.5;
    Page().FillGrid(Page().GridWithoutPower());
    // Makes the scan cell the last one acted on. If the click on column 0 fell back to that cell,
    // the flag would return to 0.
    DoubleClickCell(Page().GridWithoutPower(), 2, ChannelPage::ColScan);
    ASSERT_EQ(Channel(2).m_scan, 1);
    DoubleClickCell(Page().GridWithoutPower(), 2, ChannelPage::ColChannel);
    EXPECT_EQ(Channel(2).m_scan, 1);
}

TEST_F(ChannelPageTest, ScanWithTheModemOnAsksFirst) {
    Channel(6).m_rxFreq = 450.5;
    Doc().m_modem = 1;
    Page().FillGrid(Page().GridWithoutPower());

    // The answer must be registered before the double-click, which is what opens the question. No
    // leaves both the scan flag and the modem as they were.
    ModalSeam::SetNextHandler("134", [](QDialog& d) { ClickButton(d, WarningDlgId::No); });
    DoubleClickCell(Page().GridWithoutPower(), 6, ChannelPage::ColScan);
    EXPECT_EQ(ModalSeam::Opened().last(), "134");
    EXPECT_EQ(Channel(6).m_scan, 0);
    EXPECT_EQ(Doc().m_modem, 1);
    EXPECT_FALSE(View().Editing().m_requestRefused);
    EXPECT_EQ(Text(Page().GridWithoutPower(), 6, ChannelPage::ColScan), "OFF");

    ModalSeam::SetNextHandler("134", [](QDialog& d) { ClickButton(d, WarningDlgId::Yes); });
    DoubleClickCell(Page().GridWithoutPower(), 6, ChannelPage::ColScan);
    EXPECT_EQ(Channel(6).m_scan, 1);
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_EQ(Text(Page().GridWithoutPower(), 6, ChannelPage::ColScan), "S");

    // Switching scan off never asks.
    const auto opened = ModalSeam::Opened().size();
    // Turns the modem on again, so the only difference from the steps that asked is that scan now
    // goes from 1 to 0.
    Doc().m_modem = 1;
    DoubleClickCell(Page().GridWithoutPower(), 6, ChannelPage::ColScan);
    EXPECT_EQ(Channel(6).m_scan, 0);
    EXPECT_EQ(ModalSeam::Opened().size(), opened);
}
