// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Channel List: the rows to choose from, a refused row greyed
// with its reason, each ticked row with its channel, OK only while the ticked
// rows can be imported together, only the ticked rows imported, one undo
// step "CSV import"; the stock channel lists in the dialog; a list that
// cannot be used answered with a message that changes nothing.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "editors/ChannelPage.h"
#include "model/ConfigFileBytes.h"

#include <QLabel>
#include <QListWidget>

namespace {
// Runs the channel list import through its menu action, with the dialogs answered by seams instead
// of a user. A test first queues the path the file dialog will return, then a handler for the row
// dialog that reads the rows, changes ticks and presses a button, and only then triggers the
// action. Whatever the handler copies out is checked afterwards, together with the document, the
// message boxes and the undo tracker. The fixture starts the window on a file saved just before,
// so title, modified mark and file bytes have a known state to be compared with.
const char* const kTitleEnd = " - WQ500/600/600E Data Radio PC Programmer";

// Helpers that offer a list queue an answer for one coming import, so they are called before the
// action is triggered. Lists and the opened document share one scratch directory, which lives as
// long as the fixture.
class ImportChannelsTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A saved WQ610 (VHF) configuration with channel 1 in use.
        Document doc = NewDocument(2);
        // Channel 1 holds a frequency that the imports replace: 160.0 becomes 150.0125 with
        // kMixedList, and the undo test needs the cell to differ before and after.
        doc.m_channel[0].m_rxFreq = doc.m_channel[0].m_txFreq = 160.0;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its file.
        ASSERT_TRUE(doc.OnSaveDocument(m_scratch.File("site.dat")));
        Start({QString::fromStdString(m_scratch.File("site.dat"))});
    }

    // The next import reads this list from a file of that name.
    void OfferList(const std::string& text, const std::string& name = "list.csv") {
        // The file must exist under this name before the import runs. The name matters too,
        // because a refusal quotes it, as in "Cannot import names.csv".
        WriteText(m_scratch.File(name), text);
        FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File(name)));
    }
    void OfferStockList(const std::string& name) {
        // The import reads a copy in the scratch directory, under the stock list's own name.
        OfferList(ReadText(TestDataFile("chirp-csv/" + name)), name);
    }
    // File > Import Channel List, the row dialog answered by body.
    void Import(const std::function<void(QDialog&, QListWidget&)>& body) {
        // The handler holds body by reference, so it has to run before Import returns. The trigger
        // below opens the dialog and comes back when it has been answered.
        ModalSeam::SetNextHandler("CsvRows", [&body](QDialog& dialog) {
            auto* rows = dialog.findChild<QListWidget*>("Rows");
            // A failed assertion here leaves only the handler; Import and the calling test carry
            // on.
            ASSERT_NE(nullptr, rows);
            body(dialog, *rows);
        });
        Frame().Action(Cmd::FileImportChannels)->trigger();
        QApplication::processEvents(); // the check after the user's input
    }
    static QString Summary(QDialog& dialog) { return dialog.findChild<QLabel*>("Summary")->text(); }
    static QAbstractButton* Ok(QDialog& dialog) { return dialog.findChild<QAbstractButton*>("Ok"); }
    static bool Ticked(QListWidget& rows, int i) {
        return rows.item(i)->checkState() == Qt::Checked;
    }
    // Tests read row text, summary and OK straight after this call, so the dialog has to bring
    // them up to date before setCheckState returns. Nothing here turns the event loop in between.
    static void Tick(QListWidget& rows, int i, bool on) {
        rows.item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The argument is the channel number, counted from 1, while m_channel counts from 0: RxCell(1)
    // shows m_channel[0].
    QString RxCell(int channel) {
        return View()
            .Sheet()
            ->ChannelTab()
            .ModelGrid()
            .item(channel, ChannelPage::ColRxFreq)
            ->text();
    }

    ScratchDir m_scratch;
};

const std::string kMixedList = "Location,Name,Frequency,Mode,Power\r\n"
                               "1,Yard,150.0125,NFM,5W\r\n"
                               "2,Tower,121.5,AM,50W\r\n"
                               "3,Gate,151.0,FM,1W\r\n"
                               "4,Dock,152.0,FM,1W\r\n";

