// SPDX-License-Identifier: GPL-3.0-or-later
// The communication dialog against the radio simulator on a pseudo-terminal,
// listed as a COM port through the "extra_ports" setting and chosen in the
// Port menu like any port: the real serial port, the real protocol engine.
#include "CommTemplate.h"
#include "FormViewTemplate.h"
#include "GuiTestSupport.h"
#include "MapEditTemplate.h"
#include "SimulatorHarness.h"

#include "Commands.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "app/CommunicationDialog.h"
#include "app/DocumentTracker.h"
#include "app/GuiRadioLink.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"
#include "eeprom/Image.h"
#include "eeprom/ImageCompare.h"
#include "model/AppSettings.h"
#include "model/ConfigFileBytes.h"
#include "model/ServiceLog.h"
#include "model/Sha256.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <ostream>

namespace {

using Bytes = std::vector<uint8_t>;

// Expected at each opening of the dialog, so it leads most of the expected lists; when the port
// cannot be opened it comes after the failure message. The texts are compared exactly, including
// the spaces around the line break.
const std::string kTurnRadioOffAndOn =
    "You should turn off the radio, \n and then turn on the radio again";
// The leading spaces and the spelling are part of the comparison and must match the program's text
// character for character.
const std::string kNoRadio =
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !";

// A WQ610 configuration, as a radio would hold it: channels 1 and 6 in use.
Bytes RadioImage() {
    // The encoded document supplies the start of the image. The bytes behind the written blocks
    // are then overwritten with a pattern from 0xC0 to 0xDF, so a read that lost or zeroed them is
    // noticed. The last byte, 447, becomes 0xC0 + 31 = 0xDF.
    Bytes image = EncodedBytes(VariedVhfDocument());
    for (int i = kWriteBlocks * kBlockSize; i < kImageSize; ++i)
        image[i] = static_cast<uint8_t>(0xC0 + i % 32);
    return image;
}

CommunicationDialog& Comm(QDialog& dialog) {
    // The cast is unchecked: pass only the dialog that a "150" handler receives, since any other
    // QDialog would be undefined behaviour.
    return static_cast<CommunicationDialog&>(dialog);
}

// The image the communication dialog works on.
Bytes DialogImage(QDialog& dialog) {
    const EepromImage& image = Comm(dialog).m_imageBytes;
    // Returns a copy, because the tests compare the image after the dialog has ended.
    return Bytes(image.begin(), image.end());
}

std::string CellText(CellGrid& grid, int row, int col) {
    return grid.Text(row, col).toStdString();
}

// Every cell of the EEPROM MAP, in address order.
std::vector<std::string> MapCells(CellGrid& grid) {
    std::vector<std::string> cells;
    // Row 0 and column 0 hold labels, hence the + 1 on both: address 183 is 11 * 16 + 7 and so
    // lies in row 12, column 8.
    for (int address = 0; address < kImageSize; ++address)
        cells.push_back(CellText(grid, address / 16 + 1, address % 16 + 1));
    return cells;
}

// Runs each test through the menu command. The test prepares the simulator and the document,
// RunCommunication opens the dialog and the handler acts as its user; results are copied into
// locals of the test and checked afterwards. An ASSERT inside a handler leaves only that handler,
// so the clicks after it, CLOSE included, are skipped.
class CommunicationDialogTest : public RadioFixture {
protected:
    // W/R as the user gives it; handler plays the user in the dialog.
    void RunCommunication(ModalSeam::Handler handler) {
        // The handler has to be registered before the command is triggered, because the trigger
        // opens the dialog. It is good for one opening, so a test that opens the dialog twice
        // calls this method twice.
        ModalSeam::SetNextHandler("150", std::move(handler));
        Frame().Action(Cmd::WriteRead)->trigger();
        Settle();
    }

