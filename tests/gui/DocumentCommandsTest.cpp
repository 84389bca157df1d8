// SPDX-License-Identifier: GPL-3.0-or-later
// Model change, New, Open and Save as the user gives them.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "FormViewTemplate.h"
#include "TestSupport.h"
#include "editors/ChannelPage.h"
#include "editors/EditingState.h"
#include "editors/OptionSheet.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>

#include <unistd.h>

namespace {
// Drives the menu commands and the model box against a started window, then compares three places
// that must agree: the document, the controls of the view and the channel grids. Dialogs are
// answered by queueing the answer first, because the command that opens them runs to its end
// inside trigger(). What the message boxes said is read back afterwards as one list in order,
// which proves both the questions asked and those not asked.
class DocumentCommandsTest : public GuiFixture {
protected:
    // The base fixture has to be set up before Start(), and each test then begins with the window
    // already open.
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    ChannelPage& Channels() { return View().Sheet()->ChannelTab(); }
    // Visibility is taken relative to the view, so the answer depends on whether the grid or a
    // parent below the view is hidden, not on the state of the window itself.
    bool Shown(CellGrid& grid) { return grid.isVisibleTo(&View()); }
    // The row is one more than the document's channel index: m_channel[2] is read from row 3. The
    // item is used unchecked, so the cell must have one.
    QString Cell(CellGrid& grid, int row, int col) { return grid.item(row, col)->text(); }
};

// What the window and the document must show once the entry with index model has been chosen;
// pllEntry is likewise an index, in the PLL box.
struct ModelCase {
    int model;
    const char* band;
    bool powerGrid;
    int pllEntry;
    uint8_t factory12;
};
// Entry 1 is left out because it is selected at the start, and choosing the selected model resets
// nothing. Each row differs from the one before, so every pass of the loop is a real change.
const ModelCase kModelCases[] = {
    {0, "VHF 148 - 174 Mhz", false, 0, 32}, {2, "VHF 148 - 174 Mhz", true, 0, 33},
    {3, "UHF 450 - 490 Mhz", true, 0, 32},  {4, "VHF 146 - 174 Mhz", true, 1, 32},
    {5, "UHF 450 - 490 Mhz", true, 1, 32},
};
} // namespace

TEST_F(DocumentCommandsTest, ModelChangeResetsToTheNewModel) {
    for (const ModelCase& c : kModelCases) {
        SCOPED_TRACE(c.model);
        // A frequency is planted in the document and drawn into the grid on each pass; without it
        // the checks for a cleared channel and an empty cell would prove nothing.
        Doc().m_channel[4].m_rxFreq = 150.0;
        Channels().FillGrid(Channels().ModelGrid());
        ChooseModel(c.model);
        EXPECT_EQ(Doc().m_model, ModelAt(c.model));
        EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text().toStdString(), c.band);
        EXPECT_EQ(Shown(Channels().GridWithPower()), c.powerGrid);
        // Both grids are checked so that exactly one of them is shown.
        EXPECT_EQ(Shown(Channels().GridWithoutPower()), !c.powerGrid);
        EXPECT_EQ(PllIcBox()->currentIndex(), c.pllEntry);
        EXPECT_EQ(Doc().m_factory[12], c.factory12);
        EXPECT_EQ(Doc().m_channel[4].m_rxFreq, 0.0);
        // The grid is asked for again because the change may have swapped it. From model 2 to 3 it
        // stays the one with power, so the planted text itself must have gone.
        EXPECT_TRUE(Cell(Channels().ModelGrid(), 5, ChannelPage::ColRxFreq).isEmpty());
    }
}

TEST_F(DocumentCommandsTest, ChoosingTheSelectedModelChangesNothing) {
    Doc().m_channel[0].m_rxFreq = 455.0;
    Doc().m_pllIc = PllIc::MB15E03SL;
    Doc().m_gps = 1;
    ChooseModel(1);
    EXPECT_EQ(Doc().m_channel[0].m_rxFreq, 455.0);
    EXPECT_EQ(Doc().m_gps, 1);
}

