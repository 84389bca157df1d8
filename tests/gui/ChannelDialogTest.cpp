// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor: entries checked as the boxes are left, the band
// NOTICE, the flags and options with their notices, channel moves, and a
// whole edit session saved and turned into the radio's image.
#include "GuiTestSupport.h"

#include "ChannelEditorTemplate.h"
#include "Commands.h"
#include "NoticeTemplate.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "TonePickerTemplates.h"
#include "WarningTemplate.h"
#include "editors/ChannelDialog.h"
#include "editors/ChannelPage.h"
#include "editors/OptionSheet.h"
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <functional>

namespace {
// Drives the channel editor with simulated typing, clicks and focus changes, then compares the
// dialog's boxes, the stored ChannelSettings and the grid's cells. A test picks a model, Edit
// opens the dialog on a channel and runs the test's lambda inside it, and Enter types a value and
// moves the focus away, because leaving a box is what starts its check. Answers to nested notices
// have to be registered before the action that opens them. The document outlives a single Edit, so
// loops that reuse a channel empty it or reset it between passes. Model numbers are positions in
// the model box: even ones take VHF, odd ones UHF.
constexpr int kWQ510 = 0, kWQ540 = 1, kWQ610 = 2, kWQ640 = 3, kWQ610E = 4, kWQ640E = 5;

// Box, Ctl and Enter go through m_dialog, so they belong inside a body passed to Edit. The dialog
// is a local of Edit, and a control pointer kept after Edit returns would dangle.
class ChannelDialogTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Start();
    }
    // Sets the model both in the window's box and in the document, so code that reads either one
    // sees the same model. Call it before Edit, since the band limits and the power setting depend
    // on it.
    void UseModel(int model) {
        ModelBox()->setCurrentIndex(model);
        Doc().m_model = ModelAt(model);
    }
    // Takes the channel number the user sees, counted from 1: Channel(3) is m_channel[2]. There is
    // no range check, so 0 or a number past the last channel reads outside the array. Grid rows
    // carry the same number and need no shift, as in Cell(3, ...).
    ChannelSettings& Channel(int n) { return Doc().m_channel[n - 1]; }
    CellGrid& Grid() { return View().Sheet()->ChannelTab().ModelGrid(); }
    // The item is dereferenced unchecked, so a blank cell must still have an item, one with empty
    // text.
    QString Cell(int row, int col) { return Grid().item(row, col)->text(); }

    // The editor opened on channel n as the page opens it (modal, active);
    // body acts as the user while it is up. It closes with Cancel unless
    // body closed it.
    void Edit(int n, const std::function<void()>& body) {
        // The dialog's constructor receives just the view, so the channel to edit has to be set
        // here before the dialog is built.
        View().Editing().m_currentChannel = n;
        ChannelDialog dlg(View());
        RunActiveModal(dlg, "132", m_dialog, body);
    }
    QLineEdit* Box(int id) { return m_dialog->Control<QLineEdit>(id); }
    template <class T> T* Ctl(int id) { return m_dialog->Control<T>(id); }

    // The user types text into a box (replacing what it held) and then
    // leaves it for another control.
    void Enter(int id, const QString& text, int leaveTo = ChannelDlgId::Channel) {
        // The result depends on the entry as well as on leaveTo: an RX value that is copied into
        // an empty TX box pulls the focus to TX, and a refused TX value sends it to RX. Tests that
        // care check focusWidget afterwards.
        QLineEdit* box = Box(id);
        box->setFocus();
        TypeOver(box, text);
        // Moving the focus is the trigger: until the box loses it, the typed text is unchecked and
        // not stored.
        m_dialog->Control<QWidget>(leaveTo)->setFocus();
        QApplication::processEvents();
    }
    // A filled channel with every option in use.
    void FillChannel() {
        // The frequency comes first because the flags and tone buttons are disabled on a channel
        // without one.
        Enter(ChannelDlgId::RxFreq, "150.0125");
        // These clicks toggle, so they turn the flags on just when the channel starts with all
        // three at 0. Checking the PowerLow box stores m_powerHigh as 1.
        Ctl<QCheckBox>(ChannelDlgId::ScanOff)->click();
        Ctl<QCheckBox>(ChannelDlgId::WidthN)->click();
        Ctl<QCheckBox>(ChannelDlgId::PowerLow)->click();
        Ctl<QRadioButton>(ChannelDlgId::RxCtcss)->click();
        Ctl<QRadioButton>(ChannelDlgId::TxDcs)->click();
    }

    // Every entry of kRxCases into channel 3's RX box, with what it shows and stores.
    void ExpectRxCases();

    ChannelDialog* m_dialog = nullptr;
};

