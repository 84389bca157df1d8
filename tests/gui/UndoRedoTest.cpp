// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the Edit menu and its keys, across each kind of
// change the window makes: the model list, an option page's box and tick,
// the modem page, a flag flipped in the channel grid, the channel editor.
// After each step every page, grid and the model list show the document.
#include "GuiTestSupport.h"

#include "ChannelEditorTemplate.h"
#include "Commands.h"
#include "FormViewTemplate.h"
#include "ModemPageTemplate.h"
#include "SampleDocuments.h"
#include "SystemPageTemplate.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "editors/ChannelPage.h"
#include "editors/ModemPage.h"
#include "editors/SystemGpsPage.h"
#include "model/ConfigFileBytes.h"
#include "ui/SheetPage.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
class UndoRedoTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A WQ640 configuration with channels 1 and 3 in use, opened as a user does.
        Document doc = NewDocument(3);
        // The indexes count from 0, so these are channels 1 and 3, at 450.0125 and 452.0125 MHz.
        // The tests below expect the second value back after an undo.
        for (int i : {0, 2})
            Program(doc, i, 450.0125 + i, 450.0125 + i, ChannelStep::Khz6_25);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a file
        // that was not written.
        ASSERT_TRUE(doc.OnSaveDocument(m_path));
        Start({QString::fromStdString(m_path)});
        // Keyboard shortcuts reach only the active window, and the tests press Ctrl+Z and Ctrl+Y.
        ASSERT_TRUE(ActivateAndWait(Frame()));
    }

    // Brings the page to the front first, as a mouse click needs a visible control, and returns it
    // so that the control can be fetched in the same expression.
    SheetPage& ShowPage(SheetPage* page) {
        View().Sheet()->setCurrentWidget(page);
        return *page;
    }
    CellGrid& Grid() { return View().Sheet()->ChannelTab().ModelGrid(); }
    // Rows are channel numbers: row 3 shows channel 3, which is m_channel[2] in the document.
    QString Cell(int row, int col) { return Grid().item(row, col)->text(); }
    QString UndoText() { return Frame().Action(Cmd::EditUndo)->text(); }
    QString RedoText() { return Frame().Action(Cmd::EditRedo)->text(); }
    // Static, so that a dialog handler without captures can call it too. Events posted by the
    // click are handled before it returns.
    static void Click(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Types into an option page's box and leaves it, as a user does.
    static void Enter(SheetPage& page, int box, const QString& text) {
        QLineEdit* edit = page.Control<QLineEdit>(box);
        Click(edit);
        TypeOver(edit, text);
        // Tab takes the focus out of the box, which ends its editing; until then the text is only
        // typed.
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Must stay above m_path, whose initializer uses it: members are initialized in the order they
    // are declared.
    ScratchDir m_dir;
    std::string m_path = m_dir.File("site3.dat");
};

// One change as the user makes it, the step it names, and what the window
// shows of it.
struct ChangeCase {
    const char* step;
    std::function<void(UndoRedoTest&)> make;
};
} // namespace