TEST_F(DocumentCommandsTest, NewKeepsTheModelAndClearsTheConfiguration) {
    // Model 2 is the one in the table whose factory byte 12 is 33 and not 32, so the check below
    // tells the kept model's values from another's.
    ChooseModel(2);
    Doc().m_channel[0].m_rxFreq = 150.0;
    Doc().m_channel[0].m_step = ChannelStep::Khz5;
    Doc().m_modem = 1;
    Channels().FillGrid(Channels().GridWithPower());
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard); // "Save changes to Untitled?"
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_EQ(Doc().m_model, Model::WQ610);
    EXPECT_EQ(ModelBox()->currentIndex(), 2);
    EXPECT_EQ(Doc().m_channel[0].m_rxFreq, 0.0);
    // The step survives New, although the frequency of the same channel is cleared.
    EXPECT_EQ(Doc().m_channel[0].m_step, ChannelStep::Khz5);
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_EQ(Doc().m_factory[12], 33);
    EXPECT_TRUE(Shown(Channels().GridWithPower()));
    EXPECT_TRUE(Cell(Channels().GridWithPower(), 1, ChannelPage::ColRxFreq).isEmpty());
}

TEST_F(DocumentCommandsTest, NewAfterAFileWithAnUnknownModelStartsFromWq540) {
    ScratchDir scratch;
    Document damaged;
    // A value that matches no entry of the model box; saving writes it without complaint.
    damaged.m_model = static_cast<Model>(9);
    ASSERT_TRUE(damaged.OnSaveDocument(scratch.File("damaged.dat")));
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("damaged.dat")));
    Frame().Action(Cmd::FileOpen)->trigger();
    // The rest means something only if the file really left the box without a selection, so that
    // New has no model to keep.
    ASSERT_EQ(ModelBox()->currentIndex(), -1);
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_EQ(Doc().m_model, Model::WQ540);
    EXPECT_EQ(ModelBox()->currentIndex(), 1);
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text(), "UHF 450 - 490 Mhz");
}

TEST_F(DocumentCommandsTest, SaveAddsTheExtensionAndOpenShowsTheFile) {
    ScratchDir scratch;
    ChooseModel(4);
    Doc().m_channel[2].m_rxFreq = 150.0125;
    Doc().m_channel[2].m_powerHigh = 1;
    // The name is given without an extension, and the file is then looked for as radio.dat.
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("radio")));
    Frame().Action(Cmd::FileSave)->trigger();
    ASSERT_EQ(QFileInfo(QString::fromStdString(scratch.File("radio.dat"))).size(), 1822);

    // The model change clears the channel, so the frequency seen after Open can only come from the
    // file. It also modifies the document, which makes Open ask first.
    ChooseModel(0);
    ASSERT_EQ(Doc().m_channel[2].m_rxFreq, 0.0);
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("radio.dat")));
    Frame().Action(Cmd::FileOpen)->trigger();
    EXPECT_EQ(Doc().m_model, Model::WQ610E);
    EXPECT_EQ(ModelBox()->currentIndex(), 4);
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text(), "VHF 146 - 174 Mhz");
    EXPECT_TRUE(Shown(Channels().GridWithPower()));
    EXPECT_EQ(Cell(Channels().GridWithPower(), 3, ChannelPage::ColRxFreq), "150.0125");
    EXPECT_EQ(Cell(Channels().GridWithPower(), 3, ChannelPage::ColPower), "High");
    // The question names radio.dat, so the document took its title from the save, and neither the
    // save nor the model changes asked anything.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Save changes to radio.dat?"});
}

TEST_F(DocumentCommandsTest, CancelledDialogsLoadAndWriteNothing) {
    ScratchDir scratch;
    Doc().m_channel[0].m_rxFreq = 455.0;
    // Discard only lets Open go on to the file dialog; the edits must still be there when that
    // dialog is cancelled.
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    FileDialogSeam::SetNextAnswer("");
    Frame().Action(Cmd::FileOpen)->trigger();
    EXPECT_EQ(Doc().m_channel[0].m_rxFreq, 455.0);
    // The view shows the document again after a cancelled Open.
    EXPECT_EQ(Cell(Channels().GridWithoutPower(), 1, ChannelPage::ColRxFreq), "455.0000");
    FileDialogSeam::SetNextAnswer("");
    Frame().Action(Cmd::FileSave)->trigger(); // untitled: Save asks for a file
    // One request came from Open and one from Save.
    EXPECT_EQ(FileDialogSeam::AskedCount(), 2);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Save changes to Untitled?"});
}

