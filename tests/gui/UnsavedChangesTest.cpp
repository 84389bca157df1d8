// SPDX-License-Identifier: GPL-3.0-or-later
// The modified mark and the question before unsaved changes are thrown
// away: the title, "Save changes to NAME?" on New, Open, a recent file and
// closing with each answer, and a Save that fails keeping the command from
// going on.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "SystemPageTemplate.h"
#include "TestSupport.h"
#include "app/DocumentTracker.h"
#include "app/RecentFiles.h"
#include "editors/SystemGpsPage.h"
#include "model/ConfigFileBytes.h"

#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The fixed tail of every expected title. The tests put the file name in front of it, with a "*"
// between the two when the document is modified, as in "Untitled*" followed by this text.
constexpr const char* kTitleEnd = " - WQ500/600/600E Data Radio PC Programmer";

// The entry of the recent-file list at the end of the File menu, or nullptr.
QAction* RecentEntry(MainWindow& frame, int index) {
    // The menu is never really opened. Emitting its signal stands in for that, so entries that are
    // filled in when the menu is about to show are there before the search.
    QMenu* menu = frame.findChild<QMenu*>("file_menu");
    emit menu->aboutToShow();
    // An entry is known by its object name, the command number as text, so its wording and its
    // place in the menu do not matter. Index 0 looks for the number Cmd::RecentFileFirst itself.
    for (QAction* action : menu->actions())
        if (action->objectName() == QString::number(Cmd::RecentFileFirst + index))
            return action;
    return nullptr;
}

// SetUp leaves an unmodified untitled document in an active window and a second file on disk. A
// test then changes the document by key, by mouse or straight through Doc(), triggers a command,
// and reads the outcome from the title, the tracker and what the message and file seams recorded.
// Answers are handed to the seams before the command, because the boxes come up while it runs.
class UnsavedChangesTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        // Another configuration on disk, for Open and the recent-file list.
        ASSERT_TRUE(NewDocument(4).OnSaveDocument(m_otherPath));
        Start();
        // The recent-file command triggers entry 0 and its check expects this file behind it.
        RecentFiles::Add(Q(m_otherPath));
        // Qt gives keyboard focus only to widgets of the active window, and the tests that type or
        // move the focus depend on it.
        ASSERT_TRUE(ActivateAndWait(Frame()));
    }

    // The user picks the next model with the keyboard.
    void ChangeModelByKey() {
        ModelBox()->setFocus();
        QTest::keyClick(ModelBox(), Qt::Key_Down);
        // Work posted by the key press runs here, before the caller reads the title.
        QApplication::processEvents();
    }
    std::string Title() { return Frame().windowTitle().toStdString(); }
    // Static and public, so that the captureless lambdas in kCommands can use it too.
    static QString Q(const std::string& path) { return QString::fromStdString(path); }

    // Declared before the two paths: members are initialised in the order of declaration, and both
    // paths are built from this folder.
    ScratchDir m_dir;
    std::string m_otherPath = m_dir.File("other.dat");
    std::string m_savedPath = m_dir.File("saved.dat");
};

// A command that may throw the changes away, and whether it went on.
struct PromptCommand {
    const char* name;
    // Plain function pointers, so the lambdas in the table cannot capture anything and get the
    // fixture and the window as arguments.
    void (*run)(UnsavedChangesTest&, MainWindow&);
    // Judges by the state of the window afterwards, not by a return value. It has to be false
    // before the command runs, or a cancelled command would seem to have gone on.
    bool (*wentOn)(MainWindow&);
};

// The other file is told by its model alone. The untitled document must therefore have a different
// one.
bool OtherFileOpen(MainWindow& frame) {
    return frame.GetDocument().m_model == Model::WQ610E;
}

// The check for New looks for a first channel at 0.0. It means something only because the tests
// set that frequency to 150.0125 before they run the command.
const PromptCommand kCommands[] = {
    {"New", [](UnsavedChangesTest&, MainWindow& f) { f.Action(Cmd::FileNew)->trigger(); },
     [](MainWindow& f) { return f.GetDocument().m_channel[0].m_rxFreq == 0.0; }},
    {"Open",
     [](UnsavedChangesTest& t, MainWindow& f) {
         // When the changes are saved first, two file answers are waiting: the save path given by
         // the test, then this one. They are used up in that order, as the save dialog comes
         // before the open dialog.
         FileDialogSeam::SetNextAnswer(UnsavedChangesTest::Q(t.m_otherPath));
         f.Action(Cmd::FileOpen)->trigger();
     },
     OtherFileOpen},
    {"RecentFile", [](UnsavedChangesTest&, MainWindow& f) { RecentEntry(f, 0)->trigger(); },
     OtherFileOpen},
    {"Close", [](UnsavedChangesTest&, MainWindow& f) { f.close(); },
     [](MainWindow& f) { return !f.isVisible(); }},
};