TEST_F(ImportChannelsTest, OnlyTheTickedRowsThatFitAreImported) {
    OfferList(kMixedList);
    QStringList texts;
    std::vector<bool> enabled;
    std::vector<bool> ticked;
    QString summary;
    Import([&](QDialog& dialog, QListWidget& rows) {
        for (int i = 0; i < rows.count(); ++i) {
            // Flags and ticks are taken before the handler changes anything, so they show how the
            // dialog opens: a row that fits is already ticked, and Tower is neither enabled nor
            // ticked.
            enabled.push_back(rows.item(i)->flags() & Qt::ItemIsEnabled);
            ticked.push_back(Ticked(rows, i));
        }
        Tick(rows, 2, false); // Gate stays out
        // Read after Gate is unticked, so its text has lost the "->  channel 3" part.
        for (int i = 0; i < rows.count(); ++i)
            texts << rows.item(i)->text();
        summary = Summary(dialog);
        Ok(dialog)->click();
    });
    EXPECT_EQ((std::vector<bool>{true, false, true, true}), enabled);
    EXPECT_EQ((std::vector<bool>{true, false, true, true}), ticked);
    ASSERT_EQ(4, texts.size());
    EXPECT_EQ("line 2  Location 1  Yard  150.0125  ->  channel 1", texts[0]);
    // Only the start of the refusal is compared. The cell appears as written, 121.5, while the
    // reason gives it with six decimals.
    EXPECT_TRUE(texts[1].startsWith("line 3  Location 2  Tower  121.5  -  Frequency 121.500000 "))
        << texts[1].toStdString();
    EXPECT_EQ("line 4  Location 3  Gate  151.0", texts[2]);
    EXPECT_EQ("line 5  Location 4  Dock  152.0  ->  channel 4", texts[3]);
    EXPECT_EQ("2 channels will be filled.", summary);
    EXPECT_DOUBLE_EQ(150.0125, Doc().m_channel[0].m_rxFreq);
    EXPECT_EQ(1, Doc().m_channel[0].m_powerHigh);
    // Channel 2 (refused) and channel 3 (unticked) stay empty, and Dock still goes to channel 4.
    // The rows keep their Location and do not close up over the gap.
    EXPECT_EQ(0.0, Doc().m_channel[1].m_rxFreq);
    EXPECT_EQ(0.0, Doc().m_channel[2].m_rxFreq);
    EXPECT_DOUBLE_EQ(152.0, Doc().m_channel[3].m_rxFreq);
    EXPECT_EQ("150.0125", RxCell(1));
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"2 channels filled"});
    EXPECT_EQ("CSV import", Frame().Tracker().UndoName());
}

TEST_F(ImportChannelsTest, CancelOfEitherDialogImportsNothing) {
    // The bytes a save would write stand for the whole document, so a change in any saved field
    // shows up.
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    FileDialogSeam::SetNextAnswer(QString()); // Cancel in the open dialog
    Frame().Action(Cmd::FileImportChannels)->trigger();
    // Proves that the command did ask for a file, so the missing row dialog below is the result of
    // the cancel.
    EXPECT_EQ(1, FileDialogSeam::AskedCount());
    EXPECT_FALSE(ModalSeam::Opened().contains("CsvRows"));
    OfferList(kMixedList);
    Import([](QDialog& dialog, QListWidget&) {
        dialog.findChild<QAbstractButton*>("Cancel")->click();
    });
    EXPECT_TRUE(ModalSeam::Opened().contains("CsvRows"));
    EXPECT_EQ(before, ConfigFileBytes(Doc()));
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
    EXPECT_FALSE(Frame().Tracker().CanUndo());
    EXPECT_FALSE(Frame().Tracker().IsModified());
}

// Rows that fit on their own but not together: OK waits until they are untied.
TEST_F(ImportChannelsTest, ATickThatCannotJoinTheOthersIsShownAndKeepsOkShut) {
    // Both rows want channel 2. Each is valid alone, so the dialog opens with the earlier one
    // ticked and the later one enabled but not ticked.
    OfferList("Location,Name,Frequency\r\n"
              "2,Hut,150.5\r\n"
              "2,Shed,151.5\r\n");
    Import([](QDialog& dialog, QListWidget& rows) {
        EXPECT_TRUE(Ticked(rows, 0));
        EXPECT_FALSE(Ticked(rows, 1)); // the channel is taken by the row before
        EXPECT_TRUE(Ok(dialog)->isEnabled());
        // With both ticked, only the later row is counted as the obstacle, hence "1 of the ticked
        // rows" and not 2.
        Tick(rows, 1, true);
        EXPECT_EQ("line 3  Location 2  Shed  151.5  -  not with the other ticked rows: channel 2 "
                  "is given twice (also on line 2)",
                  rows.item(1)->text());
        EXPECT_EQ("1 of the ticked rows cannot be imported with the others: untick it.",
                  Summary(dialog));
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        // Freeing channel 2 by unticking the other row turns row 1 from refused to accepted, so a
        // tick can change the text of rows other than its own.
        Tick(rows, 0, false);
        EXPECT_EQ("line 3  Location 2  Shed  151.5  ->  channel 2", rows.item(1)->text());
        EXPECT_EQ("1 channel will be filled.", Summary(dialog));
        // click() does nothing on a disabled button, so the handler stops here if OK is still
        // shut.
        ASSERT_TRUE(Ok(dialog)->isEnabled());
        Ok(dialog)->click();
    });
    // 151.5 is Shed's frequency; Hut, with 150.5, was unticked.
    EXPECT_DOUBLE_EQ(151.5, Doc().m_channel[1].m_rxFreq);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"1 channel filled"});
}

