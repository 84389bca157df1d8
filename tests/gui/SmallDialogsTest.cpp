// SPDX-License-Identifier: GPL-3.0-or-later
// The modem condition, WARNING and NOTICE dialogs carrying out their answers.
#include "GuiTestSupport.h"

#include "ModemCondTemplate.h"
#include "editors/ChannelPage.h"
#include "editors/ModemConditionDialog.h"
#include "editors/NoticeDialog.h"
#include "editors/OptionSheet.h"
#include "editors/TurnOffDialog.h"
#include "editors/WarningDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

namespace {
// Every test here registers its handler before calling DoModal, because the handler plays the user
// while the dialog is open. The string given to SetNextHandler says which dialog it answers.
class SmallDialogsTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    // The id is captured by value, so the returned handler stays valid when it runs later, inside
    // DoModal.
    static ModalSeam::Handler Click(int id) {
        return [id](QDialog& d) { ClickButton(d, id); };
    }
    // The grid row equals the channel number, while Doc().m_channel counts from zero: channel 3 is
    // row 3 here but m_channel[2] in the document.
    QString ScanCell(int channel) {
        return View()
            .Sheet()
            ->ChannelTab()
            .GridWithoutPower()
            .item(channel, ChannelPage::ColScan)
            ->text();
    }
};
} // namespace

TEST_F(SmallDialogsTest, ModemConditionNeedsAChoice) {
    // The first OK comes with no radio button chosen and must leave the dialog open. Only the OK
    // after NoModem may close it.
    ModalSeam::SetNextHandler("147", [](QDialog& d) {
        ClickButton(d, DlgId::Ok);
        EXPECT_TRUE(d.isVisible());
        ClickButton(d, ModemCondDlgId::NoModem);
        ClickButton(d, DlgId::Ok);
        EXPECT_FALSE(d.isVisible());
    });
    ModemConditionDialog dialog(View());
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    // Exactly one box: the first OK brought it up and the second added none.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Select Modem condition!"});
    EXPECT_EQ(View().Editing().m_modemCondition, ModemCondition::NoModem);
    EXPECT_EQ(dialog.Chosen(), ModemCondition::NoModem);
}

// A condition already stored in Editing() is enough for OK. Chosen() still reports NotChosen,
// since no radio button was clicked in this dialog.
TEST_F(SmallDialogsTest, ModemConditionChosenEarlierCounts) {
    View().Editing().m_modemCondition = ModemCondition::Modem;
    ModalSeam::SetNextHandler("147", Click(DlgId::Ok));
    ModemConditionDialog dialog(View());
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
    EXPECT_EQ(View().Editing().m_modemCondition, ModemCondition::Modem);
    EXPECT_EQ(dialog.Chosen(), ModemCondition::NotChosen);
}

// The click writes to Editing() at once, so leaving through reject() does not take it back.
TEST_F(SmallDialogsTest, ModemConditionEscapeKeepsAClickedRadio) {
    ModalSeam::SetNextHandler("147", [](QDialog& d) {
        ClickButton(d, ModemCondDlgId::Modem);
        d.reject();
    });
    ModemConditionDialog dialog(View());
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(View().Editing().m_modemCondition, ModemCondition::Modem);
}

// One request and its answer. With scanRequest true, channel 3 asks to scan while the modem is on;
// otherwise the modem is what is being asked for. The remaining fields are the expected state.
struct WarningCase {
    bool scanRequest;
    int button; // 1 YES, 2 NO
    int result;
    int modemAfter;
    int scanAfter; // channel 3
    bool refused;
    const char* scanCell3;
    const char* scanCell8;
};
// Channel 3 and 8 are filled and scan; the modem is on.
const WarningCase kWarningCases[] = {
    {true, 1, QDialog::Accepted, 0, 1, 0, "S", "S"},
    {true, 2, QDialog::Rejected, 1, 0, 1, "OFF", "S"},
    {false, 1, QDialog::Accepted, 1, 0, 0, "OFF", "OFF"},
    {false, 2, QDialog::Rejected, 0, 1, 0, "S", "S"},
};