// Points into kCommands, which lives as long as the program, so cases can be copied freely.
struct PromptCase {
    const PromptCommand* command;
    MsgAnswer answer;
};

// GoogleTest prints a parameter through this operator. The New command answered with Save prints
// as "NewSave".
std::ostream& operator<<(std::ostream& os, const PromptCase& c) {
    // Indexed by the numeric value of the answer, so the order has to follow the enumerators of
    // MsgAnswer. A different order would only mislabel the cases, not fail them.
    const char* answers[] = {"Ok", "Yes", "No", "Save", "Discard", "Cancel"};
    return os << c.command->name << answers[static_cast<int>(c.answer)];
}

std::vector<PromptCase> AllPromptCases() {
    std::vector<PromptCase> cases;
    // By reference, since the address of the element is kept. The address of a loop copy would
    // dangle.
    for (const PromptCommand& command : kCommands)
        for (MsgAnswer answer : {MsgAnswer::Save, MsgAnswer::Discard, MsgAnswer::Cancel})
            cases.push_back({&command, answer});
    // Four commands with three answers each give twelve cases.
    return cases;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SaveChangesPromptTest : public UnsavedChangesTest,
                              public ::testing::WithParamInterface<PromptCase> {};
} // namespace

TEST_F(UnsavedChangesTest, TitleShowsTheFileAndTheMark) {
    EXPECT_EQ(Title(), std::string("Untitled") + kTitleEnd);
    ChangeModelByKey();
    EXPECT_EQ(Title(), std::string("Untitled*") + kTitleEnd);

    // The name is given without an extension; the title checked next shows that saving adds
    // ".dat".
    FileDialogSeam::SetNextAnswer(Q(m_dir.File("wq640-site3")));
    Frame().Action(Cmd::FileSave)->trigger();
    EXPECT_EQ(Title(), std::string("wq640-site3.dat") + kTitleEnd);

    ChangeModelByKey();
    EXPECT_EQ(Title(), std::string("wq640-site3.dat*") + kTitleEnd);
    // Save goes to the document's file without a dialog.
    Frame().Action(Cmd::FileSave)->trigger();
    // Still the one dialog of the first save. The count is taken before Open, which asks for a
    // file again.
    EXPECT_EQ(FileDialogSeam::AskedCount(), 1);
    EXPECT_EQ(Title(), std::string("wq640-site3.dat") + kTitleEnd);
    EXPECT_EQ(ReadBytes(m_dir.File("wq640-site3.dat")), ConfigFileBytes(Doc()));

    FileDialogSeam::SetNextAnswer(Q(m_otherPath));
    Frame().Action(Cmd::FileOpen)->trigger();
    EXPECT_EQ(Title(), std::string("other.dat") + kTitleEnd);
    // The second save cleared the mark, so Open had nothing to ask about.
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
}

TEST_F(UnsavedChangesTest, LookingAtThePagesChangesNothing) {
    QTabBar* tabs = View().Sheet()->tabBar();
    // Counting down ends on tab 0, so a sheet that starts there still gets a real change of page
    // to it.
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QApplication::processEvents();
    }
    // Asks for a check outright, so the result does not hang on whether one has already run.
    Frame().Tracker().CheckForChange();
    EXPECT_FALSE(Frame().Tracker().IsModified());
    EXPECT_FALSE(Frame().Action(Cmd::EditUndo)->isEnabled());
}

TEST_F(UnsavedChangesTest, SameValueOrAChangeTakenBackIsNoChange) {
    SheetPage& page = *View().Sheet()->SystemGpsTab();
    // The page has to be the current one for its controls to be visible and take clicks and focus.
    View().Sheet()->setCurrentWidget(&page);
    QLineEdit* scanSpeed = page.Control<QLineEdit>(SystemPageId::ScanSpeed);
    const QString before = scanSpeed->text();
    // A box left with the value it had.
    QTest::mouseClick(scanSpeed, Qt::LeftButton);
    // The typed text lacks any padding the box showed, so the texts may differ while the value is
    // the same.
    TypeOver(scanSpeed, before.trimmed());
    // Moving the focus away ends the edit in the box; until then the typed text is still being
    // edited.
    page.Control<QWidget>(SystemPageId::TxToneGen)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(Frame().Tracker().IsModified());
    // A tick given and taken back.
    QAbstractButton* gps = page.Control<QAbstractButton>(SystemPageId::Gps);
    QTest::mouseClick(gps, Qt::LeftButton);
    QApplication::processEvents();
    // Fatal on purpose: if the first click set no mark, its absence after the second click would
    // prove nothing.
    ASSERT_TRUE(Frame().Tracker().IsModified());
    EXPECT_EQ(Title(), std::string("Untitled*") + kTitleEnd);
    QTest::mouseClick(gps, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Frame().Tracker().IsModified());
    EXPECT_EQ(Title(), std::string("Untitled") + kTitleEnd);
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
}