TEST_F(ImportChannelsTest, StockListsOfferTheRowsTheModelTakes) {
    struct Case {
        const char* file;
        int model;
        // The number of rows listed, of rows that can be ticked, and of rows ticked when the
        // dialog opens. With the FRS and GMRS list 52 can be ticked but only 16 are.
        int rows, enabled, ticked;
        const char* summary;
        const char* filled; // nullptr: OK stays shut
    } cases[] = {
        {"US_MURS_Channels.csv", 2, 5, 5, 5, "5 channels will be filled.", "5 channels filled"},
        // 52 rows numbered past 16: the first 16 by Location are ticked.
        {"US_FRS_and_GMRS_Channels.csv", 3, 52, 52, 16, "16 channels will be filled.",
         "16 channels filled"},
        // Numbered from 0, AM at 118 - 137 MHz: nothing a VHF data radio takes.
        {"US_Aviation_Frequencies.csv", 2, 42, 0, 0, "Tick the rows to import.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The cases share one window. The first runs on the model SetUp opened, the second
        // switches to 3 and the third back to 2.
        if (Doc().m_model != ModelAt(c.model))
            ChooseModel(c.model);
        // Shown messages add up until reset, so without this the second case would also see "5
        // channels filled". It follows ChooseModel, so only boxes from the import count.
        MessageBoxSeam::Reset();
        OfferStockList(c.file);
        int enabled = 0;
        int ticked = 0;
        int rows = 0;
        QString summary;
        bool okOpen = false;
        Import([&](QDialog& dialog, QListWidget& list) {
            rows = list.count();
            for (int i = 0; i < list.count(); ++i) {
                enabled += (list.item(i)->flags() & Qt::ItemIsEnabled) ? 1 : 0;
                ticked += Ticked(list, i) ? 1 : 0;
            }
            summary = Summary(dialog);
            okOpen = Ok(dialog)->isEnabled();
            if (okOpen)
                Ok(dialog)->click();
        });
        EXPECT_EQ(c.rows, rows);
        EXPECT_EQ(c.enabled, enabled);
        EXPECT_EQ(c.ticked, ticked);
        EXPECT_EQ(c.summary, summary);
        // A null filled sets two expectations: OK is disabled, and no message box appears at all.
        EXPECT_EQ(c.filled != nullptr, okOpen);
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  c.filled ? std::vector<std::string>{c.filled} : std::vector<std::string>{});
    }
}

TEST_F(ImportChannelsTest, PastTheSixteenthTheLastByLocationIsRefusedUntilAnotherGoes) {
    ChooseModel(3); // WQ640, UHF
    OfferStockList("US_FRS_and_GMRS_Channels.csv");
    Import([](QDialog& dialog, QListWidget& rows) {
        Tick(rows, 16, true); // FRS 17, a 17th channel
        EXPECT_TRUE(rows.item(16)->text().endsWith(
            "not with the other ticked rows: more than 16 channels: the radio has 16"))
            << rows.item(16)->text().toStdString();
        EXPECT_FALSE(Ok(dialog)->isEnabled());
        Tick(rows, 0, false); // FRS 1 goes: FRS 2 .. FRS 17 fill 1 .. 16
        EXPECT_TRUE(rows.item(16)->text().endsWith("->  channel 16"));
        Ok(dialog)->click();
    });
    // Rows of this list are packed in order instead of keeping their Location. With the first row
    // gone each later one moves down a channel, so the second row lands in m_channel[0] and row 16
    // in m_channel[15].
    EXPECT_DOUBLE_EQ(462.5875, Doc().m_channel[0].m_rxFreq);
    EXPECT_DOUBLE_EQ(462.6, Doc().m_channel[15].m_rxFreq);
}

