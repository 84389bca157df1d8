// SPDX-License-Identifier: GPL-3.0-or-later
// The four-entry recent-file list at the end of the File menu: fed by every
// Open and Save As, newest first; a file that is gone is refused with
// "Cannot Open File!" and dropped.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"

#include <QMenu>

namespace {
// Drives the File menu's Open and Save As with prepared dialog answers and reads the recent
// entries back from the menu. SetUp() starts the window and saves one file for each of six models,
// wq0.dat to wq5.dat, which the tests then open by model number. RecentItems() emits the menu's
// aboutToShow signal before reading, so tests call it ahead of Entry() when they want to trigger
// an entry.
class RecentFilesTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
        // Saved through separate documents rather than the window, so the recent list is still
        // empty when a test begins.
        for (int model = 0; model < 6; ++model)
            ASSERT_TRUE(NewDocument(model).OnSaveDocument(File(model)));
    }
    std::string File(int model) { return m_dir.File("wq" + std::to_string(model) + ".dat"); }
    void Open(int model) {
        // The answer must be in place before the trigger, which asks for the file name.
        FileDialogSeam::SetNextAnswer(QString::fromStdString(File(model)));
        Frame().Action(Cmd::FileOpen)->trigger();
    }
    // The File menu's items after Exit, as "id=text".
    QStringList RecentItems() {
        QMenu* menu = Frame().findChild<QMenu*>("file_menu");
        emit menu->aboutToShow();
        QStringList items;
        bool afterExit = false;
        for (QAction* action : menu->actions()) {
            if (afterExit && !action->isSeparator())
                items << action->objectName() + "=" + action->text();
            // Updated after the check above, so Exit itself is not collected.
            afterExit = afterExit || action == Frame().Action(Cmd::AppExit);
        }
        return items;
    }
    QAction* Entry(int index) {
        QMenu* menu = Frame().findChild<QMenu*>("file_menu");
        for (QAction* action : menu->actions())
            if (action->objectName() == QString::number(Cmd::RecentFileFirst + index))
                return action;
        return nullptr;
    }

    ScratchDir m_dir;
};
} // namespace

TEST_F(RecentFilesTest, OpenAndSaveAsPutTheirFileFirstFourAtMost) {
    EXPECT_TRUE(RecentItems().isEmpty());
    Open(0);
    Open(1);
    Open(0); // again: moves up, no second entry
    EXPECT_EQ(RecentItems(), (QStringList{"57616=&1 wq0.dat", "57617=&2 wq1.dat"}));
    Open(2);
    Open(3);
    FileDialogSeam::SetNextAnswer(QString::fromStdString(m_dir.File("copy.dat")));
    Frame().Action(Cmd::FileSaveAs)->trigger();
    // Before Save As the order was wq3, wq2, wq0, wq1; copy.dat goes first and pushes wq1 out.
    EXPECT_EQ(RecentItems(), (QStringList{"57616=&1 copy.dat", "57617=&2 wq3.dat",
                                          "57618=&3 wq2.dat", "57619=&4 wq0.dat"}));
    EXPECT_EQ(Entry(0)->statusTip().toStdString(), m_dir.File("copy.dat"));
}

TEST_F(RecentFilesTest, AnEntryOpensItsFile) {
    Open(4);
    Open(1);
    RecentItems();
    // Index 1 is wq4.dat, since wq1.dat was opened last.
    Entry(1)->trigger();
    EXPECT_EQ(Doc().m_model, Model::WQ610E);
    EXPECT_EQ(ModelBox()->currentIndex(), 4);
    EXPECT_EQ(RecentItems(), (QStringList{"57616=&1 wq4.dat", "57617=&2 wq1.dat"}));
}

TEST_F(RecentFilesTest, AFileThatIsGoneIsRefusedAndDropped) {
    Open(5);
    Open(2);
    // Deleted only after both opens, so its entry is already listed.
    ASSERT_EQ(std::remove(File(5).c_str()), 0);
    RecentItems();
    Entry(1)->trigger();
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Cannot Open File!"});
    // The refused open leaves the document from wq2.dat in place.
    EXPECT_EQ(Doc().m_model, Model::WQ610);
    EXPECT_EQ(RecentItems(), QStringList{"57616=&1 wq2.dat"});
}