// One expected text serves three places, the RX box, the TX box and the grid cell, because an RX
// entry is copied into an empty TX box.
struct RxCase {
    const char* entry;
    const char* shown;
    ChannelStep step;
};
// Some entries fit two steps and pin down which one wins: 150.0125 is a multiple of both 2.5 and
// 6.25 kHz and gets 6.25, while 150.005 is a multiple of both 2.5 and 5 kHz and gets 5. An entry
// that fits none goes to the nearest 12.5 kHz: 150.003 is 12000.24 steps and becomes 150.0000,
// 150.009 is 12000.72 steps and becomes 150.0125.
const RxCase kRxCases[] = {
    {"150.0125", "150.0125", ChannelStep::Khz6_25}, {"150.005", "150.0050", ChannelStep::Khz5},
    {"150.0025", "150.0025", ChannelStep::Khz2_5},  {"150.003", "150.0000", ChannelStep::Khz6_25},
    {"150.009", "150.0125", ChannelStep::Khz6_25},  {"150.00625", "150.0062", ChannelStep::Khz6_25},
};
} // namespace

TEST_F(ChannelDialogTest, RxEntryFindsItsStepOrRoundsTo12500Hz) {
    // 150 MHz lies inside this model's band, so no band notice interrupts the entries.
    UseModel(kWQ610);
    ExpectRxCases();
}

// The boxes and the grid read and show the decimal point whatever the locale.
TEST_F(ChannelDialogTest, RxEntryKeepsTheDecimalPointInADecimalCommaLocale) {
    UseModel(kWQ610);
    for (const char* name : kDecimalCommaLocales) {
        SCOPED_TRACE(name);
        // Switched before the dialog is opened, so that filling the boxes, reading them back and
        // writing the grid all happen under the comma locale.
        const ScopedLocale locale(name);
        ExpectRxCases();
    }
}

void ChannelDialogTest::ExpectRxCases() {
    for (const RxCase& c : kRxCases) {
        // Reopened for every entry, so no case depends on what the dialog remembered from the one
        // before.
        Edit(3, [&] {
            Enter(ChannelDlgId::RxFreq, c.entry);
            EXPECT_EQ(Box(ChannelDlgId::RxFreq)->text(), c.shown) << c.entry;
            EXPECT_EQ(Channel(3).m_step, c.step) << c.entry;
            EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), c.shown) << c.entry;
            EXPECT_EQ(Cell(3, ChannelPage::ColRxFreq), c.shown) << c.entry;
            // Empties the channel for the next case. Its TX check relies on the copy that is made
            // when the TX box is empty.
            Enter(ChannelDlgId::RxFreq, "");
        });
    }
}

// The shown text and the stored double are checked apart, since a box could display the truncated
// value while the document still held the typed one.
struct TxCase {
    const char* rx;
    const char* tx;
    const char* shown;
    double stored;
};
const TxCase kTxCases[] = {
    {"150.005", "150.0074", "150.0050", 150.005},
    {"150.0125", "150.0174", "150.0125", 150.0125},
    {"150.0125", "150.0125", "150.0125", 150.0125},
};

TEST_F(ChannelDialogTest, TxEntryIsTruncatedToTheChannelsStep) {
    UseModel(kWQ610);
    for (const TxCase& c : kTxCases) {
        Edit(5, [&] {
            // RX has to be entered first, because it fixes the step that the TX entry is truncated
            // to.
            Enter(ChannelDlgId::RxFreq, c.rx);
            Enter(ChannelDlgId::TxFreq, c.tx);
            EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), c.shown) << c.rx << " " << c.tx;
            EXPECT_DOUBLE_EQ(Channel(5).m_txFreq, c.stored) << c.rx << " " << c.tx;
            EXPECT_EQ(Cell(5, ChannelPage::ColTxFreq), c.shown) << c.rx << " " << c.tx;
            // Guards against a TX entry that clears the channel, which would leave RX at 0.
            EXPECT_NE(Channel(5).m_rxFreq, 0.0);
            Enter(ChannelDlgId::RxFreq, "");
        });
    }
}

// "%8.4f" shows 150.00625 as "150.0062"; leaving the boxes unchanged must
// not move the channel to 150.0000.
TEST_F(ChannelDialogTest, A6250HzChannelKeepsItsValueWhenItsBoxesAreLeftUnchanged) {
    UseModel(kWQ610);
    Edit(5, [&] {
        Enter(ChannelDlgId::RxFreq, "150.00625");
        // Enter asked for the Channel box, but the copy into the empty TX box moved the focus
        // there. The next line therefore really leaves TX, which is the case under test.
        ASSERT_EQ(QApplication::focusWidget(), Box(ChannelDlgId::TxFreq));
        // These three moves leave TX and then RX without typing. Reading the shown 150.0062 back
        // would find no fitting step and round 12000.496 steps of 12.5 kHz down to 150.0000, so an
        // untouched box must not be parsed again.
        Box(ChannelDlgId::Channel)->setFocus();
        Box(ChannelDlgId::RxFreq)->setFocus();
        Box(ChannelDlgId::Channel)->setFocus();
        EXPECT_EQ(Box(ChannelDlgId::RxFreq)->text(), "150.0062");
        EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), "150.0062");
        EXPECT_DOUBLE_EQ(Channel(5).m_rxFreq, 150.00625);
        EXPECT_DOUBLE_EQ(Channel(5).m_txFreq, 150.00625);
        EXPECT_EQ(Channel(5).m_step, ChannelStep::Khz6_25);
    });
}