    // Opens the dialog and waits for it to end by itself, as it does when
    // its port cannot be opened; true when it did.
    bool RunCommunicationUntilItEnds() {
        // Stays false if the handler never runs. Inside it, the wait polls for at most five
        // seconds and gives the last answer, so a dialog that stays open yields false instead of
        // blocking the test.
        bool ended = false;
        RunCommunication([&ended](QDialog& dialog) {
            // The handler runs inside the delivery of a queued call, and a
            // wait nested there does not always deliver what was queued
            // before it: the dialog's own end is delivered here.
            ended = QTest::qWaitFor(
                [&dialog] {
                    QCoreApplication::sendPostedEvents();
                    return !dialog.isVisible();
                },
                5000);
        });
        return ended;
    }
};

TEST_F(CommunicationDialogTest, MapShowsTheEncodedImageIn28RowsOf16) {
    StartWithRadio();
    Bytes image;
    RunCommunication([&](QDialog& dialog) {
        CellGrid& map = *FindControl<CellGrid>(dialog, CommDlgId::Map);
        // 28 rows of 16 bytes plus the heading row and the label column. Row labels are the
        // address divided by 16 in hexadecimal, so the last row, 28, is labelled 1B (27).
        ASSERT_EQ(map.GetRows(), 29);
        ASSERT_EQ(map.GetCols(), 17);
        EXPECT_EQ(CellText(map, 1, 0), "0");
        EXPECT_EQ(CellText(map, 28, 0), "1B");
        EXPECT_EQ(CellText(map, 0, 1), "0");
        EXPECT_EQ(CellText(map, 0, 16), "F");
        image = DialogImage(dialog);
        // Picks the first byte, the first byte of the second row, one in the middle and the last:
        // 447 is 27 * 16 + 15, shown in row 28, column 16.
        for (int address : {0, 16, 183, 447}) {
            // Two hexadecimal digits and the terminator; the values are bytes, so "%02X" never
            // needs more.
            char cell[3];
            std::snprintf(cell, sizeof cell, "%02X", image[address]);
            EXPECT_EQ(CellText(map, address / 16 + 1, address % 16 + 1), cell) << address;
        }
        EXPECT_TRUE(FindControl<QProgressBar>(dialog, CommDlgId::Progress)->isHidden());
        EXPECT_EQ(FindControl<QLabel>(dialog, CommDlgId::Message)->text().toStdString(),
                  "Select Write / Read button");
        EXPECT_TRUE(View().Session().Port().IsConnected());
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{kTurnRadioOffAndOn});
    EXPECT_FALSE(View().Session().Port().IsConnected());
    // PortOpened still reports the successful opening after CLOSE has disconnected the port, so it
    // must not be taken for a live connection.
    EXPECT_TRUE(View().Session().PortOpened());
    // Nothing was edited, so the image is exactly what the document encodes to.
    EXPECT_EQ(image, EncodedBytes(Doc()));
}

// Scrolled down to 1B, the map keeps its heading row 0 ... F in view.
TEST_F(CommunicationDialogTest, MapKeepsItsHeadingRowWhenScrolledDown) {
    StartWithRadio();
    RunCommunication([&](QDialog& dialog) {
        CellGrid& map = *FindControl<CellGrid>(dialog, CommDlgId::Map);
        QScrollBar* rows = map.verticalScrollBar();
        // Without anything to scroll, the heading row would be in view anyway and the test would
        // prove nothing.
        ASSERT_GT(rows->maximum(), 0);
        rows->setValue(rows->maximum());
        // itemAt takes viewport coordinates, so a point two pixels below the top edge hits
        // whatever is drawn there after scrolling. It must be the heading of column 16 and not a
        // data row.
        const QPoint top(map.columnViewportPosition(16) + 2, 2);
        ASSERT_NE(map.itemAt(top), nullptr);
        EXPECT_EQ(map.itemAt(top)->text().toStdString(), "F");
        const QPoint lastLabel(2, map.rowViewportPosition(28) + 2);
        ASSERT_NE(map.itemAt(lastLabel), nullptr);
        EXPECT_EQ(map.itemAt(lastLabel)->text().toStdString(), "1B");
        ClickButton(dialog, CommDlgId::Close);
    });
}

TEST_F(CommunicationDialogTest, WriteLeavesTheImageInTheRadio) {
    StartWithRadio({"--radio-version", "0x12"});
    // The edit is made before the dialog opens, because the dialog encodes its image from the
    // document at that moment.
    Doc().m_channel[2].m_rxFreq = 455.5;
    Doc().m_channel[2].m_txFreq = 455.5;
    Doc().m_channel[2].m_step = ChannelStep::Khz5;
    Bytes image;
    int completed = 0;
    std::vector<std::string> mapBefore;
    std::vector<std::string> mapAfter;
    RunCommunication([&](QDialog& dialog) {
        mapBefore = MapCells(*FindControl<CellGrid>(dialog, CommDlgId::Map));
        // Calls OnWrite directly instead of clicking WRITE, since the click would not hand back
        // the result. The call returns when the transfer is over, so the map can be compared right
        // after it.
        completed = Comm(dialog).OnWrite().IsDone();
        mapAfter = MapCells(*FindControl<CellGrid>(dialog, CommDlgId::Map));
        image = DialogImage(dialog);
        EXPECT_TRUE(FindControl<QProgressBar>(dialog, CommDlgId::Progress)->isHidden());
        EXPECT_EQ(FindControl<QLabel>(dialog, CommDlgId::Message)->text().toStdString(),
                  "Select Write / Read button");
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, "Write Complete!"}));
    EXPECT_EQ(image[16], 2); // version 1.2
    EXPECT_EQ(completed, 1);
    // After a write the version box has spaces around the point, while after a read the tests
    // expect "1.1" without them; both are compared exactly.
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Version)->text().toStdString(), "1 . 2");
    EXPECT_EQ(ModelBox()->currentIndex(), 1);
    // The map and the document stay as they were; only the radio changed.
    EXPECT_EQ(mapAfter, mapBefore);
    EXPECT_EQ(Doc().m_channel[2].m_rxFreq, 455.5);
    EXPECT_FALSE(View().Session().ReadImage());

    const Bytes radio = RadioEeprom();
    // The slices below step through the vector up to these bounds, so a short image has to stop
    // the test here.
    ASSERT_EQ(radio.size(), size_t(kImageSize));
    // A write sends only the first kWriteBlocks blocks. The simulator started without an image, so
    // the rest is still zero, and the last comparison proves that the write did not touch it.
    const int written = kWriteBlocks * kBlockSize;
    EXPECT_EQ(Bytes(radio.begin(), radio.begin() + written),
              Bytes(image.begin(), image.begin() + written));
    EXPECT_EQ(Bytes(radio.begin() + written, radio.end()), Bytes(kImageSize - written, 0));
}

