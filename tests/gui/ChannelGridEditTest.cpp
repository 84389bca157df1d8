// SPDX-License-Identifier: GPL-3.0-or-later
// The channel grid as a working surface: rows selected by click, Shift+click,
// Ctrl+click and Shift+arrows; Cut, Copy, Paste, Delete, Insert Empty
// Channel, Remove Channel, Move Up, Move Down and Sort by RX Frequency from
// the Edit menu, the grid's context menu and their keys, each one named undo
// step; the clipboard as CSV text both ways; a paste that does not fit
// changes nothing; the edit boxes keep their own Ctrl+C and Del.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "SystemPageTemplate.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "editors/ChannelPage.h"
#include "editors/SystemGpsPage.h"
#include "model/ConfigFileBytes.h"

#include <QClipboard>
#include <QMimeData>

namespace {
// Works the channel grid with mouse, keys and menu actions, and judges the result by the cells
// shown, the document's bytes, the Undo text and any message box. SetUp writes a small document to
// disk and starts the program on it, so a test begins with an unmodified file and six filled
// channels above ten empty ones. Commands act on the selected rows or the current row, so a test
// selects before it triggers. Tests that write to the document directly must call
// ShowRestoredDocument before they use the grid.
class ChannelGridEditTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A saved WQ640 whose channel n (1..6) receives on 450 + n MHz.
        Document doc = NewDocument(3);
        // Distinct frequencies make a channel recognisable wherever it moves: 453.0000 is the one
        // that began in row 3. The empty channels from 7 on leave room for inserting and pasting.
        for (int n = 1; n <= 6; ++n) {
            ChannelSettings& ch = doc.m_channel[n - 1];
            ch.m_rxFreq = ch.m_txFreq = 450.0 + n;
            ch.m_step = ChannelStep::Khz6_25;
            ch.m_wide = 1;
        }
        ASSERT_TRUE(doc.OnSaveDocument(m_scratch.File("site.dat")));
        Start({QString::fromStdString(m_scratch.File("site.dat"))});
        // Keys and focus need an active window, so a failure here stops the test before it can
        // mislead.
        ASSERT_TRUE(ActivateAndWait(Frame()));
        Grid().setFocus(Qt::MouseFocusReason);
    }

    CellGrid& Grid() { return View().Sheet()->ChannelTab().ModelGrid(); }
    // The user clicks a row's RX FREQ cell, with keys held.
    void ClickRow(int row, Qt::KeyboardModifiers keys = {}) {
        // The click goes to the viewport, the child widget that receives a Qt item view's mouse
        // events.
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, keys,
                          CellCentre(Grid(), row, ChannelPage::ColRxFreq));
    }
    std::vector<int> Selected() { return Grid().SelectedRows(); }
    // The RX FREQ cells of the first rows, as the grid shows them.
    QStringList RxCells(int rows) {
        // Gives row 1 as the first entry, so list position 0 is channel 1. An empty channel gives
        // an empty string.
        QStringList cells;
        for (int row = 1; row <= rows; ++row)
            cells << Grid().item(row, ChannelPage::ColRxFreq)->text().trimmed();
        return cells;
    }
    void Command(int id) {
        Frame().Action(id)->trigger();
        QApplication::processEvents(); // the check after the user's input
    }
    QString UndoText() { return Frame().Action(Cmd::EditUndo)->text(); }

    static const std::vector<MessageBoxSeam::Shown>& Boxes() {
        return MessageBoxSeam::ShownBoxes();
    }

    ScratchDir m_scratch;
};
} // namespace

TEST_F(ChannelGridEditTest, RowsAreSelectedByClickShiftClickCtrlClickAndShiftArrows) {
    ClickRow(2);
    EXPECT_EQ((std::vector<int>{2}), Selected());
    ClickRow(4, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Selected());
    ClickRow(6, Qt::ControlModifier);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 6}), Selected());
    // A plain click drops the earlier selection and becomes the fixed end from which the two
    // Shift+Down presses extend to row 3.
    ClickRow(1);
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Selected());
    // Seen: every data cell of a selected row is drawn selected.
    for (int col = ChannelPage::ColRxFreq; col < Grid().GetCols(); ++col)
        EXPECT_TRUE(Grid().item(2, col)->isSelected()) << col;
    EXPECT_FALSE(Grid().item(4, ChannelPage::ColRxFreq)->isSelected());
}