TEST_F(ChannelDialogTest, RxEntryIntoEmptyTxBoxIsCopiedAndFocusMovesThere) {
    UseModel(kWQ640);
    Edit(1, [&] {
        // Checked before the entry so that the enabled state further down is shown to come from
        // the frequency.
        EXPECT_FALSE(Ctl<QRadioButton>(ChannelDlgId::RxCtcss)->isEnabled());
        Enter(ChannelDlgId::RxFreq, "463.3375");
        EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), "463.3375");
        EXPECT_DOUBLE_EQ(Channel(1).m_txFreq, 463.3375);
        EXPECT_EQ(QApplication::focusWidget(), Box(ChannelDlgId::TxFreq));
        EXPECT_TRUE(Ctl<QRadioButton>(ChannelDlgId::RxCtcss)->isEnabled());
        EXPECT_EQ(Cell(1, ChannelPage::ColTxFreq), "463.3375");
    });
}

// Options a file or a radio left on a channel without frequency do not
// open its tone buttons: a tone picked there would fill an empty row.
TEST_F(ChannelDialogTest, EmptyChannelOpensWithItsControlsDisabled) {
    UseModel(kWQ610);
    // Options without a frequency, set directly in the document because the dialog itself offers
    // no way to pick them on an empty channel.
    Channel(6).m_rxOpt = Signalling::Ctcss;
    Channel(6).m_txOpt = Signalling::Dcs;
    Edit(6, [&] {
        // Counts through the ids, so it relies on their being consecutive from RxNoOption to
        // TxDcsButton with a control behind each of them. A control added inside that range is
        // covered without a change here.
        for (int id = ChannelDlgId::RxNoOption; id <= ChannelDlgId::TxDcsButton; ++id)
            EXPECT_FALSE(Ctl<QWidget>(id)->isEnabled()) << id;
        // The stored option is still displayed; being empty disables the button but does not clear
        // its mark.
        EXPECT_TRUE(Ctl<QRadioButton>(ChannelDlgId::RxCtcss)->isChecked());
        // The RX box has to stay usable, as it is the way to fill the channel.
        EXPECT_TRUE(Box(ChannelDlgId::RxFreq)->isEnabled());
    });
}

TEST_F(ChannelDialogTest, EmptyingEitherBoxDeletesTheChannelButKeepsPowerAndTones) {
    UseModel(kWQ610);
    for (int box : {ChannelDlgId::RxFreq, ChannelDlgId::TxFreq}) {
        // Power and tones survive the deletion in the first pass, so the second pass needs a full
        // reset. Otherwise the click on the power box in FillChannel would turn high power off.
        Channel(2) = ChannelSettings{};
        // Tone values differ from zero so that their survival can be seen.
        Channel(2).m_rxCtcss = 100.0;
        Channel(2).m_txDcs = 754;
        Edit(2, [&] {
            FillChannel();
            // Makes sure the grid was filled first; the blank cells expected below would otherwise
            // prove nothing.
            ASSERT_EQ(Cell(2, ChannelPage::ColRxOpt), "100.0");
            Enter(box, "");
            const ChannelSettings& ch = Channel(2);
            EXPECT_EQ(ch.m_rxFreq, 0.0) << box;
            EXPECT_EQ(ch.m_txFreq, 0.0) << box;
            // Adds the two flags and two options to test all four with one comparison.
            // Signalling::None counts as 0 here.
            EXPECT_EQ(ch.m_scan.Stored() + ch.m_wide.Stored() + static_cast<int32_t>(ch.m_rxOpt) +
                          static_cast<int32_t>(ch.m_txOpt),
                      0)
                << box;
            EXPECT_EQ(ch.m_powerHigh, 1) << box;
            EXPECT_EQ(ch.m_rxCtcss, 100.0) << box;
            EXPECT_EQ(ch.m_txDcs, 754) << box;
            EXPECT_TRUE(Box(ChannelDlgId::RxFreq)->text().isEmpty() &&
                        Box(ChannelDlgId::TxFreq)->text().isEmpty())
                << box;
            // Fails if the box is either still checked or still enabled.
            EXPECT_FALSE(Ctl<QCheckBox>(ChannelDlgId::ScanOff)->isChecked() ||
                         Ctl<QCheckBox>(ChannelDlgId::ScanOff)->isEnabled());
            EXPECT_TRUE(Ctl<QRadioButton>(ChannelDlgId::RxNoOption)->isChecked() &&
                        Ctl<QRadioButton>(ChannelDlgId::TxNoOption)->isChecked());
            // Walks the columns by number from RX frequency to power. The power cell must be blank
            // too, although the stored power is still 1.
            for (int col = ChannelPage::ColRxFreq; col <= ChannelPage::ColPower; ++col)
                EXPECT_TRUE(Cell(2, col).isEmpty()) << box << " column " << col;
        });
    }
}