TEST_F(CommunicationDialogTest, VerifyAfterWriteFailsAWriteTheRadioKeptWrongAndLogsIt) {
    // Makes the simulator keep one byte different from what it was sent, so the blocks are
    // transferred normally and only the read-back can discover the error.
    StartWithRadio({"--store-wrong", "5"});
    QAction* verify = Frame().Action(Cmd::VerifyAfterWrite);
    ASSERT_TRUE(verify->isCheckable());
    EXPECT_FALSE(verify->isChecked()); // off until the user turns it on
    verify->setChecked(true);
    // Neither a success nor a failure, so the check for 0 also fails when the handler never got as
    // far as the write.
    int completed = -1;
    int progressMaximum = 0;
    RunCommunication([&](QDialog& dialog) {
        auto* bar = FindControl<QProgressBar>(dialog, CommDlgId::Progress);
        // The largest value is recorded while the bar runs, since its value after the transfer
        // need not be the end that it reached.
        QObject::connect(bar, &QProgressBar::valueChanged,
                         [&](int value) { progressMaximum = std::max(progressMaximum, value); });
        completed = Comm(dialog).OnWrite().IsDone();
        ClickButton(dialog, CommDlgId::Close);
    });
    const std::vector<std::string> shown = MessageBoxSeam::ShownTexts();
    // shown[1] is read next, so the count has to be certain first.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Verify Fail! 1 bytes differ");
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(progressMaximum, kImageSize - 1); // the read-back ran the bar to its end

    // The choice is remembered for the next start.
    AppSettings settings;
    // A separate AppSettings object loads the stored settings, so the check covers what was saved
    // and not only the state of the menu item.
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.Get("verify_after_write"), "1");
    // The service log holds the failed write with the radio's version and its message.
    std::vector<ServiceRecord> records;
    ASSERT_TRUE(ReadServiceLog(ServiceLogPath(), records));
    // back() on an empty vector is undefined, so an empty log ends the test here.
    ASSERT_FALSE(records.empty());
    const ServiceRecord& last = records.back();
    EXPECT_EQ(last.operation, kOpWriteVerify);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.radioVersion, "1.1");
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix. The value after the arrow is left open and printed on failure.
    EXPECT_EQ(last.message.rfind("Verify Fail! 1 bytes differ: Scan speed time 100 → ", 0), 0u)
        << last.message;
    // A SHA-256 digest is 32 bytes, written as 64 hexadecimal digits.
    EXPECT_EQ(last.imageSha256.size(), 64u);
    // The choice is stored in the settings, so it is switched off again and does not remain on
    // after the test.
    verify->setChecked(false);
}

TEST_F(CommunicationDialogTest, ReadRefreshesTheFormForTheRadiosModel) {
    const Bytes radio = RadioImage();
    StartWithRadio({}, radio);
    // Establishes that the document starts with another model, so WQ610 afterwards can only come
    // from the radio.
    ASSERT_EQ(Doc().m_model, Model::WQ540);
    std::string mapCell;
    Bytes image;
    RunCommunication([&](QDialog& dialog) {
        ClickButton(dialog, CommDlgId::Read);
        image = DialogImage(dialog);
        // Row 28, column 16 is address 447, the last byte. It lies behind the blocks that a write
        // sends, so it shows that a read fetches the whole image.
        mapCell = CellText(*FindControl<CellGrid>(dialog, CommDlgId::Map), 28, 16);
        EXPECT_EQ(FindControl<QLabel>(dialog, CommDlgId::Message)->text().toStdString(),
                  "Select Write / Read button");
        EXPECT_TRUE(FindControl<QProgressBar>(dialog, CommDlgId::Progress)->isHidden());
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, "Read Complete!"}));
    EXPECT_EQ(image, radio);
    char last[3];
    std::snprintf(last, sizeof last, "%02X", radio[447]);
    EXPECT_EQ(mapCell, last);

    EXPECT_EQ(Doc().m_model, Model::WQ610);
    EXPECT_EQ(ModelBox()->currentIndex(), 2);
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Band)->text().toStdString(),
              "VHF 148 - 174 Mhz");
    EXPECT_EQ(View().Control<QLineEdit>(FormViewId::Version)->text().toStdString(), "1.1");
    EXPECT_EQ(View().Session().RadioVersion(), 0x11);
    // The list order is the reverse of the bit: bit 0 of byte 4 set selects entry 0, clear selects
    // entry 1.
    EXPECT_EQ(PllIcBox()->currentIndex(), (radio[4] & 1) ? 0 : 1);
    ChannelPage& page = View().Sheet()->ChannelTab();
    // The model from the radio has a Power column, so the page must have swapped its two grids.
    EXPECT_FALSE(page.GridWithPower().isHidden());
    EXPECT_TRUE(page.GridWithoutPower().isHidden());
    // Searches for the number inside the cell text, so any padding or trailing digits around it do
    // not matter.
    EXPECT_NE(CellText(page.GridWithPower(), 1, 1).find("150.0125"), std::string::npos);
    EXPECT_NE(CellText(page.GridWithPower(), 6, 1).find("156.5"), std::string::npos);
    EXPECT_EQ(CellText(page.GridWithPower(), 2, 1), "");

    // The window's read saves no file: its record is the engine's result, once.
    std::vector<ServiceRecord> records;
    ASSERT_TRUE(ReadServiceLog(ServiceLogPath(), records));
    // Exactly one record: a second one for the same read would be a failure too.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].operation, kOpRead);
    EXPECT_TRUE(records[0].ok);
    EXPECT_EQ(records[0].message, "Read Complete!");
    EXPECT_EQ(records[0].imageSha256, Sha256Hex(radio.data(), radio.size()));
}