TEST_F(ChannelGridEditTest, EachCommandIsOneNamedStepThatUndoTakesBack) {
    // The expected cells reach to channel 7, one past the filled ones, because Insert pushes
    // 456.0000 into it.
    struct Case {
        std::vector<int> rows; // selected; the first is the current row
        int command;
        const char* step;
        QStringList cells; // RX FREQ of channels 1..7 afterwards
    };
    // Delete and Cut empty rows where they stand, and the rows may lie apart, as 2 and 5 do.
    // Insert and Remove shift everything below. Moving rows 2 and 3 down takes 454.0000 from row 4
    // to row 2, above the pair.
    const Case cases[] = {
        {{4},
         Cmd::EditMoveUp,
         "Move channel 4 up",
         {"451.0000", "452.0000", "454.0000", "453.0000", "455.0000", "456.0000", ""}},
        {{2, 3},
         Cmd::EditMoveDown,
         "Move 2 channels down",
         {"451.0000", "454.0000", "452.0000", "453.0000", "455.0000", "456.0000", ""}},
        {{2, 5},
         Cmd::EditDelete,
         "Delete 2 channels",
         {"451.0000", "", "453.0000", "454.0000", "", "456.0000", ""}},
        {{3},
         Cmd::EditCut,
         "Cut 1 channel",
         {"451.0000", "452.0000", "", "454.0000", "455.0000", "456.0000", ""}},
        {{2},
         Cmd::EditInsertChannel,
         "Insert empty channel 2",
         {"451.0000", "", "452.0000", "453.0000", "454.0000", "455.0000", "456.0000"}},
        {{2},
         Cmd::EditRemoveChannel,
         "Remove channel 2",
         {"451.0000", "453.0000", "454.0000", "455.0000", "456.0000", "", ""}},
    };
    // Taken once for the whole loop: undo restores the document after each case, so every case
    // begins from these bytes.
    const std::vector<uint8_t> opened = ConfigFileBytes(Doc());
    const QStringList openedCells = RxCells(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Grid().SelectRows(c.rows);
        Command(c.command);
        EXPECT_EQ(c.cells, RxCells(7));
        EXPECT_EQ(QString("&Undo ") + c.step + "\tCtrl+Z", UndoText());
        EXPECT_TRUE(Frame().Tracker().IsModified());
        Command(Cmd::EditUndo);
        // Compares the whole configuration and not just frequencies, so a setting that undo failed
        // to bring back would be caught.
        EXPECT_EQ(opened, ConfigFileBytes(Doc()));
        EXPECT_EQ(openedCells, RxCells(7));
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ChannelGridEditTest, TheKeysWorkInTheGridAndTheSelectionFollowsAMove) {
    ClickRow(3);
    ClickRow(4, Qt::ShiftModifier);
    // Rows 3 and 4 move to 2 and 3 and stay selected. Ctrl+Down can then take the same pair back,
    // and Delete empties those two channels without a new click.
    QTest::keyClick(&Grid(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(QStringList({"451.0000", "453.0000", "454.0000", "452.0000"}), RxCells(4));
    EXPECT_EQ((std::vector<int>{2, 3}), Selected());
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(QStringList({"451.0000", "452.0000", "453.0000", "454.0000"}), RxCells(4));
    QTest::keyClick(&Grid(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(QStringList({"451.0000", "452.0000", "", ""}), RxCells(4));
    EXPECT_EQ("&Undo Delete 2 channels\tCtrl+Z", UndoText());
}

TEST_F(ChannelGridEditTest, SortPutsTheEmptyChannelsLast) {
    // Clears channel 2 in the middle of the list; sorted by its plain value of 0 it would come
    // first instead of last.
    Doc().m_channel[1] = ChannelSettings{};
    // Channel 5 keeps TX 455.0, so its move to the top shows that RX alone decides the order.
    Doc().m_channel[4].m_rxFreq = 450.5;
    // The two changes bypassed the grid, which has to be refreshed from the document before the
    // command runs.
    View().ShowRestoredDocument();
    Command(Cmd::EditSortByRx);
    EXPECT_EQ(QStringList({"450.5000", "451.0000", "453.0000", "454.0000", "456.0000", "", ""}),
              RxCells(7));
    EXPECT_EQ("&Undo Sort by RX frequency\tCtrl+Z", UndoText());
}

TEST_F(ChannelGridEditTest, TheContextMenuOffersTheGridCommands) {
    const QList<QAction*> actions = Grid().actions();
    QStringList texts;
    for (QAction* action : actions)
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(QStringList({"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Delete\tDel",
                           "&Insert Empty Channel", "Re&move Channel", "Move &Up\tCtrl+Up",
                           "Move Do&wn\tCtrl+Down", "&Sort by RX Frequency"}),
              texts);
    // With this policy Qt builds the context menu from the widget's own actions, so the list
    // checked above is the menu the user gets.
    EXPECT_EQ(Qt::ActionsContextMenu, Grid().contextMenuPolicy());
}

TEST_F(ChannelGridEditTest, CopyGivesCsvTextAndPasteFillsFromTheCurrentRow) {
    ClickRow(2);
    ClickRow(3, Qt::ShiftModifier);
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat("text/csv"));
    const QString csv = QString::fromUtf8(data->data("text/csv"));
    EXPECT_EQ(csv, data->text());
    EXPECT_TRUE(csv.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"));
    // Location is the channel number and Frequency is in MHz with six decimals. Duplex is empty
    // and the offset zero because RX and TX are equal.
    EXPECT_TRUE(csv.contains("\r\n2,,452.000000,,0.000000,"));
    EXPECT_TRUE(csv.contains("\r\n3,,453.000000,,0.000000,"));

    // The copied rows say 2 and 3 in their Location column, but they land in 9 and 10: the current
    // row decides the target.
    ClickRow(9);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ("452.0000", Grid().item(9, ChannelPage::ColRxFreq)->text().trimmed());
    EXPECT_EQ("453.0000", Grid().item(10, ChannelPage::ColRxFreq)->text().trimmed());
    EXPECT_DOUBLE_EQ(453.0, Doc().m_channel[9].m_rxFreq);
    EXPECT_EQ("&Undo Paste 2 channels\tCtrl+Z", UndoText());

    // Rows from a spreadsheet, without their header.
    QApplication::clipboard()->setText("1,Yard,460.0125,,,,,,,,,,NFM\n");
    ClickRow(16);
    Command(Cmd::EditPaste);
    EXPECT_DOUBLE_EQ(460.0125, Doc().m_channel[15].m_rxFreq);
    EXPECT_EQ(0, Doc().m_channel[15].m_wide);
    EXPECT_EQ("&Undo Paste 1 channel\tCtrl+Z", UndoText());
}

TEST_F(ChannelGridEditTest, APasteThatDoesNotFitIsRefusedWithItsReasonsAndChangesNothing) {
    QApplication::clipboard()->setText("Location,Frequency,Mode\n"
                                       "1,455.0,FM\n"
                                       "2,121.5,AM\n"
                                       "3,456.0,FM\n");
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    const QStringList cells = RxCells(16);
    // Starting at 15, the three rows would need channels 15, 16 and 17, and the last of these does
    // not exist.
    ClickRow(15);
    Command(Cmd::EditPaste);
    EXPECT_EQ(before, ConfigFileBytes(Doc()));
    EXPECT_EQ(cells, RxCells(16));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Cannot paste", Boxes()[0].text);
    EXPECT_NE(std::string::npos, Boxes()[0].detail.find("line 3: Frequency 121.500000 MHz"));
    EXPECT_NE(std::string::npos,
              Boxes()[0].detail.find("line 4: channel 17 does not exist: the radio has 16"));
    // A refused paste must not mark the file as changed either.
    EXPECT_FALSE(Frame().Tracker().IsModified());
}

TEST_F(ChannelGridEditTest, InsertIsRefusedWhileChannel16IsFilled) {
    // Inserting shifts channels down by one, which would push this one off the end, so the command
    // refuses.
    Doc().m_channel[15].m_rxFreq = Doc().m_channel[15].m_txFreq = 460.0;
    View().ShowRestoredDocument();
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    ClickRow(2);
    Command(Cmd::EditInsertChannel);
    EXPECT_EQ(before, ConfigFileBytes(Doc()));
    ASSERT_EQ(1u, Boxes().size());
    // A find result of 0 means that the text begins with these words.
    EXPECT_EQ(0u, Boxes()[0].text.find("Channel 16 is not empty"));
}

TEST_F(ChannelGridEditTest, TheEditBoxesKeepTheirOwnKeys) {
    ClickRow(2);
    // A marker: if Ctrl+C did not reach the box, this text or the grid's CSV would be found
    // instead.
    QApplication::clipboard()->setText("untouched");
    SystemGpsPage* page = View().Sheet()->SystemGpsTab();
    View().Sheet()->setCurrentWidget(page);
    auto* box = page->Control<QLineEdit>(SystemPageId::TxTimeOut);
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    const QString boxText = box->text();
    ASSERT_FALSE(boxText.isEmpty());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(boxText, QApplication::clipboard()->text());
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    QTest::keyClick(box, Qt::Key_Delete);
    // Ctrl+Up would move channel 2 if it reached the grid, where that row is still selected.
    QTest::keyClick(box, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(box->text().isEmpty()); // the box's own Del
    QApplication::clipboard()->setText("70");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ("70", box->text()); // and its own Ctrl+V
    // The box still has the focus, so its new text has not been stored, and none of the keys has
    // changed a channel.
    EXPECT_EQ(before, ConfigFileBytes(Doc()));
    EXPECT_DOUBLE_EQ(452.0, Doc().m_channel[1].m_rxFreq);
}