// The band check has two stages: leaving RX raises m_outOfBand and keeps the value, and leaving TX
// then opens the notice. Yes keeps both frequencies and the flag; No empties both boxes and lowers
// it.
TEST_F(ChannelDialogTest, OutOfBandRxIsConfirmedOrRemovedByTheNotice) {
    UseModel(kWQ640);
    for (bool yes : {true, false}) {
        Edit(4, [&] {
            // Just under the 450 MHz limit. It is a whole number of 6.25 kHz steps (71984), so no
            // rounding carries it into the band.
            Enter(ChannelDlgId::RxFreq, "449.9");
            EXPECT_EQ(Box(ChannelDlgId::RxFreq)->text(), "449.9000");
            EXPECT_EQ(Channel(4).m_step, ChannelStep::Khz6_25);
            EXPECT_TRUE(View().Editing().m_outOfBand);
            EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), "449.9000");
            // Registered before the focus moves below, because the notice runs modally inside the
            // setFocus call and needs its answer at once.
            ModalSeam::SetNextHandler("136", [yes](QDialog& d) {
                FindControl<QPushButton>(d, yes ? NoticeDlgId::Yes : NoticeDlgId::No)->click();
            });
            Box(ChannelDlgId::TxFreq)->setFocus();
            Box(ChannelDlgId::Channel)->setFocus();
            EXPECT_EQ(ModalSeam::Opened().back(), "136");
            const QString kept = yes ? "449.9000" : "";
            EXPECT_EQ(Box(ChannelDlgId::RxFreq)->text(), kept);
            EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), kept);
            EXPECT_EQ(Cell(4, ChannelPage::ColRxFreq), kept);
            EXPECT_DOUBLE_EQ(Channel(4).m_rxFreq, yes ? 449.9 : 0.0);
            EXPECT_DOUBLE_EQ(Channel(4).m_txFreq, yes ? 449.9 : 0.0);
            EXPECT_EQ(View().Editing().m_outOfBand, yes);
            ModalSeam::Reset();
            Enter(ChannelDlgId::RxFreq, "");
            // The flag lives in the view's editing state and not in the dialog. After Yes it is
            // still up, and it would carry over into the next pass.
            View().Editing().m_outOfBand = false;
        });
    }
}

struct BandCase {
    int model;
    const char* rx;
    bool outOfBand;
};
const BandCase kBandCases[] = {
    {kWQ510, "147.9", true},    {kWQ510, "148", false},      {kWQ610, "174.0", false},
    {kWQ610, "174.0125", true}, {kWQ610E, "146", false},     {kWQ610E, "145.9875", true},
    {kWQ540, "490", false},     {kWQ640E, "490.0125", true}, {kWQ640E, "450", false},
};

TEST_F(ChannelDialogTest, BandCheckByModel) {
    for (const BandCase& c : kBandCases) {
        UseModel(c.model);
        Edit(6, [&] {
            Enter(ChannelDlgId::RxFreq, c.rx);
            EXPECT_EQ(View().Editing().m_outOfBand, c.outOfBand) << c.model << " " << c.rx;
            // Lowered before the RX box is emptied. The focus now sits in the TX box, and leaving
            // that with the flag up would open the band notice, for which this test registers no
            // answer.
            View().Editing().m_outOfBand = false;
            Enter(ChannelDlgId::RxFreq, "");
        });
    }
}

TEST_F(ChannelDialogTest, NegativeFrequencyIsRefusedAndThePreviousValueComesBack) {
    UseModel(kWQ610);
    Edit(7, [&] {
        // Also fills TX by the copy, so both boxes have a previous value to go back to.
        Enter(ChannelDlgId::RxFreq, "150.0125");
        for (int box : {ChannelDlgId::RxFreq, ChannelDlgId::TxFreq}) {
            // Clears the list in each pass, so the comparison below proves exactly one message per
            // box.
            MessageBoxSeam::Reset();
            Enter(box, "-150.0125");
            EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                      std::vector<std::string>{"Valid Settings VHF 148 - 174 Mhz"});
            EXPECT_EQ(Box(box)->text(), "150.0125");
            // Both stored values are checked for either box: a refused entry must not touch the
            // other frequency.
            EXPECT_DOUBLE_EQ(Channel(7).m_rxFreq, 150.0125);
            EXPECT_DOUBLE_EQ(Channel(7).m_txFreq, 150.0125);
        }
    });
}