// Everything the form shows: each box's text, each list's choice, each tick,
// which controls can be reached, and every grid cell with its colour.
std::vector<std::string> ShownForm(QWidget& view) {
    std::vector<std::string> shown;
    // findChildren goes through all levels, and the snapshots are compared element by element. A
    // page created between two snapshots would therefore make them differ even if no value
    // changed, so lazily built pages must exist before the first one.
    for (QWidget* control : view.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the view did, so the result does not
        // depend on the window itself being on screen.
        const std::string name = control->objectName().toStdString() + ":" +
                                 (control->isVisibleTo(&view) ? "shown" : "hidden") + ":" +
                                 (control->isEnabled() ? "on" : "off") + ":";
        // The first matching type decides what is recorded. A control that is none of these four,
        // such as a label, adds nothing to the snapshot.
        if (auto* box = qobject_cast<QLineEdit*>(control))
            shown.push_back(name + box->text().toStdString());
        else if (auto* list = qobject_cast<QComboBox*>(control))
            shown.push_back(name + std::to_string(list->currentIndex()));
        else if (auto* tick = qobject_cast<QAbstractButton*>(control))
            shown.push_back(name + (tick->isChecked() ? "ticked" : "clear"));
        else if (auto* grid = qobject_cast<CellGrid*>(control))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col)
                    shown.push_back(
                        name + grid->item(row, col)->text().toStdString() + "/" +
                        grid->item(row, col)->background().color().name().toStdString());
    }
    return shown;
}

// How the user may end the dialog after a read.
enum class DialogEnd { CloseButton, EscapeKey, CloseBox };

void EndDialog(QDialog& dialog, DialogEnd end) {
    switch (end) {
    case DialogEnd::CloseButton:
        ClickButton(dialog, CommDlgId::Close);
        break;
    case DialogEnd::EscapeKey:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case DialogEnd::CloseBox:
        // close() sends the dialog a close event, the same way in which a window manager's close
        // box reaches it.
        dialog.close();
        break;
    }
}

// The read has replaced the document: however the dialog ends, the form
// shows the radio's configuration, the same as after CLOSE.
TEST_F(CommunicationDialogTest, ReadIsShownHoweverTheDialogEnds) {
    StartWithRadio({}, RadioImage());
    View().Sheet()->SystemGpsTab(); // the option pages exist, so their refresh shows
    View().Sheet()->ModemTab();
    const std::vector<std::string> before = ShownForm(View());
    std::vector<std::string> afterClose;
    // CLOSE has to come first: its snapshot is the reference for the other two ways.
    for (DialogEnd end : {DialogEnd::CloseButton, DialogEnd::EscapeKey, DialogEnd::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Starts the later rounds from a new document. The previous read left the document
        // modified, so the question that File New asks must have its answer queued before the
        // trigger.
        if (end != DialogEnd::CloseButton) {
            MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
            Frame().Action(Cmd::FileNew)->trigger();
            // If the form already looked like the radio's configuration, the comparison at the end
            // of the round would pass without a read.
            ASSERT_NE(ShownForm(View()), afterClose);
        }
        RunCommunication([end](QDialog& dialog) {
            ClickButton(dialog, CommDlgId::Read);
            EndDialog(dialog, end);
        });
        // What CLOSE shows is the radio's configuration
        // (ReadRefreshesTheFormForTheRadiosModel).
        ASSERT_EQ(Doc().m_model, Model::WQ610);
        if (end == DialogEnd::CloseButton) {
            afterClose = ShownForm(View());
            EXPECT_NE(afterClose, before);
        } else {
            EXPECT_EQ(ShownForm(View()), afterClose);
        }
    }
}

struct FailureCase {
    const char* name;
    std::vector<std::string> options;
    int button; // 1095 WRITE, 1096 READ
    std::string message;
    int blocksKept; // written blocks the radio acknowledged before the failure
};

// googletest finds this overload through the type's namespace and prints the case name; without it
// a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// The base is already a googletest fixture, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second Test base.
class CommunicationDialogFailureTest : public CommunicationDialogTest,
                                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CommunicationDialogFailureTest, MessageAndNothingChanged) {
    const FailureCase& c = GetParam();
    const Bytes radio = RadioImage();
    StartWithRadio(c.options, radio);
    Bytes imageBefore;
    Bytes imageAfter;
    int written = -1;
    int quiet = -1;
    RunCommunication([&](QDialog& dialog) {
        imageBefore = DialogImage(dialog);
        // Calls the handler method itself, chosen by the case's button, because only the returned
        // result tells whether the transfer was done.
        written = (c.button == CommDlgId::Write ? Comm(dialog).OnWrite() : Comm(dialog).OnRead())
                      .IsDone();
        imageAfter = DialogImage(dialog);
        // Read while the dialog still exists, since the protocol object is reached through it. The
        // value has to be 0 even though the transfer failed.
        quiet = Comm(dialog).Protocol().Quiet();
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, c.message}));
    // A write may have set byte 16 by the radio's version; nothing else changes.
    imageBefore[16] = imageAfter[16];
    EXPECT_EQ(imageAfter, imageBefore);
    EXPECT_EQ(Doc().m_model, Model::WQ540);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(quiet, 0);
    EXPECT_EQ(ModelBox()->currentIndex(), 1);
    Bytes radioAfter = radio;
    // Builds the expected radio contents from what it held before plus the blocks it acknowledged.
    // With "--nak-block 3", blocks 0, 1 and 2 were kept, so 3 * kBlockSize bytes come from the
    // dialog's image; with 0 nothing is copied, which also covers the failed reads.
    std::copy(imageAfter.begin(), imageAfter.begin() + c.blocksKept * kBlockSize,
              radioAfter.begin());
    EXPECT_EQ(RadioEeprom(), radioAfter);
}