TEST_F(SmallDialogsTest, WarningAnswers) {
    for (const WarningCase& c : kWarningCases) {
        // Names the failing row, for example "1/2" for a scan request answered NO.
        SCOPED_TRACE(std::to_string(c.scanRequest) + "/" + std::to_string(c.button));
        // All rows share one document and one editing state, so each row starts by wiping what the
        // previous one left.
        Doc().SetDefaults();
        View().Editing().ResetWithDefaults();
        Doc().m_modem = 1;
        for (int n : {3, 8}) {
            Doc().m_channel[n - 1].m_rxFreq = 450.5;
            Doc().m_channel[n - 1].m_scan = 1;
        }
        Doc().m_channel[10].m_scan = 1; // empty channel: its cell stays empty
        // YES switches the modem off and lets channel 3 scan. NO keeps the modem at 1 and channel
        // 3 at 0, and is the one row that sets m_requestRefused.
        if (c.scanRequest) {
            Doc().m_channel[2].m_scan = 0;
            View().Editing().m_currentChannel = 3;
            View().Editing().m_scanRequest = true;
        } else {
            // Here YES keeps the modem and stops both channels scanning, while NO gives up the
            // modem and leaves both scanning.
            View().Editing().m_modemRequest = true;
        }
        // The document was changed directly, so the grid is filled again before the dialog runs.
        // The cell checks below then start from this row's setup.
        View().Sheet()->ChannelTab().FillGrid(View().Sheet()->ChannelTab().GridWithoutPower());

        ModalSeam::SetNextHandler("134", Click(c.button));
        WarningDialog dialog(View());
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(Doc().m_modem, c.modemAfter);
        EXPECT_EQ(Doc().m_channel[2].m_scan, c.scanAfter);
        EXPECT_EQ(View().Editing().m_requestRefused, c.refused);
        // Both request flags must be down after either answer, or a finished request would still
        // look pending.
        EXPECT_FALSE(View().Editing().m_scanRequest);
        EXPECT_FALSE(View().Editing().m_modemRequest);
        EXPECT_EQ(ScanCell(3).toStdString(), c.scanCell3);
        EXPECT_EQ(ScanCell(8).toStdString(), c.scanCell8);
        EXPECT_TRUE(ScanCell(11).isEmpty());
    }
}

TEST_F(SmallDialogsTest, NoticeKeepsOrEmptiesTheChannel) {
    struct {
        int button;
        double rx;
        double tx;
    } cases[] = {{1, 140.00625, 140.0}, {2, 0.0, 0.0}};
    for (const auto& c : cases) {
        View().Editing().m_currentChannel = 12;
        // 150.0 differs from both expected results, so a dialog that leaves the channel alone
        // fails for either button.
        Doc().m_channel[11].m_rxFreq = 150.0;
        View().Editing().m_pendingRxFreq = 140.00625;
        View().Editing().m_pendingTxFreq = 140.0;
        ModalSeam::SetNextHandler("136", Click(c.button));
        NoticeDialog dialog(View());
        dialog.DoModal();
        // Exact comparison is intended: the pending frequency must arrive in the channel
        // unrounded, down to 140.00625.
        EXPECT_EQ(Doc().m_channel[11].m_rxFreq, c.rx);
        EXPECT_EQ(Doc().m_channel[11].m_txFreq, c.tx);
    }
}

TEST_F(SmallDialogsTest, TurnOffDialogCancelIsHidden) {
    TurnOffDialog dialog(&View());
    EXPECT_EQ(dialog.windowTitle(), "TPQ-482E"); // the title of every message box
    // The dialog has not been shown yet, so isVisible() would be false for every child. isHidden()
    // tells that this button was hidden on its own account.
    EXPECT_TRUE(FindControl<QPushButton>(dialog, DlgId::Cancel)->isHidden());
    ModalSeam::SetNextHandler("145", Click(DlgId::Ok));
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
}

TEST_F(SmallDialogsTest, NoticeFromAnotherThreadIsShownOnTheGuiThread) {
    QThread* worker = QThread::create([] { ShowMessage("m_QueueRead FULL!"); });
    worker->start();
    // The GUI thread blocks here without handling events, so ShowMessage must return to the worker
    // without waiting for the box, or the two would deadlock.
    worker->wait();
    delete worker;
    // The GUI thread was blocked until now, so this is its first chance to show the box.
    Settle();
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"m_QueueRead FULL!"});
}

TEST_F(SmallDialogsTest, QuestionFromAnotherThreadWaitsForItsAnswer) {
    MessageBoxSeam::SetNextAnswer(MsgAnswer::No);
    // Starts as Ok so that the No checked at the end can only have come from ShowMessage.
    MsgAnswer answer = MsgAnswer::Ok;
    QThread* worker = QThread::create(
        [&] { answer = ShowMessage("Save changes to Untitled?", MsgButtons::YesNo); });
    worker->start();
    // The worker waits for an answer that the GUI thread has to give. Waiting in slices of 10 ms
    // and handling events in between lets the question through; a plain wait() would never end.
    while (!worker->wait(10))
        QApplication::processEvents();
    delete worker;
    EXPECT_EQ(answer, MsgAnswer::No);
}