// A TX value needs the step that RX determines, so on an empty channel it is refused, wiped, and
// the focus is sent to RX instead of the box that was asked for.
TEST_F(ChannelDialogTest, TxEntryOnAnEmptyChannelAsksForTheRxFrequency) {
    UseModel(kWQ610);
    Edit(8, [&] {
        Enter(ChannelDlgId::TxFreq, "150.0125");
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  std::vector<std::string>{"Input Rx Frequency first!"});
        EXPECT_TRUE(Box(ChannelDlgId::TxFreq)->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), Box(ChannelDlgId::RxFreq));
        EXPECT_EQ(Channel(8).m_txFreq, 0.0);
    });
}

TEST_F(ChannelDialogTest, ALeaveCheckRunsOnceWhateverTheWindowDoes) {
    UseModel(kWQ610);
    Edit(8, [&] {
        Box(ChannelDlgId::TxFreq)->setFocus();
        // The text must be an edit that would be refused, so that a check run too early shows up
        // as a message.
        QTest::keyClicks(Box(ChannelDlgId::TxFreq), "150");
        // A message box or popup taking the activation does not leave the box.
        for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            // Sent straight to the box, so the real keyboard focus stays where it is. If the
            // handler treated these reasons as leaving, the message would appear here and the
            // typed 150 would be wiped.
            QFocusEvent out(QEvent::FocusOut, reason);
            QApplication::sendEvent(Box(ChannelDlgId::TxFreq), &out);
        }
        EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
        EXPECT_EQ(Box(ChannelDlgId::TxFreq)->text(), "150");
        // The one real departure, which must give exactly one message in spite of the two events
        // before it.
        Box(ChannelDlgId::Channel)->setFocus();
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  std::vector<std::string>{"Input Rx Frequency first!"});
    });
}

TEST_F(ChannelDialogTest, OkWithTheFocusStillInAnEditedBoxKeepsTheEntry) {
    UseModel(kWQ610);
    Edit(9, [&] {
        Box(ChannelDlgId::RxFreq)->setFocus();
        QTest::keyClicks(Box(ChannelDlgId::RxFreq), "150.005");
        // Return accepts the dialog while the box still has the focus, so closing has to run the
        // same check and store that leaving the box does.
        QTest::keyClick(Box(ChannelDlgId::RxFreq), Qt::Key_Return);
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_DOUBLE_EQ(Channel(9).m_rxFreq, 150.005);
        EXPECT_EQ(Cell(9, ChannelPage::ColRxFreq), "150.0050");
    });
}

TEST_F(ChannelDialogTest, GmskNoticeIsShownOnceForTheToneChoices) {
    UseModel(kWQ610);
    // Set before the dialog opens, so the notice conditions hold from its first click.
    Doc().m_modem = 1;
    Doc().m_gmsk = 1;
    Edit(1, [&] {
        Enter(ChannelDlgId::RxFreq, "150.0125");
        // Four tone choices in a row share one notice. The closing RxNoOption click sets RX back
        // to None while TX stays on DCS, which shows that the two groups are independent.
        for (int radio : {ChannelDlgId::RxCtcss, ChannelDlgId::RxDcs, ChannelDlgId::TxCtcss,
                          ChannelDlgId::TxDcs, ChannelDlgId::RxNoOption})
            Ctl<QRadioButton>(radio)->click();
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  std::vector<std::string>{"Tone isn't used in GMSK modem"});
        EXPECT_EQ(Channel(1).m_rxOpt, Signalling::None);
        EXPECT_EQ(Channel(1).m_txOpt, Signalling::Dcs);
        // The picker button follows the selected option: with TX on DCS its DCS button is enabled
        // and the CTCSS one is disabled.
        EXPECT_TRUE(Ctl<QPushButton>(ChannelDlgId::TxDcsButton)->isEnabled());
        EXPECT_FALSE(Ctl<QPushButton>(ChannelDlgId::TxCtcssButton)->isEnabled());
    });
}