// The name becomes part of the test name, so it must be unique and may contain only letters,
// digits and underscores. A write refused at its start and one refused at block 3 give the same
// message; only blocksKept tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Radio, CommunicationDialogFailureTest,
    ::testing::Values(
        FailureCase{"WriteRefused", {"--refuse"}, CommDlgId::Write, "Write Fail!", 0},
        FailureCase{"ReadRefused", {"--refuse"}, CommDlgId::Read, "Read Fail!", 0},
        FailureCase{"WriteToASilentRadio", {"--silent"}, CommDlgId::Write, kNoRadio, 0},
        FailureCase{"ReadFromASilentRadio", {"--silent"}, CommDlgId::Read, kNoRadio, 0},
        FailureCase{
            "BlockRefusedFourTimes", {"--nak-block", "3"}, CommDlgId::Write, "Write Fail!", 3}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(CommunicationDialogTest, EscapeClosesThePortAndTheNextOpeningOpensItAgain) {
    StartWithRadio();
    // Ends the dialog with Escape and nothing else, so the port has to be released on that path as
    // well as by CLOSE.
    RunCommunication([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(View().Session().Port().IsConnected());

    RunCommunication([&](QDialog& dialog) {
        EXPECT_TRUE(View().Session().Port().IsConnected());
        ClickButton(dialog, CommDlgId::Write);
        ClickButton(dialog, CommDlgId::Close);
    });
    // The notice appears twice because the dialog was opened twice; it is not limited to the first
    // opening.
    EXPECT_EQ(
        MessageBoxSeam::ShownTexts(),
        (std::vector<std::string>{kTurnRadioOffAndOn, kTurnRadioOffAndOn, "Write Complete!"}));
    EXPECT_FALSE(View().Session().Port().IsConnected());
}

// The window manager's close request is no user input: it reaches the dialog
// while a transfer keeps it painting, and must not close the port under it.
class CommunicationDialogTransferTest : public CommunicationDialogTest,
                                        public ::testing::WithParamInterface<int> {};

TEST_P(CommunicationDialogTransferTest, CloseBoxDuringATransferWaitsForItsEnd) {
    const int button = GetParam();
    StartWithRadio({}, RadioImage());
    // Both flags start false, so the test also fails if the timer never fires.
    bool openAfterClose = false;
    bool shownAfterTransfer = false;
    RunCommunication([&](QDialog& dialog) {
        // The click below returns only when the transfer is over, so the close request has to come
        // from a timer that fires while the transfer processes events. This relies on the transfer
        // taking longer than 500 ms. If the timer came later, close() would end the dialog and the
        // port would no longer be connected.
        QTimer::singleShot(500, &dialog, [&] {
            dialog.close();
            openAfterClose = View().Session().Port().IsConnected();
        });
        ClickButton(dialog, button);
        shownAfterTransfer = dialog.isVisible();
        // After the transfer the dialog must still accept a normal CLOSE, which then disconnects
        // the port.
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(shownAfterTransfer);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(),
              (std::vector<std::string>{kTurnRadioOffAndOn, button == CommDlgId::Write
                                                                ? "Write Complete!"
                                                                : "Read Complete!"}));
    EXPECT_FALSE(View().Session().Port().IsConnected());
}

INSTANTIATE_TEST_SUITE_P(WriteAndRead, CommunicationDialogTransferTest,
                         ::testing::Values(CommDlgId::Write, CommDlgId::Read),
                         ::testing::PrintToStringParamName());

TEST_F(CommunicationDialogTest, PortThatCannotBeOpenedEndsTheDialogWithTheReasonAsDetail) {
    // The port list is set before Start, so the window comes up with this port as its only one.
    m_ports = {"COM7"}; // listed, but no such device
    Start();
    EXPECT_TRUE(RunCommunicationUntilItEnds());
    const std::vector<MessageBoxSeam::Shown>& shown = MessageBoxSeam::ShownBoxes();
    // The failure comes first and the power notice still follows it, so both boxes are expected in
    // this order.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Fail to open PORT7");
    EXPECT_FALSE(shown[0].detail.empty());
    // The system's reason leads; a brltty hint may follow while a program of
    // that name runs (another test's stand-in).
    EXPECT_EQ(shown[0].detail.rfind("no such COM port", 0), 0u) << shown[0].detail;
    EXPECT_EQ(shown[1].text, kTurnRadioOffAndOn);
    EXPECT_FALSE(View().Session().PortOpened());
    EXPECT_FALSE(View().Session().Port().IsConnected());
}

// Another transfer of the program (a radio of Write Several, here a port of
// the test's own) has the radio: the dialog is refused before it sends
// anything, and the message names the holder.
TEST_F(CommunicationDialogTest, ARadioAnotherTransferHoldsIsRefusedWithTheHolderNamed) {
    StartWithRadio();
    CommPort other{SinkObserver()};
    // Opens the simulator's terminal before the dialog does, so the dialog finds it taken.
    ASSERT_TRUE(Succeeded(other.Open(m_sim.PtyPath(), 4800, 0)));
    EXPECT_TRUE(RunCommunicationUntilItEnds());
    const std::vector<MessageBoxSeam::Shown>& shown = MessageBoxSeam::ShownBoxes();
    // Only the first box matters here; the test leaves open whether others follow.
    ASSERT_GE(shown.size(), 1u);
    // The holder is a port of this same process, so the PID in the message is the test program's
    // own.
    EXPECT_EQ(shown[0].text, m_ports.at(0) + " is in use by PID " +
                                 std::to_string(QCoreApplication::applicationPid()) +
                                 " (test_gui)");
    EXPECT_EQ(shown[0].detail, "");
    EXPECT_FALSE(View().Session().Port().IsConnected());
    // The refused dialog must not disturb the transfer that already has the radio.
    EXPECT_TRUE(other.IsConnected());
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The comparison gives 0 or 1, so only paint events raise the count.
        m_paints += event->type() == QEvent::Paint;
        // Returning false lets the event go on to the widget, which therefore still paints
        // normally.
        return false;
    }
    int m_paints = 0;
};

TEST(GuiRadioLinkTest, SleepKeepsTheWindowPaintingForTheWholePause) {
    QLabel status("Write Data!");
    status.show();
    // Lets the label's first painting happen before the counter is installed, so it cannot be
    // mistaken for one during the pause.
    QApplication::processEvents();
    PaintCounter counter(status);
    CommPort port{SinkObserver()};
    GuiRadioLink link(port);
    // Fires 20 ms into the 100 ms pause, and only if Sleep processes events. A pause that merely
    // blocked the thread would leave the text unchanged and the count at 0.
    QTimer::singleShot(20, &status, [&] { status.setText("Select Write / Read button"); });
    QElapsedTimer elapsed;
    elapsed.start();
    link.Sleep(100);
    // Handling events must not shorten the pause: the full 100 ms have to pass as well.
    EXPECT_GE(elapsed.elapsed(), 100);
    EXPECT_GE(counter.m_paints, 1) << "the changed text was not painted during the pause";
}

// The map editor as the communication dialog runs it: the access password,
// then a value typed and the box left, then OK.
void EditCell(const char* value) {
    // Only registers the handler and returns, so it must be called before the double-click that
    // opens the editor. The lambda keeps the pointer and not a copy of the text, so value has to
    // live until then; the callers pass string literals.
    ModalSeam::SetNextHandler("152", [value](QDialog& editor) {
        // Keyboard focus needs an active window; without this wait the focus check further down
        // could fail for reasons unrelated to the editor.
        ASSERT_TRUE(ActivateDialogAndWait(editor));
        QLineEdit* password = FindControl<QLineEdit>(editor, MapEditDlgId::Password);
        password->setFocus();
        QTest::keyClicks(password, "5283");
        QTest::mouseClick(FindControl<QPushButton>(editor, MapEditDlgId::Input), Qt::LeftButton);
        QLineEdit* edit = FindControl<QLineEdit>(editor, MapEditDlgId::Value);
        // The Input button is expected to move the focus to the value box once the password is
        // accepted.
        ASSERT_TRUE(edit->hasFocus());
        // Selects the old value so that the typed digits replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, value);
        QTest::mouseClick(FindControl<QPushButton>(editor, DlgId::Ok), Qt::LeftButton);
    });
}

TEST_F(CommunicationDialogTest, EditOfByte182SurvivesTheNextOpening) {
    StartWithRadio();
    ModelBox()->setCurrentIndex(2); // WQ610 takes byte 182 from m_factory[12]
    View().OnModelChange();
    RunCommunication([](QDialog& dialog) {
        CellGrid& map = *FindControl<CellGrid>(dialog, CommDlgId::Map);
        EditCell("3c");
        // Address 182 is 11 * 16 + 6, so its cell is row 12, column 7. The value is typed in lower
        // case and must come back as "3C".
        DoubleClickCell(map, 182 / 16 + 1, 182 % 16 + 1);
        EXPECT_EQ(CellText(map, 182 / 16 + 1, 182 % 16 + 1), "3C");
        EXPECT_EQ(Comm(dialog).m_imageBytes[182], 0x3C);
        ClickButton(dialog, CommDlgId::Close);
    });
    // This is what makes the edit last: the value is kept in the document, from which the next
    // opening encodes byte 182 again.
    EXPECT_EQ(Doc().m_factory[12], 0x3C);

    RunCommunication([](QDialog& dialog) {
        EXPECT_EQ(
            CellText(*FindControl<CellGrid>(dialog, CommDlgId::Map), 182 / 16 + 1, 182 % 16 + 1),
            "3C");
        ClickButton(dialog, CommDlgId::Close);
    });
}

TEST_F(CommunicationDialogTest, EditOfAnyCellLastsUntilTheNextOpening) {
    StartWithRadio();
    Bytes edited;
    Bytes reopened;
    RunCommunication([&](QDialog& dialog) {
        CellGrid& map = *FindControl<CellGrid>(dialog, CommDlgId::Map);
        EditCell("ff");
        // Row 1, column 1 is address 0, a byte whose edit is not carried back into the document.
        DoubleClickCell(map, 1, 1);
        EXPECT_EQ(CellText(map, 1, 1), "FF");
        EXPECT_EQ(Comm(dialog).m_imageBytes[0], 0xFF);
        edited = DialogImage(dialog);
        ClickButton(dialog, CommDlgId::Close);
    });
    RunCommunication([&](QDialog& dialog) {
        reopened = DialogImage(dialog);
        ClickButton(dialog, CommDlgId::Close);
    });
    // Opening the dialog again encodes a fresh image, so the edited byte is gone.
    EXPECT_NE(reopened[0], 0xFF);
    // Byte 182 is stored in the document although a different cell was edited.
    EXPECT_EQ(Doc().m_factory[12], edited[182]);
}

// Enter and F2 on a map cell open the map editor for that cell, as a
// double-click does, and do not end the dialog through CLOSE.
TEST_F(CommunicationDialogTest, EnterAndF2OnAMapCellOpenItsEditor) {
    StartWithRadio();
    std::vector<std::string> addresses;
    // Two handlers are queued because each of the two keys opens the editor once; each notes the
    // address it was opened for and rejects, so nothing is changed.
    for (int i = 0; i < 2; ++i)
        ModalSeam::SetNextHandler("152", [&addresses](QDialog& editor) {
            addresses.push_back(
                FindControl<QLineEdit>(editor, MapEditDlgId::Address)->text().toStdString());
            editor.reject();
        });
    bool stillOpen = false;
    RunCommunication([&](QDialog& dialog) {
        CellGrid& map = *FindControl<CellGrid>(dialog, CommDlgId::Map);
        map.setFocus();
        // Row 12, column 9 is address 11 * 16 + 8 = 184, or 0xb8. The Down key moves one row on,
        // 16 bytes further, to 200, or 0xc8.
        map.setCurrentCell(12, 9);
        QTest::keyClick(&map, Qt::Key_Return);
        QTest::keyClick(&map, Qt::Key_Down);
        QTest::keyClick(&map, Qt::Key_F2);
        // Return in a dialog can press its default button, so the test checks that the key went to
        // the grid and left the dialog open.
        stillOpen = dialog.isVisible();
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(addresses, (std::vector<std::string>{"0xb8", "0xc8"}));
    EXPECT_TRUE(stillOpen);
}

// A read while the document is modified asks first; Cancel reads nothing,
// Discard and Save (to the file it asks for) read.
TEST_F(CommunicationDialogTest, ReadOfAModifiedDocumentAsksFirst) {
    const Bytes radio = RadioImage();
    StartWithRadio({}, radio);
    for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Save, MsgAnswer::Discard}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Frame().Action(Cmd::FileNew)->trigger(); // asks nothing: not modified
        Doc().m_channel[7].m_rxFreq = 455.5;
        // Keeps the edited document as bytes, to tell afterwards whether the read replaced it and
        // whether Save wrote the state from before the read.
        const std::vector<uint8_t> edited = ConfigFileBytes(Doc());
        const std::string saved = m_dir.File("before-read.dat");
        // Removes a leftover file, so the comparison after Save cannot succeed on old contents.
        std::remove(saved.c_str());
        MessageBoxSeam::Reset();
        // Answers are used in the order in which they are queued, so the notice needs one of its
        // own; otherwise it would take the answer meant for the save question.
        MessageBoxSeam::SetNextAnswer(MsgAnswer::Ok); // the notice as the dialog opens
        MessageBoxSeam::SetNextAnswer(answer);
        if (answer == MsgAnswer::Save)
            FileDialogSeam::SetNextAnswer(QString::fromStdString(saved));
        RunCommunication([](QDialog& dialog) {
            ClickButton(dialog, CommDlgId::Read);
            ClickButton(dialog, CommDlgId::Close);
        });
        const bool read = answer != MsgAnswer::Cancel;
        std::vector<std::string> shown{kTurnRadioOffAndOn, "Save changes to Untitled?"};
        if (read)
            shown.emplace_back("Read Complete!");
        EXPECT_EQ(MessageBoxSeam::ShownTexts(), shown);
        EXPECT_EQ(Doc().m_model, read ? Model::WQ610 : Model::WQ540);
        // Compares two truth values: the document must equal the edited one exactly when nothing
        // was read.
        EXPECT_EQ(ConfigFileBytes(Doc()) == edited, !read);
        if (answer == MsgAnswer::Save) {
            EXPECT_EQ(ReadBytes(saved), edited);
        }
        // A read fills the document: it differs from any file.
        EXPECT_TRUE(Frame().Tracker().IsModified());
        // After a read the document counts as modified, so File New asks and is answered with
        // Discard, which gives the next round a clean start.
        if (read) {
            MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
            Frame().Action(Cmd::FileNew)->trigger();
        }
    }
}

TEST_F(CommunicationDialogTest, ReadIsOneStepToUndoAndRedo) {
    const Bytes radio = RadioImage();
    StartWithRadio({}, radio);
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    RunCommunication([](QDialog& dialog) {
        ClickButton(dialog, CommDlgId::Read);
        ClickButton(dialog, CommDlgId::Close);
    });
    ASSERT_EQ(Doc().m_model, Model::WQ610);
    const std::vector<uint8_t> fromRadio = ConfigFileBytes(Doc());
    // The whole read is a single named step, although it replaces the model and all channels at
    // once.
    EXPECT_EQ(Frame().Action(Cmd::EditUndo)->text(), "&Undo Read from radio\tCtrl+Z");
    Frame().Action(Cmd::EditUndo)->trigger();
    EXPECT_EQ(ConfigFileBytes(Doc()), before);
    EXPECT_EQ(ModelBox()->currentIndex(), 1);
    EXPECT_FALSE(View().Sheet()->ChannelTab().GridWithoutPower().isHidden());
    // Undo leads back to the state the document started in, so the modified mark must go as well.
    EXPECT_FALSE(Frame().Tracker().IsModified());
    Frame().Action(Cmd::EditRedo)->trigger();
    EXPECT_EQ(ConfigFileBytes(Doc()), fromRadio);
    EXPECT_EQ(ModelBox()->currentIndex(), 2);
    EXPECT_NE(CellText(View().Sheet()->ChannelTab().GridWithPower(), 1, 1).find("150.0125"),
              std::string::npos);
}

TEST_F(CommunicationDialogTest, AfterAReadCompareWithAlsoListsTheDocumentAgainstTheRadiosImage) {
    const Bytes radio = RadioImage();
    StartWithRadio({}, radio);
    RunCommunication([](QDialog& dialog) {
        ClickButton(dialog, CommDlgId::Read);
        ClickButton(dialog, CommDlgId::Close);
    });
    ScratchDir files;
    ASSERT_TRUE(Doc().OnSaveDocument(files.File("same.dat")));
    // Flips the flag whichever way it stands, so there is a difference from both the saved file
    // and the radio's image.
    Doc().m_channel[0].m_scan = Doc().m_channel[0].m_scan ? 0 : 1; // an edit after the read
    EepromImage read{};
    std::copy(radio.begin(), radio.end(), read.begin());
    const std::vector<ByteDifference> expected =
        CompareImages(EncodeImage(Doc()), read, kImageSize - 1);
    // Makes sure that the edit reaches the encoded image; otherwise the comparison with the radio
    // would have nothing to list.
    ASSERT_FALSE(expected.empty());

    FileDialogSeam::SetNextAnswer(QString::fromStdString(files.File("same.dat")));
    QStringList againstFile;
    QStringList againstRadio;
    ModalSeam::SetNextHandler("Compare", [&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("Differences");
        auto* against = dialog.findChild<QComboBox*>("Against");
        // The second choice is there only because a read has supplied an image, so the box has to
        // be enabled.
        ASSERT_TRUE(against->isEnabled());
        for (int i = 0; i < list->count(); ++i)
            againstFile << list->item(i)->text();
        // Entry 0 compares with the file and entry 1 with the radio's image. Switching refills the
        // same list, so the first result must be collected before this line.
        against->setCurrentIndex(1);
        for (int i = 0; i < list->count(); ++i)
            againstRadio << list->item(i)->text();
    });
    Frame().Action(Cmd::FileCompare)->trigger();
    // The file holds no pass-through block, so those bytes differ too.
    ASSERT_FALSE(againstFile.isEmpty());
    EXPECT_TRUE(againstFile[0].startsWith("Channel 1: Scan ")) << againstFile[0].toStdString();
    const std::vector<FieldDifference> changes =
        CompareImageFields(EncodeImage(Doc()), read, kImageSize - 1);
    // Equal lengths are required before the loop uses one index for both lists.
    ASSERT_EQ(static_cast<int>(changes.size()), againstRadio.size());
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(QString::fromStdString(changes[i].text), againstRadio[static_cast<int>(i)]);
}

TEST_F(CommunicationDialogTest, FailedReadLeavesTheDocumentAndItsMark) {
    StartWithRadio({"--silent"});
    Doc().m_channel[7].m_rxFreq = 455.5;
    // The edit went straight into the document, so the tracker is made to look now; the Undo text
    // noted below then already belongs to this edit.
    Frame().Tracker().CheckForChange();
    const std::vector<uint8_t> edited = ConfigFileBytes(Doc());
    const QString undoText = Frame().Action(Cmd::EditUndo)->text();
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Ok);
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    RunCommunication([](QDialog& dialog) {
        ClickButton(dialog, CommDlgId::Read);
        ClickButton(dialog, CommDlgId::Close);
    });
    EXPECT_EQ(
        MessageBoxSeam::ShownTexts(),
        (std::vector<std::string>{kTurnRadioOffAndOn, "Save changes to Untitled?", kNoRadio}));
    // Discard was the answer, yet the edits survive: the document is replaced only when the read
    // succeeds.
    EXPECT_EQ(ConfigFileBytes(Doc()), edited);
    EXPECT_TRUE(Frame().Tracker().IsModified());
    // An unchanged text shows that the failed read added no undo step of its own.
    EXPECT_EQ(Frame().Action(Cmd::EditUndo)->text(), undoText);
}

} // namespace