TEST_F(UndoRedoTest, EachKindOfChangeIsUndoneAndRedoneByName) {
    // With nothing to undo, the menu text carries no step name and the action is disabled.
    EXPECT_EQ(UndoText(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(Frame().Action(Cmd::EditUndo)->isEnabled());
    // The state to which undoing all the steps must lead back, byte for byte.
    const std::vector<uint8_t> opened = ConfigFileBytes(Doc());

    struct Step {
        // Must be the exact text the window puts after "Undo" and "Redo", as the menu texts are
        // compared with it.
        const char* name;
        std::function<void()> make;
        std::function<void(bool done)> shown; // what the window shows, done or undone
    };
    // The order counts: each change is made on top of those before it, and the history is undone
    // from the back of this list.
    const std::vector<Step> steps = {
        {"Scan of channel 1", [&] { DoubleClickCell(Grid(), 1, ChannelPage::ColScan); },
         [&](bool done) { EXPECT_EQ(Cell(1, ChannelPage::ColScan), done ? "S" : "OFF"); }},
        {"Scan speed time",
         [&] { Enter(ShowPage(View().Sheet()->SystemGpsTab()), SystemPageId::ScanSpeed, "250"); },
         [&](bool done) {
             EXPECT_EQ(View()
                           .Sheet()
                           ->SystemGpsTab()
                           ->Control<QLineEdit>(SystemPageId::ScanSpeed)
                           ->text()
                           .trimmed(),
                       done ? "250" : "100");
         }},
        {"GPS",
         [&] {
             Click(ShowPage(View().Sheet()->SystemGpsTab()).Control<QWidget>(SystemPageId::Gps));
         },
         [&](bool done) {
             EXPECT_EQ(View()
                           .Sheet()
                           ->SystemGpsTab()
                           ->Control<QAbstractButton>(SystemPageId::Gps)
                           ->isChecked(),
                       done);
         }},
        {"GMSK",
         [&] {
             // Set directly and before the click, so that the click on the box is the only input
             // of this step.
             View().Editing().m_modemCondition =
                 ModemCondition::Modem; // MODEM: the page's boxes are open
             Click(ShowPage(View().Sheet()->ModemTab()).Control<QWidget>(ModemPageId::Gmsk));
         },
         [&](bool done) {
             EXPECT_EQ(View()
                           .Sheet()
                           ->ModemTab()
                           ->Control<QAbstractButton>(ModemPageId::Gmsk)
                           ->isChecked(),
                       done);
         }},
        {"Model",
         [&] {
             ModelBox()->setFocus();
             QTest::keyClick(ModelBox(), Qt::Key_Up); // WQ640 to WQ610
             QApplication::processEvents();
         },
         [&](bool done) {
             EXPECT_EQ(ModelBox()->currentIndex(), done ? 2 : 3);
             EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text(),
                       done ? "VHF 148 - 174 Mhz" : "UHF 450 - 490 Mhz");
             // Channel 3's 452.0125 MHz lies outside 148 to 174, so its cell is empty under the
             // new model. Undoing must bring back the frequency as well as the model.
             EXPECT_EQ(Cell(3, ChannelPage::ColRxFreq), done ? "" : "452.0125");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::vector<uint8_t> before = ConfigFileBytes(Doc());
        step.make();
        QApplication::processEvents(); // the check after the user's input
        // Without a real change in the bytes, the undo checks further down would prove nothing, so
        // the test ends here.
        ASSERT_NE(ConfigFileBytes(Doc()), before);
        EXPECT_EQ(UndoText(), QString("&Undo %1\tCtrl+Z").arg(step.name));
        step.shown(true);
    }
    // Back to the file, newest step first, by menu and keys in turn.
    for (size_t i = steps.size(); i-- > 0;) {
        // The loop tests i before lowering it, so five steps run from 4 down to 0 and the unsigned
        // index never wraps inside the body.
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(UndoText(), QString("&Undo %1\tCtrl+Z").arg(steps[i].name));
        // Steps 3 and 1 are undone through the menu, 4, 2 and 0 by Ctrl+Z.
        if (i % 2)
            Frame().Action(Cmd::EditUndo)->trigger();
        else
            QTest::keyClick(&Frame(), Qt::Key_Z, Qt::ControlModifier);
        // The step just undone is the next to be redone, under the same name.
        EXPECT_EQ(RedoText(), QString("&Redo %1\tCtrl+Y").arg(steps[i].name));
        steps[i].shown(false);
    }
    EXPECT_EQ(ConfigFileBytes(Doc()), opened);
    // Undoing every change counts as unmodified again, without a save, and the title is that of
    // the file as opened.
    EXPECT_FALSE(Frame().Tracker().IsModified());
    EXPECT_EQ(Frame().windowTitle(), "site3.dat - WQ500/600/600E Data Radio PC Programmer");
    // Redo runs oldest step first, the opposite of the loop above. No new change may come in
    // between, as the steps to redo have to be still there.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(&Frame(), Qt::Key_Y, Qt::ControlModifier);
        step.shown(true);
    }
    EXPECT_TRUE(Frame().Tracker().IsModified());
    EXPECT_FALSE(Frame().Action(Cmd::EditRedo)->isEnabled());
    // The other redo key after one more undo.
    Frame().Action(Cmd::EditUndo)->trigger();
    QTest::keyClick(&Frame(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    steps.back().shown(true);
}

TEST_F(UndoRedoTest, ChannelEditorChangeIsOneNamedStep) {
    // Set before the double click, because the dialog is modal and has to be worked while it is
    // open. A failed ASSERT in here leaves only the handler; the frequency check after it then
    // stops the test.
    ModalSeam::SetNextHandler("132", [](QDialog& dialog) {
        ASSERT_TRUE(ActivateDialogAndWait(dialog));
        auto* rx = FindControl<QLineEdit>(dialog, ChannelDlgId::RxFreq);
        Click(rx);
        TypeOver(rx, "452.5");
        // Leaves the box before OK is clicked, so the typed frequency is entered first.
        QTest::keyClick(rx, Qt::Key_Tab);
        QApplication::processEvents();
        Click(FindControl<QPushButton>(dialog, DlgId::Ok));
    });
    DoubleClickCell(Grid(), 3, ChannelPage::ColRxFreq);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(Doc().m_channel[2].m_rxFreq, 452.5);
    // Opening the dialog, typing and OK together make one step, named after the field and the
    // channel.
    EXPECT_EQ(UndoText(), "&Undo RX frequency of channel 3\tCtrl+Z");
    Frame().Action(Cmd::EditUndo)->trigger();
    // The value from SetUp, 450.0125 + 2.
    EXPECT_DOUBLE_EQ(Doc().m_channel[2].m_rxFreq, 452.0125);
    EXPECT_EQ(Cell(3, ChannelPage::ColRxFreq), "452.0125");
}

TEST_F(UndoRedoTest, KeysInsideABoxUndoTheBoxsTypingFirst) {
    Click(ShowPage(View().Sheet()->SystemGpsTab())
              .Control<QWidget>(SystemPageId::Gps)); // a step to undo
    ASSERT_EQ(UndoText(), "&Undo GPS\tCtrl+Z");
    QLineEdit* box = View().Sheet()->SystemGpsTab()->Control<QLineEdit>(SystemPageId::ScanSpeed);
    const QString before = box->text();
    Click(box);
    // Puts the cursor at the end with nothing selected, so that the "7" is added to the text and
    // does not replace it.
    box->end(false);
    QTest::keyClicks(box, "7");
    ASSERT_NE(box->text(), before);
    // The key goes to the box, which takes back its own typing. The document's GPS step must
    // survive, as the flag and the menu text below show.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), before);
    EXPECT_EQ(Doc().m_gps, 1);
    EXPECT_EQ(UndoText(), "&Undo GPS\tCtrl+Z");
}

TEST_F(UndoRedoTest, OpenAndNewStartANewHistorySaveKeepsIt) {
    DoubleClickCell(Grid(), 1, ChannelPage::ColScan);
    Frame().Action(Cmd::FileSave)->trigger();
    // Saving clears the modified mark but leaves the step there to undo.
    EXPECT_TRUE(Frame().Action(Cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(Frame().Tracker().IsModified());
    // Undo past the save differs from the file.
    Frame().Action(Cmd::EditUndo)->trigger();
    EXPECT_TRUE(Frame().Tracker().IsModified());
    // The document is modified again after the undo, so New asks about it; the answer has to be
    // ready before the action runs.
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_FALSE(Frame().Action(Cmd::EditUndo)->isEnabled());
    // The step undone above could still be redone before New, so this shows that the redo side is
    // emptied as well.
    EXPECT_FALSE(Frame().Action(Cmd::EditRedo)->isEnabled());
    EXPECT_EQ(UndoText(), "&Undo\tCtrl+Z");
}