TEST_F(ChannelDialogTest, TwoToneChoiceShowsBothNoticesAndTheGroupBoth) {
    UseModel(kWQ610);
    Doc().m_modem = 1;
    Doc().m_gmsk = 1;
    Doc().m_ffsk = 1;
    Edit(1, [&] {
        Enter(ChannelDlgId::RxFreq, "150.0125");
        // Starts from a different group, so Both can only come from the click.
        Channel(1).m_toneGroup = ToneGroup::ToneA;
        Ctl<QRadioButton>(ChannelDlgId::RxTwoTone)->click();
        EXPECT_EQ(MessageBoxSeam::ShownTexts(),
                  (std::vector<std::string>{"Tone isn't used in GMSK modem",
                                            "Two Tone isn't used in FFSK modem"}));
        EXPECT_EQ(Channel(1).m_rxOpt, Signalling::TwoTone);
        EXPECT_EQ(Channel(1).m_toneGroup, ToneGroup::Both);
        EXPECT_EQ(Ctl<QPushButton>(ChannelDlgId::RxTwoToneButton)->text(), "Both");
        EXPECT_EQ(Cell(1, ChannelPage::ColRxOpt), "Both");
    });
}

TEST_F(ChannelDialogTest, PowerBoxOnlyForModelsWithAPowerSetting) {
    for (int model : {kWQ510, kWQ540, kWQ610, kWQ640, kWQ610E, kWQ640E}) {
        UseModel(model);
        Edit(1, [&] {
            // Odd models are the UHF ones and even models the VHF ones, which keeps every entry in
            // band and the notice away.
            Enter(ChannelDlgId::RxFreq, model % 2 ? "460" : "160");
            EXPECT_TRUE(Ctl<QCheckBox>(ChannelDlgId::ScanOff)->isEnabled()) << model;
            // Relies on the order of the model numbers: those from kWQ610 up have the power
            // setting, WQ510 and WQ540 do not.
            EXPECT_EQ(Ctl<QCheckBox>(ChannelDlgId::PowerLow)->isEnabled(), model >= kWQ610)
                << model;
            Enter(ChannelDlgId::RxFreq, "");
        });
    }
}

// The On fields describe the checked box and the Off fields the box after it has been unchecked
// again, not the state in which it opened.
struct FlagBoxCase {
    int box;
    int column;
    const char* captionOn;
    const char* cellOn;
    const char* captionOff;
    const char* cellOff;
};
// The ids name the unchecked state for some boxes: checked, ScanOff means scan on and PowerLow
// means high power. WidthN checked stores m_wide as 1 and shows 'S'.
const FlagBoxCase kFlagBoxCases[] = {
    {ChannelDlgId::ScanOff, ChannelPage::ColScan, "Scan CH ON", "S", "Scan CH OFF", "OFF"},
    {ChannelDlgId::WidthN, ChannelPage::ColWidth, "Width 'S'", "S", "Width 'N'", "N"},
    {ChannelDlgId::PowerLow, ChannelPage::ColPower, "Power High", "High", "Power Low", "Low"},
};

TEST_F(ChannelDialogTest, FlagBoxesStoreAtOnceWithTheirCaptionsAndCells) {
    UseModel(kWQ610);
    Edit(3, [&] {
        Enter(ChannelDlgId::RxFreq, "150.0125");
        for (const FlagBoxCase& c : kFlagBoxCases) {
            auto* box = Ctl<QCheckBox>(c.box);
            // The click toggles, so on first and off second matches boxes that open unchecked.
            for (bool on : {true, false}) {
                box->click();
                const ChannelSettings& ch = Channel(3);
                // Read after the click, while the dialog is still open: the flag is stored at once
                // and does not wait for OK.
                const Flag flag = c.box == ChannelDlgId::ScanOff  ? ch.m_scan
                                  : c.box == ChannelDlgId::WidthN ? ch.m_wide
                                                                  : ch.m_powerHigh;
                EXPECT_EQ(flag, on ? 1 : 0) << c.box;
                EXPECT_EQ(box->text(), on ? c.captionOn : c.captionOff) << c.box;
                EXPECT_EQ(Cell(3, c.column), on ? c.cellOn : c.cellOff) << c.box;
            }
        }
    });
}

TEST_F(ChannelDialogTest, ScanWithTheModemOnAsksTheWarning) {
    UseModel(kWQ610);
    // No has to come first. It leaves scan at 0, so the click in the second pass turns it on
    // again; after a Yes the channel would keep scan at 1 and the next click would turn it off.
    for (bool yes : {false, true}) {
        // Set in each pass because answering Yes switches the modem off.
        Doc().m_modem = 1;
        Edit(2, [&] {
            Enter(ChannelDlgId::RxFreq, "150.0125");
            ModalSeam::SetNextHandler("134", [yes](QDialog& d) {
                FindControl<QPushButton>(d, yes ? WarningDlgId::Yes : WarningDlgId::No)->click();
            });
            Ctl<QCheckBox>(ChannelDlgId::ScanOff)->click();
            EXPECT_EQ(Channel(2).m_scan, yes ? 1 : 0);
            // A refused click must be taken back in the box as well as in the document.
            EXPECT_EQ(Ctl<QCheckBox>(ChannelDlgId::ScanOff)->isChecked(), yes);
            EXPECT_EQ(Ctl<QCheckBox>(ChannelDlgId::ScanOff)->text(),
                      yes ? "Scan CH ON" : "Scan CH OFF");
            EXPECT_EQ(Cell(2, ChannelPage::ColScan), yes ? "S" : "OFF");
            EXPECT_EQ(Doc().m_modem, yes ? 0 : 1);
            // The refusal mark is passing state; left up, it could affect a later request.
            EXPECT_FALSE(View().Editing().m_requestRefused);
        });
    }
}