TEST_P(SaveChangesPromptTest, AnswerDecidesWhetherTheCommandGoesOn) {
    const PromptCase& c = GetParam();
    Doc().m_channel[0].m_rxFreq = 150.0125; // not yet seen by any check
    // Taken before the command runs, because New and the opening commands replace the document and
    // its changes would be gone.
    const std::vector<uint8_t> changed = ConfigFileBytes(Doc());
    MessageBoxSeam::SetNextAnswer(c.answer);
    if (c.answer == MsgAnswer::Save)
        FileDialogSeam::SetNextAnswer(Q(m_savedPath)); // the untitled document asks where
    c.command->run(*this, Frame());

    // Must be fatal, as front() on an empty list is undefined.
    ASSERT_FALSE(MessageBoxSeam::ShownTexts().empty());
    EXPECT_EQ(MessageBoxSeam::ShownTexts().front(), "Save changes to Untitled?");
    EXPECT_EQ(MessageBoxSeam::ShownBoxes().front().buttons, MsgButtons::SaveDiscardCancel);
    // One comparison covers all three answers: Save and Discard let the command go on, Cancel does
    // not.
    EXPECT_EQ(c.command->wentOn(Frame()), c.answer != MsgAnswer::Cancel);
    if (c.answer == MsgAnswer::Save) {
        EXPECT_EQ(ReadBytes(m_savedPath), changed);
    } else {
        // Neither Discard nor Cancel may leave a file behind.
        EXPECT_FALSE(QFileInfo::exists(Q(m_savedPath)));
    }
    // Only after Cancel is the changed document sure to be still in the window, so only then are
    // its bytes, mark and title compared.
    if (c.answer == MsgAnswer::Cancel) {
        EXPECT_EQ(ConfigFileBytes(Doc()), changed);
        EXPECT_TRUE(Frame().Tracker().IsModified());
        EXPECT_EQ(Title(), std::string("Untitled*") + kTitleEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, SaveChangesPromptTest, ::testing::ValuesIn(AllPromptCases()),
                         PrintedParamName());

TEST_F(UnsavedChangesTest, FailedSaveKeepsTheCommandFromGoingOn) {
    Doc().m_channel[0].m_rxFreq = 150.0125;
    // A read-only file to save to; with rights that ignore the mode, a file
    // in a folder that does not exist fails the same way.
    std::string target = m_dir.File("locked.dat");
    WriteBytes(target, {1, 2, 3});
    chmod(target.c_str(), 0444);
    if (access(target.c_str(), W_OK) == 0)
        target = m_dir.File("missing/locked.dat");
    // One window serves all the commands: each is stopped by the failed save and leaves the
    // document untitled and modified, just as the next one needs it.
    for (const PromptCommand& command : kCommands) {
        SCOPED_TRACE(command.name);
        // Drops the boxes and answers of the round before, so the exact comparison below sees this
        // command's two boxes only.
        MessageBoxSeam::Reset();
        FileDialogSeam::Reset();
        MessageBoxSeam::SetNextAnswer(MsgAnswer::Save);
        FileDialogSeam::SetNextAnswer(Q(target));
        command.run(*this, Frame());
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  (std::vector<std::string>{"Save changes to Untitled?", "Cannot Save File!"}));
        EXPECT_FALSE(command.wentOn(Frame()));
        EXPECT_TRUE(Frame().Tracker().IsModified());
    }
}

TEST_F(UnsavedChangesTest, SavingToTheDocumentsFileNamesItInThePrompt) {
    FileDialogSeam::SetNextAnswer(Q(m_savedPath));
    Frame().Action(Cmd::FileSaveAs)->trigger();
    ChangeModelByKey();
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Save);
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Save changes to saved.dat?"});
    EXPECT_EQ(FileDialogSeam::AskedCount(), 1); // only the Save As
    // Read back into a separate document, since New has already replaced the one in the window.
    // The model found is the one the key press picked.
    Document saved;
    ASSERT_TRUE(saved.OnOpenDocument(m_savedPath));
    EXPECT_EQ(saved.m_model, Model::WQ610);
}