TEST_F(DocumentCommandsTest, OpenOfAMissingFileReportsAndKeepsTheDocument) {
    ScratchDir scratch;
    Doc().m_channel[0].m_rxFreq = 455.0;
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("gone.dat")));
    Frame().Action(Cmd::FileOpen)->trigger();
    // The failure is reported after the question, and even the agreed discard must not cost the
    // edited channel.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{"Save changes to Untitled?", "Cannot Open File!"}));
    EXPECT_EQ(Doc().m_channel[0].m_rxFreq, 455.0);
}

TEST_F(DocumentCommandsTest, PrintGoesThroughThePrintDialog) {
    ScratchDir scratch;
    const QString pdf = QString::fromStdString(scratch.File("sheet.pdf"));
    // The cancelled round comes first, so the file found at the end is the work of the second.
    PrintDialogSeam::SetNextAnswerCancel();
    Frame().Action(Cmd::FilePrint)->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    PrintDialogSeam::SetNextAnswerPdf(pdf);
    Frame().Action(Cmd::FilePrint)->trigger();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// A PDF is saved like every file: through a link to the file it names, and a
// file that cannot be written is said, not passed over in silence.
TEST_F(DocumentCommandsTest, PrintToPdfWritesThroughALinkAndReportsAFailure) {
    ScratchDir scratch;
    const std::string target = scratch.File("kept.pdf");
    const std::string link = scratch.File("sheet.pdf");
    // The link's target does not exist yet: printing has to create it through the link, and
    // replacing the link by a plain file would fail the check below.
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    PrintDialogSeam::SetNextAnswerPdf(QString::fromStdString(link));
    Frame().Action(Cmd::FilePrint)->trigger();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_GT(QFileInfo(QString::fromStdString(target)).size(), 0);
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());

    // The folder is never created, so the write must fail. The messages are not reset in between,
    // so the single text also shows that the first print stayed silent.
    PrintDialogSeam::SetNextAnswerPdf(QString::fromStdString(scratch.File("no-folder/sheet.pdf")));
    Frame().Action(Cmd::FilePrint)->trigger();
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), (std::vector<std::string>{"Cannot Save File!"}));
}

// New and a model change clear the editing state that belongs to the old
// configuration, as they clear the configuration; the channel being edited,
// the channel editor's pending pair, the modem condition and the remembered
// port stay.
TEST_F(DocumentCommandsTest, NewAndModelChangeClearTheEditingStateOfTheOldConfiguration) {
    const std::function<void()> kCommands[] = {
        [this] {
            MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
            Frame().Action(Cmd::FileNew)->trigger();
        },
        [this] { ChooseModel(3); },
    };
    for (const auto& command : kCommands) {
        SCOPED_TRACE(&command - kCommands);
        // Both commands start from model 1, which makes the choice of model 3 a real change.
        ChooseModel(1);
        Doc().m_channel[0].m_rxFreq = 455.0; // modified: New asks first
        // The reference is read again after the command, so the state has to be cleared in place.
        EditingState& editing = View().Editing();
        // The values go by position: 5 is the current channel, 440.5 and 441.5 the pending pair. A
        // field added or moved in EditingState must be followed here.
        editing = {5,    440.5, 441.5, true, true, true, true, ModemCondition::Modem,
                   true, true}; // every field, in its order
        // The console channel is kept by the session, yet it goes back to 0 with the old
        // configuration, while the remembered port beside it stays 4.
        View().Session().SetConsoleChannel(9);
        View().Session().RememberedPort().m_portNumber = 4;
        command();
        EXPECT_FALSE(editing.m_outOfBand);
        EXPECT_FALSE(editing.m_scanRequest);
        EXPECT_FALSE(editing.m_modemRequest);
        EXPECT_FALSE(editing.m_requestRefused);
        EXPECT_FALSE(editing.m_gmskNoticeShown);
        EXPECT_FALSE(editing.m_ffskNoticeShown);
        EXPECT_EQ(View().Session().ConsoleChannel(), 0);
        EXPECT_EQ(editing.m_currentChannel, 5);
        EXPECT_EQ(editing.m_pendingRxFreq, 440.5);
        EXPECT_EQ(editing.m_pendingTxFreq, 441.5);
        EXPECT_EQ(editing.m_modemCondition, ModemCondition::Modem);
        EXPECT_EQ(View().Session().RememberedPort().m_portNumber, 4);
    }
}