TEST_F(ChannelDialogTest, TabOnCancelMovesToTheNextChannelAndFrom16ToChannel1) {
    UseModel(kWQ610);
    // Gives channel 1 a frequency, so that arriving there can be told from an empty reload.
    Channel(1).m_rxFreq = Channel(1).m_txFreq = 151.0;
    Edit(15, [&] {
        // The dialog changes channel in place without being reopened, so this pointer stays good
        // for both moves.
        auto* cancel = Ctl<QPushButton>(DlgId::Cancel);
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Tab);
        EXPECT_EQ(Box(ChannelDlgId::Channel)->text(), "16");
        EXPECT_EQ(View().Editing().m_currentChannel, 16);
        EXPECT_TRUE(MessageBoxSeam::ShownTexts().empty());
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Tab);
        // Going past 16 is reported and then wraps to channel 1; the step from 15 to 16 was
        // silent.
        EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Out of range channel"});
        EXPECT_EQ(Box(ChannelDlgId::Channel)->text(), "1");
        EXPECT_EQ(View().Editing().m_currentChannel, 1);
        EXPECT_EQ(Box(ChannelDlgId::RxFreq)->text(), "151.0000");
    });
}

// The box displays the channel and does not select one: the typed 9 is replaced by the current
// number and no move takes place.
TEST_F(ChannelDialogTest, TypingInTheChannelBoxReloadsTheCurrentChannel) {
    Edit(4, [&] {
        Box(ChannelDlgId::Channel)->setFocus();
        QTest::keyClicks(Box(ChannelDlgId::Channel), "9");
        EXPECT_EQ(Box(ChannelDlgId::Channel)->text(), "4");
        EXPECT_EQ(View().Editing().m_currentChannel, 4);
    });
}