TEST_F(ImportChannelsTest, AListThatCannotBeUsedIsAnsweredAndChangesNothing) {
    // The first two cases fail while the file is being read, the others while its text is being
    // parsed. The huge file has 1048577 bytes, one more than the limit named in its message.
    struct Case {
        const char* name;
        std::string text; // empty: no such file
        const char* message;
        const char* detail; // nullptr: the system's reason
    } cases[] = {
        {"gone.csv", "", "Cannot Open File!", nullptr},
        {"huge.csv", std::string(1024 * 1024 + 1, '#'), "Cannot Open File!",
         "larger than a channel list (at most 1048576 bytes)"},
        {"names.csv", "Name,Frequency\r\nYard,150.0\r\n", "Cannot import names.csv",
         "line 1: the header has no Location column"},
        {"quote.csv", "Location,Frequency\r\n1,\"150.0\r\n", "Cannot import quote.csv",
         "line 2: a quoted cell is never closed"},
        {"header.csv", "Location,Name,Frequency\r\n# nothing yet\r\n", "Cannot import header.csv",
         "the list has no channel rows, only its header"},
    };
    // Taken once before the loop, so a change made by one case would still be noticed in the next.
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxSeam::Reset();
        if (c.text.empty())
            FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File(c.name)));
        else
            OfferList(c.text, c.name);
        // Triggered directly and not through Import, because no row dialog may open and a handler
        // queued for it would stay unused.
        Frame().Action(Cmd::FileImportChannels)->trigger();
        QApplication::processEvents();
        const std::vector<MessageBoxSeam::Shown>& shown = MessageBoxSeam::ShownBoxes();
        // Must be fatal, since shown[0] is read next.
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.message, shown[0].text);
        // The system's wording differs between platforms, so for the missing file it is enough
        // that a reason is given.
        if (c.detail)
            EXPECT_EQ(c.detail, shown[0].detail);
        else
            EXPECT_FALSE(shown[0].detail.empty());
        EXPECT_FALSE(ModalSeam::Opened().contains("CsvRows"));
        EXPECT_EQ(before, ConfigFileBytes(Doc()));
        EXPECT_FALSE(Frame().Tracker().CanUndo());
    }
}

TEST_F(ImportChannelsTest, UndoAndRedoOfTheImportFollowTheFileAndTheMark) {
    const std::vector<uint8_t> opened = ConfigFileBytes(Doc());
    const QString openedCell = RxCell(1);
    EXPECT_EQ(QString("site.dat") + kTitleEnd, Frame().windowTitle());
    OfferStockList("US_MURS_Channels.csv");
    Import([](QDialog& dialog, QListWidget&) { Ok(dialog)->click(); });
    const std::vector<uint8_t> imported = ConfigFileBytes(Doc());
    // Without a real change the comparisons after undo and redo would pass even if neither did
    // anything.
    ASSERT_NE(opened, imported);
    EXPECT_EQ(QString("site.dat*") + kTitleEnd, Frame().windowTitle());
    EXPECT_EQ("&Undo CSV import\tCtrl+Z", Frame().Action(Cmd::EditUndo)->text());
    const QString importedCell = RxCell(1);
    ASSERT_NE(openedCell, importedCell);

    Frame().Action(Cmd::EditUndo)->trigger();
    // One undo brings back the opened bytes and also clears the modified mark, because the
    // document again equals the saved file.
    EXPECT_EQ(opened, ConfigFileBytes(Doc()));
    EXPECT_FALSE(Frame().Tracker().IsModified());
    EXPECT_EQ(QString("site.dat") + kTitleEnd, Frame().windowTitle());
    EXPECT_EQ(openedCell, RxCell(1));
    EXPECT_EQ("&Redo CSV import\tCtrl+Y", Frame().Action(Cmd::EditRedo)->text());
    // Nothing is left to undo, so all five channels went in as a single step.
    EXPECT_FALSE(Frame().Action(Cmd::EditUndo)->isEnabled());

    ASSERT_TRUE(ActivateAndWait(Frame())); // back from the row dialog
    // Redo goes through its shortcut here, which Qt delivers only to an active window; hence the
    // activation above.
    QTest::keyClick(&Frame(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(imported, ConfigFileBytes(Doc()));
    EXPECT_TRUE(Frame().Tracker().IsModified());
    EXPECT_EQ(QString("site.dat*") + kTitleEnd, Frame().windowTitle());
    EXPECT_EQ(importedCell, RxCell(1));
    EXPECT_EQ("&Undo CSV import\tCtrl+Z", Frame().Action(Cmd::EditUndo)->text());
}
} // namespace