// The user's way through the window: double-click a channel, fill the
// dialog, OK; three channels, then File>Save. The saved file's image holds
// the blocks that the same channels give when set directly.
TEST_F(ChannelDialogTest, EditSessionSavesChannelsThatTheImageCarries) {
    UseModel(kWQ640);
    // An empty tx means that the value copied from RX is kept. The radio fields hold control ids.
    struct Entry {
        int channel;
        const char* rx;
        const char* tx;
        int rxRadio;
        int txRadio;
        bool scan, wide, power;
    };
    // Together the rows cover CTCSS, DCS and two-tone on RX. In the last one 470.0074 is truncated
    // to the 5 kHz step and ends as 470.005.
    const Entry entries[] = {
        {1, "450.0125", "455.0125", ChannelDlgId::RxCtcss, ChannelDlgId::TxDcs, true, true, true},
        {2, "463.3375", "", ChannelDlgId::RxDcs, ChannelDlgId::TxCtcss, false, true, false},
        {5, "470.005", "470.0074", ChannelDlgId::RxTwoTone, ChannelDlgId::TxNoOption, true, false,
         true},
    };
    for (const Entry& e : entries) {
        // The page creates this dialog itself during the double-click below, so the user's actions
        // have to wait in a handler. The entry is captured by value.
        ModalSeam::SetNextHandler("132", [e](QDialog& d) {
            auto& dlg = static_cast<ChannelDialog&>(d);
            ASSERT_TRUE(ActivateAndWait(dlg));
            QApplication::processEvents();
            // Does the work of Enter for a dialog that Edit did not open and m_dialog does not
            // point to.
            auto leave = [&dlg](int id, const char* text) {
                auto* box = dlg.Control<QLineEdit>(id);
                box->setFocus();
                TypeOver(box, text);
                dlg.Control<QWidget>(ChannelDlgId::Channel)->setFocus();
                QApplication::processEvents();
            };
            leave(ChannelDlgId::RxFreq, e.rx);
            if (*e.tx)
                leave(ChannelDlgId::TxFreq, e.tx);
            for (auto [id, on] : {std::pair{ChannelDlgId::ScanOff, e.scan},
                                  {ChannelDlgId::WidthN, e.wide},
                                  {ChannelDlgId::PowerLow, e.power}})
                if (on)
                    dlg.Control<QCheckBox>(id)->click();
            // Registered before any tone button is pressed. Row 1, column 5 of this picker is
            // 100.0 Hz, which the grid check and the expected channels below rely on.
            ModalSeam::SetNextHandler("139", [](QDialog& p) {
                auto& grid = *FindControl<CellGrid>(p, TonePickerId::Grid);
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 5));
                ClickButton(p, DlgId::Ok);
            });
            // Accepts the picker as it opens, which gives the DCS code 23 expected below.
            ModalSeam::SetNextHandler("137", [](QDialog& p) { ClickButton(p, DlgId::Ok); });
            dlg.Control<QRadioButton>(e.rxRadio)->click();
            dlg.Control<QRadioButton>(e.txRadio)->click();
            // Just the button of a selected option is enabled. Channel 1 thus opens the CTCSS
            // picker and then the DCS one, channel 2 the other way round, and channel 5 none.
            for (int button : {ChannelDlgId::RxCtcssButton, ChannelDlgId::RxDcsButton,
                               ChannelDlgId::TxCtcssButton, ChannelDlgId::TxDcsButton})
                if (dlg.Control<QPushButton>(button)->isEnabled())
                    dlg.Control<QPushButton>(button)->click();
            dlg.Control<QPushButton>(DlgId::Ok)->click();
        });
        DoubleClickCell(Grid(), e.channel, ChannelPage::ColRxFreq);
    }
    const QStringList opened = ModalSeam::Opened();
    // Cuts off whatever was opened before the first editor. The order of the rest follows the
    // button loop, RX before TX.
    EXPECT_EQ(opened.mid(opened.indexOf("132")),
              (QStringList{"132", "139", "137", "132", "137", "139", "132"}));
    EXPECT_EQ(Cell(1, ChannelPage::ColRxOpt), "100.0");
    EXPECT_EQ(Cell(5, ChannelPage::ColTxFreq), "470.0050");

    ScratchDir scratch;
    // The answer has to be waiting before Save is triggered, as the file dialog is asked during
    // that call.
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("session.dat")));
    Frame().Action(Cmd::FileSave)->trigger();
    const std::string image = scratch.File("session.bin");
    // The image comes from a separate program reading the saved file, so an error in writing or in
    // reading the file shows up here too.
    const std::string command = std::string(TPQ_BIN_DIR "/tools/tpq482e-cli image '") +
                                scratch.File("session.dat") + "' -o '" + image + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> bytes = ReadBytes(image);
    // Asserted before the blocks are cut out, since the iterators below would run past the end of
    // a shorter file.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kImageSize));

    // The same three channels set directly on a start-up document.
    Document expected = NewDocument(kWQ640);
    // Options are given as plain numbers: 0 none, 1 CTCSS, 2 DCS, 3 two-tone. The returned
    // reference lets the caller add tones and flags.
    auto set = [&expected](int n, double rx, double tx, ChannelStep step, int rxOpt,
                           int txOpt) -> ChannelSettings& {
        ChannelSettings& ch = expected.m_channel[n - 1];
        ch.m_rxFreq = rx, ch.m_txFreq = tx, ch.m_step = step;
        ch.m_rxOpt = static_cast<Signalling>(rxOpt), ch.m_txOpt = static_cast<Signalling>(txOpt);
        return ch;
    };
    ChannelSettings& ch1 = set(1, 450.0125, 455.0125, ChannelStep::Khz6_25, 1, 2);
    ch1.m_rxCtcss = 100.0, ch1.m_txDcs = 23, ch1.m_scan = ch1.m_wide = ch1.m_powerHigh = 1;
    // TX equals RX here, matching the entry whose TX box was left alone.
    ChannelSettings& ch2 = set(2, 463.3375, 463.3375, ChannelStep::Khz6_25, 2, 1);
    ch2.m_rxDcs = 23, ch2.m_txCtcss = 100.0, ch2.m_wide = 1;
    // Holds the truncated TX value and not the typed 470.0074.
    ChannelSettings& ch5 = set(5, 470.005, 470.005, ChannelStep::Khz5, 3, 0);
    ch5.m_toneGroup = ToneGroup::Both, ch5.m_scan = ch5.m_powerHigh = 1;
    const EepromImage encoded = EncodeImage(expected);
    // Compares the blocks of untouched channels as well, so an edit that spilled into a neighbour
    // would fail. Bytes outside the channel blocks are not compared.
    for (int n = 0; n < Document::kChannels; ++n) {
        const int base = ImageLayout::ChannelBase(n);
        const std::vector<uint8_t> block(bytes.begin() + base,
                                         bytes.begin() + base + ImageLayout::kChannelBlockSize);
        const std::vector<uint8_t> want(encoded.begin() + base,
                                        encoded.begin() + base + ImageLayout::kChannelBlockSize);
        EXPECT_EQ(block, want) << "channel " << n + 1;
    }
}
