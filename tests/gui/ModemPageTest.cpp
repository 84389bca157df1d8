// SPDX-License-Identifier: GPL-3.0-or-later
// The modem page as the user drives it: modem types and their baud lists,
// switching the modem on against a missing type, scanning channels and tones,
// the mode and flow control rules, the base block, DEFAULT, the delay boxes
// checked when left, the VHF rule on TX delay 2, the NO MODEM layout, values
// a damaged file or image brings, and every option on its way to the file
// and the EEPROM image.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "ModemCondTemplate.h"
#include "ModemPageTemplate.h"
#include "TestSupport.h"
#include "WarningTemplate.h"
#include "editors/ModemConditionDialog.h"
#include "editors/ModemPage.h"
#include "editors/OptionSheet.h"
#include "editors/SystemGpsPage.h"
#include "editors/WarningDialog.h"
#include "eeprom/Image.h"
#include "model/ConfigFileBytes.h"
#include "model/FieldMember.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cctype>

namespace {
using Texts = std::vector<std::string>;

// Every input control of the page.
const int kInputControls[] = {ModemPageId::Gmsk,          ModemPageId::Ffsk,
                              ModemPageId::Modem,         ModemPageId::DumbMode,
                              ModemPageId::AutoMode,      ModemPageId::TxOffDelay,
                              ModemPageId::TxOnDelay,     ModemPageId::RxOnDelay,
                              ModemPageId::BaseBlockSize, ModemPageId::Preamble,
                              ModemPageId::WaitBusy,      ModemPageId::FlowControl,
                              ModemPageId::TxDelay1,      ModemPageId::Default,
                              ModemPageId::BaudS,         ModemPageId::BaudN,
                              ModemPageId::TxDelay2,      ModemPageId::TxForcing,
                              ModemPageId::InitData,      ModemPageId::StartBitErrors,
                              ModemPageId::BaseBlock,     ModemPageId::Afsk,
                              ModemPageId::V23,           ModemPageId::Bell202};

// The shared base for the tests below. A test sets up the document through Doc(), brings up the
// page with Page(), acts on controls by id, then compares the document with what the controls
// show. Both sides are checked because several rules change only one of them, for example a list
// that shows NONE while the stored size stays.
class ModemPageTest : public SheetPageFixture<ModemPage, &OptionSheet::ModemTab> {
protected:
    // Enter leaves a box for the tick box 1059.
    ModemPageTest() : SheetPageFixture(ModemPageId::TxForcing) {}

    // The base fixture has to run first, since View() is used straight after it. The condition is
    // set to Modem because NO MODEM disables the input controls and clicks would have no effect.
    // The Reset comes last so that tests comparing ModalSeam::Opened() with an exact list start
    // from an empty one.
    void SetUp() override {
        SheetPageFixture::SetUp();
        View().Editing().m_modemCondition = ModemCondition::Modem;
        ModalSeam::Reset(); // the start-up's modem condition dialog
    }

    QStringList Entries(int id) {
        QStringList entries;
        QComboBox* list = Ctl<QComboBox>(id);
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }
    QString Shown(int id) { return Ctl<QComboBox>(id)->currentText(); }

    // A modem type ticked and the modem switched on.
    void ModemOn(int typeBox) {
        // The type goes first, because the modem box is refused with a message while no type is
        // ticked. The ASSERT at the end returns only from this helper, so a failure is reported
        // but the calling test still runs on.
        Page();
        Click(typeBox);
        Click(ModemPageId::Modem);
        ASSERT_EQ(Doc().m_modem, 1);
    }
};

// Expected state after one type box is ticked. The stored numbers are positions in the lists, not
// rates: "9600" in {"4800", "9600"} is 1, and "4800" in {"1200", "2400", "4800"} is 2.
struct BaudCase {
    int typeBox;
    QStringList bandS;
    QStringList bandN;
    const char* chosenS;
    const char* chosenN;
    int32_t storedS; // -1: left as it was
    int32_t storedN;
    std::vector<int> othersDisabled;
};
// Ticking a type picks the last entry of both its lists. For GMSK and FFSK that position is also
// stored; AFSK has a single rate and leaves the document's baud fields alone, hence its -1. GMSK
// also lists TX delay 2 among the controls it disables, which is not a type box but follows the
// same tick.
const BaudCase kBaudCases[] = {
    {ModemPageId::Gmsk,
     {"4800", "9600"},
     {"4800"},
     "9600",
     "4800",
     1,
     0,
     {ModemPageId::Ffsk, ModemPageId::Afsk, ModemPageId::TxDelay2}},
    {ModemPageId::Ffsk,
     {"1200", "2400", "4800"},
     {"1200", "2400"},
     "4800",
     "2400",
     2,
     1,
     {ModemPageId::Gmsk, ModemPageId::Afsk}},
    {ModemPageId::Afsk,
     {"1200"},
     {"1200"},
     "1200",
     "1200",
     -1,
     -1,
     {ModemPageId::Gmsk, ModemPageId::Ffsk}},
};
// The parameter comes in through WithParamInterface because the page fixture already is a gtest
// Test; TestWithParam would bring in a second Test base. The other parameterised fixtures here are
// built the same way.
class ModemPageBaudTest : public ModemPageTest, public ::testing::WithParamInterface<BaudCase> {};

// Walks one type through its whole life: ticked with the modem off, modem switched on, type
// unticked again. The rates are filled and stored at the first step but can be used only from the
// second, and the last step has to undo both.
TEST_P(ModemPageBaudTest, TickingATypeFillsItsBaudLists) {
    const BaudCase& c = GetParam();
    // 7 is not a position in any of these lists, so it shows who wrote the field. With GMSK it
    // must become 1 for band S and 0 for band N; with AFSK it must still be 7 at the end.
    Doc().m_baudS = 7; // what AFSK leaves alone
    Doc().m_baudN = 7;
    Page();
    Click(c.typeBox);
    EXPECT_EQ(Entries(ModemPageId::BaudS), c.bandS);
    EXPECT_EQ(Entries(ModemPageId::BaudN), c.bandN);
    EXPECT_EQ(Shown(ModemPageId::BaudS), c.chosenS);
    EXPECT_EQ(Shown(ModemPageId::BaudN), c.chosenN);
    EXPECT_EQ(Doc().m_baudS, c.storedS < 0 ? 7 : c.storedS);
    EXPECT_EQ(Doc().m_baudN, c.storedN < 0 ? 7 : c.storedN);
    for (int id : c.othersDisabled)
        EXPECT_FALSE(Enabled(id)) << id;
    // The modem is still off: the rates wait, disabled.
    EXPECT_FALSE(Enabled(ModemPageId::BaudS));
    EXPECT_FALSE(Enabled(ModemPageId::BaudN));

    Click(ModemPageId::Modem);
    EXPECT_EQ(Doc().m_modem, 1);
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Enable");
    EXPECT_TRUE(Enabled(ModemPageId::BaudS));
    EXPECT_TRUE(Enabled(ModemPageId::BaudN));

    // Unticking the type switches the modem off and frees the other types.
    Click(c.typeBox);
    // The modem box itself was not clicked here. Taking away the type must clear the modem flag,
    // the tick and the caption together, since a modem without a type is not allowed.
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_FALSE(Ticked(ModemPageId::Modem));
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Disable");
    EXPECT_FALSE(Enabled(ModemPageId::BaudS));
    EXPECT_FALSE(Enabled(ModemPageId::BaudN));
    for (int id : c.othersDisabled)
        EXPECT_TRUE(Enabled(id)) << id;
}
INSTANTIATE_TEST_SUITE_P(Types, ModemPageBaudTest, ::testing::ValuesIn(kBaudCases),
                         [](const ::testing::TestParamInfo<BaudCase>& info) {
                             // gtest wants unique names made of letters, digits and underscores.
                             // The box id is enough because no two rows share a type box.
                             return "Box" + std::to_string(info.param.typeBox);
                         });

TEST_F(ModemPageTest, AnotherTypeRefillsTheBaudLists) {
    Page();
    // Two clicks, on and off again. While FFSK is ticked the GMSK box is disabled, so the type can
    // only be changed by unticking the old one first. The lists must then hold the GMSK rates
    // alone, with none of the FFSK ones left over.
    Click(ModemPageId::Ffsk);
    Click(ModemPageId::Ffsk);
    Click(ModemPageId::Gmsk);
    EXPECT_EQ(Entries(ModemPageId::BaudS), QStringList({"4800", "9600"}));
    EXPECT_EQ(Entries(ModemPageId::BaudN), QStringList({"4800"}));
    EXPECT_EQ(Shown(ModemPageId::BaudS), "9600");
    EXPECT_EQ(Shown(ModemPageId::BaudN), "4800");
    EXPECT_EQ(Doc().m_ffsk, 0);
    EXPECT_EQ(Doc().m_gmsk, 1);
}

// The document starts with BELL 202 stored, yet ticking AFSK shows V23. This pins the difference
// between what the radio buttons show and what is stored: the field changes only at the click on
// V23, from 1 to 0.
TEST_F(ModemPageTest, AfskShowsV23AndStoresTheStandardClicked) {
    Doc().m_bell202 = 1;
    Page();
    EXPECT_FALSE(Enabled(ModemPageId::V23));
    EXPECT_FALSE(Enabled(ModemPageId::Bell202));
    Click(ModemPageId::Afsk);
    EXPECT_TRUE(Enabled(ModemPageId::V23));
    EXPECT_TRUE(Ticked(ModemPageId::V23));
    EXPECT_EQ(Doc().m_bell202, 1); // shown only: the standard is stored when clicked
    Click(ModemPageId::Bell202);
    EXPECT_EQ(Doc().m_bell202, 1);
    Click(ModemPageId::V23);
    EXPECT_EQ(Doc().m_bell202, 0);
    Click(ModemPageId::Afsk);
    EXPECT_FALSE(Enabled(ModemPageId::V23));
    EXPECT_FALSE(Enabled(ModemPageId::Bell202));
}

// The refusal comes as a message box and leaves both the tick and the stored flag off. No dialog
// may open either, so the missing type is dealt with before any question about scanning channels.
TEST_F(ModemPageTest, ModemNeedsAType) {
    Page();
    Click(ModemPageId::Modem);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"You should select GMSK, FFSK or AFSK!"});
    EXPECT_FALSE(Ticked(ModemPageId::Modem));
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_TRUE(ModalSeam::Opened().isEmpty());
}

TEST_F(ModemPageTest, GmskDisablesTxDelay2) {
    Page();
    EXPECT_TRUE(Enabled(ModemPageId::TxDelay2));
    ModemOn(ModemPageId::Gmsk);
    EXPECT_FALSE(Enabled(ModemPageId::TxDelay2));
    // A refresh sets the controls from the document again, so it has to apply the GMSK rule as
    // well. Otherwise TX delay 2 would come back enabled while GMSK is still ticked.
    Page().Refresh();
    EXPECT_FALSE(Enabled(ModemPageId::TxDelay2));
    Click(ModemPageId::Gmsk);
    EXPECT_TRUE(Enabled(ModemPageId::TxDelay2));
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Disable");
}

// One answer to the question and its result. Yes gives the modem priority: modem 1, scan flag 0.
// No keeps the scanning: modem 0, scan flag 1.
struct WarningCase {
    int button; // WarningDlgId::Yes or No
    int32_t modemAfter;
    int32_t scanAfter;
    const char* caption;
};
class ModemPageWarningTest : public ModemPageTest,
                             public ::testing::WithParamInterface<WarningCase> {};

TEST_P(ModemPageWarningTest, ModemOnWithScanningChannelsAsksFirst) {
    const WarningCase& c = GetParam();
    Doc().m_channel[2].m_rxFreq = 460.0125;
    Doc().m_channel[2].m_scan = 1;
    Page();
    Click(ModemPageId::Ffsk);
    // The handler must be in place before the click, because the dialog opens and is answered
    // while that click is still being handled. "134" is the id under which the warning dialog is
    // opened.
    ModalSeam::SetNextHandler("134", [&c](QDialog& d) { ClickButton(d, c.button); });
    Click(ModemPageId::Modem);
    EXPECT_EQ(ModalSeam::Opened(), QStringList{"134"});
    EXPECT_EQ(Doc().m_modem, c.modemAfter);
    EXPECT_EQ(Ticked(ModemPageId::Modem), c.modemAfter != 0);
    EXPECT_EQ(Caption(ModemPageId::Modem), c.caption);
    EXPECT_EQ(Enabled(ModemPageId::BaudS), c.modemAfter != 0);
    EXPECT_EQ(Doc().m_channel[2].m_scan, c.scanAfter);
    // The request flag must be down again after either answer, so that it does not carry over to
    // the next time the warning is opened.
    EXPECT_FALSE(View().Editing().m_modemRequest);

    // Switching the modem off never asks.
    ModalSeam::Reset();
    // After Yes the flag was cleared, so it is set again here. Without a scanning channel there
    // would be nothing to ask about, and the check that switching off asks nothing would prove
    // little. After No the modem is already off and the click is skipped.
    Doc().m_channel[2].m_scan = 1;
    if (Ticked(ModemPageId::Modem))
        Click(ModemPageId::Modem);
    EXPECT_TRUE(ModalSeam::Opened().isEmpty());
    EXPECT_EQ(Doc().m_modem, 0);
}
INSTANTIATE_TEST_SUITE_P(Answers, ModemPageWarningTest,
                         ::testing::Values(WarningCase{WarningDlgId::Yes, 1, 0, "Modem Enable"},
                                           WarningCase{WarningDlgId::No, 0, 1, "Modem Disable"}),
                         [](const ::testing::TestParamInfo<WarningCase>& info) {
                             return info.param.button == WarningDlgId::Yes ? std::string("Yes")
                                                                           : std::string("No");
                         });

// The same dialog from the other side: a channel wants to scan while the modem is on. Here Yes
// gives way to the scanning and switches the modem off. The test calls no Refresh, so the page
// must follow the dialog's answer by itself.
TEST_F(ModemPageTest, ScanRequestFromTheChannelsShowsTheModemOff) {
    ModemOn(ModemPageId::Ffsk);
    View().Editing().m_currentChannel = 2;
    View().Editing().m_scanRequest = true;
    ModalSeam::SetNextHandler("134", [](QDialog& d) { ClickButton(d, WarningDlgId::Yes); });
    WarningDialog warning(View());
    EXPECT_EQ(warning.DoModal(), QDialog::Accepted);
    EXPECT_EQ(Doc().m_modem, 0);
    EXPECT_FALSE(Ticked(ModemPageId::Modem));
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Disable");
    EXPECT_FALSE(Enabled(ModemPageId::BaudS));
    EXPECT_FALSE(Enabled(ModemPageId::BaudN));
}

// The options are plain numbers cast to Signalling in the test. They are written to the given
// channel and all after it, so a row with channel 3 fills 3 to 16, which is 14 channels.
struct NoticeCase {
    const char* name;
    int typeBox;
    int channel; // 1..16, several tone channels from it on
    int32_t rxOpt;
    int32_t txOpt;
    Texts messages;
};
// In these rows GMSK objects to a nonzero option on either the receive or the transmit side, FFSK
// only to receive option 3, and AFSK to nothing. FfskCtcss has 1 on both sides and stays silent.
const NoticeCase kNoticeCases[] = {
    {"GmskCtcssTx", ModemPageId::Gmsk, 3, 0, 1, {"Tone isn't used in GMSK modem"}},
    {"GmskDcsRx", ModemPageId::Gmsk, 16, 2, 0, {"Tone isn't used in GMSK modem"}},
    {"GmskTwoTone", ModemPageId::Gmsk, 1, 3, 0, {"Tone isn't used in GMSK modem"}},
    {"FfskTwoTone", ModemPageId::Ffsk, 5, 3, 0, {"Two Tone isn't used in FFSK modem"}},
    {"FfskCtcss", ModemPageId::Ffsk, 5, 1, 1, {}},
    {"AfskTwoTone", ModemPageId::Afsk, 5, 3, 2, {}},
    {"GmskNoTones", ModemPageId::Gmsk, 1, 0, 0, {}},
};
class ModemPageNoticeTest : public ModemPageTest,
                            public ::testing::WithParamInterface<NoticeCase> {};

// However many channels carry a tone, switching the modem on gives one message at the most and
// leaves their options as they are. The last channel is the one compared because each row's range
// reaches it, even the row that starts at 16.
TEST_P(ModemPageNoticeTest, AtMostOneNoticeChangingNothing) {
    const NoticeCase& c = GetParam();
    for (int channel = c.channel; channel <= Document::kChannels; ++channel) {
        Doc().m_channel[channel - 1].m_rxOpt = static_cast<Signalling>(c.rxOpt);
        Doc().m_channel[channel - 1].m_txOpt = static_cast<Signalling>(c.txOpt);
    }
    // Both flags start as already shown. The page's own notice must appear all the same, and the
    // flags must be false at the end, which would prove nothing had they been false from the
    // start.
    View().Editing().m_gmskNoticeShown = true;
    View().Editing().m_ffskNoticeShown = true;
    ModemOn(c.typeBox);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), c.messages);
    EXPECT_EQ(Doc().m_channel[Document::kChannels - 1].m_rxOpt, static_cast<Signalling>(c.rxOpt));
    EXPECT_EQ(Doc().m_channel[Document::kChannels - 1].m_txOpt, static_cast<Signalling>(c.txOpt));
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Enable");

    // Off again: the channel editor's one-time notices count afresh.
    Click(ModemPageId::Modem);
    EXPECT_FALSE(View().Editing().m_gmskNoticeShown);
    EXPECT_FALSE(View().Editing().m_ffskNoticeShown);
}
INSTANTIATE_TEST_SUITE_P(Channels, ModemPageNoticeTest, ::testing::ValuesIn(kNoticeCases),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             return std::string(info.param.name);
                         });

// A rule across two pages. The system page must be created before its control can be looked up,
// and refreshed after the document is changed behind its back. Switching the modem on then has to
// reach that page without a further refresh.
TEST_F(ModemPageTest, FfskModemLocksTheSystemPagesTxDelay) {
    auto* system = static_cast<SystemGpsPage*>(View().Sheet()->SystemGpsTab());
    View().Sheet()->setCurrentWidget(system); // created
    Doc().m_txDelay = 1;
    system->Refresh();
    ModemOn(ModemPageId::Ffsk);
    // The id constant is borrowed from the modem page, but the lookup is made on the system page,
    // so this is that page's own control. Locking it also sets the stored delay from 1 to 0, so a
    // locked control leaves no delay behind.
    EXPECT_FALSE(system->Control<QWidget>(ModemPageId::TxDelay2)->isEnabled());
    EXPECT_EQ(Doc().m_txDelay, 0);
    Click(ModemPageId::Modem);
    EXPECT_TRUE(system->Control<QWidget>(ModemPageId::TxDelay2)->isEnabled());
}

// The pointer to member lets one test body serve all three delay boxes. The stored value is also
// the text the box must show afterwards.
struct DelayCase {
    int box;
    const char* typed;
    int32_t Document::*field;
    int32_t stored;
    const char* message; // "" = none
};
// The results fit halving first, with the fraction dropped, then checking the range, then
// doubling. 17 gives 8 and is kept as 16, while 18 gives 9 and is refused. -1 gives 0 and passes,
// -2 gives -1 and does not. Text without a leading number counts as 0, and a refused entry stores
// 0.
const DelayCase kDelayCases[] = {
    {ModemPageId::TxOffDelay, "16", &Document::m_txOffDelay, 16, ""},
    {ModemPageId::TxOffDelay, "17", &Document::m_txOffDelay, 16, ""},
    {ModemPageId::TxOffDelay, "18", &Document::m_txOffDelay, 0, "Valid Settings 0 - 16 ms"},
    {ModemPageId::TxOffDelay, "-1", &Document::m_txOffDelay, 0, ""},
    {ModemPageId::TxOffDelay, "-2", &Document::m_txOffDelay, 0, "Valid Settings 0 - 16 ms"},
    {ModemPageId::TxOffDelay, "x5", &Document::m_txOffDelay, 0, ""},
    {ModemPageId::TxOnDelay, "9", &Document::m_txOnDelay, 8, ""},
    {ModemPageId::TxOnDelay, "255", &Document::m_txOnDelay, 254, ""},
    {ModemPageId::TxOnDelay, "256", &Document::m_txOnDelay, 0, "Valid Settings 0 - 255 ms"},
    {ModemPageId::TxOnDelay, "", &Document::m_txOnDelay, 0, ""},
    // Only the first 9 characters count: "000000030".
    {ModemPageId::TxOnDelay, "0000000300", &Document::m_txOnDelay, 30, ""},
    {ModemPageId::TxOnDelay, "99999999999", &Document::m_txOnDelay, 0, "Valid Settings 0 - 255 ms"},
    {ModemPageId::RxOnDelay, "127", &Document::m_rxOnDelay, 126, ""},
    {ModemPageId::RxOnDelay, "128", &Document::m_rxOnDelay, 0, "Valid Settings 0 - 127 ms"},
    {ModemPageId::RxOnDelay, "0", &Document::m_rxOnDelay, 0, ""},
};
class ModemPageDelayTest : public ModemPageTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ModemPageDelayTest, LeavingTheBoxKeepsTwoMsSteps) {
    const DelayCase& c = GetParam();
    Page();
    Enter(c.box, c.typed);
    EXPECT_EQ(Doc().*c.field, c.stored);
    EXPECT_EQ(Text(c.box), QString::number(c.stored));
    const Texts expected = *c.message ? Texts{c.message} : Texts{};
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), expected);
    // A refused entry takes the focus back to its box so that the user can mend it. After an
    // accepted one the focus stays where the user went.
    EXPECT_EQ(Ctl<QLineEdit>(c.box)->hasFocus(), *c.message != '\0');
}

// Builds a gtest name from the box id and the typed text: "-1" becomes "_1" and an empty entry
// becomes "empty". The box id keeps rows with equal text apart. The cast is needed because isalnum
// is undefined for negative char values.
std::string DelayCaseName(const ::testing::TestParamInfo<DelayCase>& info) {
    std::string typed;
    for (const char* p = info.param.typed; *p; ++p)
        typed += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return "Box" + std::to_string(info.param.box) + "_" + (typed.empty() ? "empty" : typed);
}
INSTANTIATE_TEST_SUITE_P(Boxes, ModemPageDelayTest, ::testing::ValuesIn(kDelayCases),
                         DelayCaseName);

// A refused entry leaves 0 in the document at first. The refresh of the whole sheet then replaces
// a 0 in TX ON and RX ON by 20 and 14, in the document as well as in the box. For TX OFF 0 is the
// default, so nothing changes there.
TEST_F(ModemPageTest, RefusedDelaysShowTheirDefaultsAfterARefresh) {
    Page();
    Enter(ModemPageId::TxOffDelay, "18");
    Enter(ModemPageId::TxOnDelay, "256");
    Enter(ModemPageId::RxOnDelay, "128");
    EXPECT_EQ(Doc().m_txOnDelay, 0);
    EXPECT_EQ(Doc().m_rxOnDelay, 0);
    View().Sheet()->RefreshPages(); // as the window refreshes the pages
    EXPECT_EQ(Text(ModemPageId::TxOffDelay), "0");
    EXPECT_EQ(Text(ModemPageId::TxOnDelay), "20");
    EXPECT_EQ(Text(ModemPageId::RxOnDelay), "14");
    EXPECT_EQ(Doc().m_txOffDelay, 0);
    EXPECT_EQ(Doc().m_txOnDelay, 20);
    EXPECT_EQ(Doc().m_rxOnDelay, 14);
}

// The counterpart to the test above: refreshing this page alone must not write. The zeros are
// exactly the values that a refresh of the sheet would replace by 20 and 14, and comparing the
// file bytes catches a write to any field saved there.
TEST_F(ModemPageTest, ARefreshOnlyReadsTheDocument) {
    Page();
    Doc().m_txOnDelay = 0;
    Doc().m_rxOnDelay = 0;
    const std::vector<uint8_t> before = ConfigFileBytes(Doc());
    Page().Refresh();
    EXPECT_EQ(ConfigFileBytes(Doc()), before);
    EXPECT_EQ(Text(ModemPageId::TxOnDelay), "0");
}

// Two boxes hold bad entries, but only the one the user leaves may be checked. When the message
// box opens, the box just entered loses the focus too. If that counted as leaving it, 200 would
// bring a second message and its stored 14 would be overwritten.
TEST_F(ModemPageTest, MessageBoxTakingTheFocusRunsNoSecondCheck) {
    Page();
    Ctl<QLineEdit>(ModemPageId::RxOnDelay)->setText("200"); // would be refused, were its check run
    QLineEdit* off = Ctl<QLineEdit>(ModemPageId::TxOffDelay);
    off->setFocus(Qt::MouseFocusReason);
    off->setText("18");
    // A real box this time: it takes the focus from 1063, which the user went to.
    TabIntoWithRealMessageBox(ModemPageId::RxOnDelay);

    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"Valid Settings 0 - 16 ms"});
    EXPECT_EQ(Doc().m_txOffDelay, 0);
    EXPECT_EQ(Doc().m_rxOnDelay, 14);
    EXPECT_EQ(Text(ModemPageId::RxOnDelay), "200");
    EXPECT_TRUE(off->hasFocus());
}

// Text from an input method arrives as a whole, and the check runs on the commit without waiting
// for the focus to leave. 33 becomes 32 by the same two ms steps, in the document and in the box.
TEST_F(ModemPageTest, InputMethodCommitChecksAtOnce) {
    Page();
    QLineEdit* edit = Ctl<QLineEdit>(ModemPageId::TxOnDelay);
    edit->setFocus(Qt::MouseFocusReason);
    edit->clear();
    CommitText(edit, "33");
    EXPECT_EQ(Doc().m_txOnDelay, 32);
    EXPECT_EQ(Text(ModemPageId::TxOnDelay), "32");
    EXPECT_TRUE(edit->hasFocus());
}

struct TxDelay2Case {
    int model;
    int chosen;
    const char* message; // "" = accepted
};
// The chosen number is a position in the list, and position 4 is "400". Models 0, 2 and 4 refuse
// the positions below it, while 1, 3 and 5 take them. Models 2 and 4 share one message text. The
// texts are compared exactly, spelling included.
const TxDelay2Case kTxDelay2Cases[] = {
    {0, 0, "WQ510 dosen't have under 400 value"},
    {0, 3, "WQ510 dosen't have under 400 value"},
    {0, 4, ""},
    {2, 1, "WQ610 dosen't have under 400 value"},
    {4, 2, "WQ610 dosen't have under 400 value"},
    {4, 5, ""},
    {1, 0, ""},
    {3, 2, ""},
    {5, 3, ""},
};
class ModemPageTxDelay2Test : public ModemPageTest,
                              public ::testing::WithParamInterface<TxDelay2Case> {};

TEST_P(ModemPageTxDelay2Test, VhfModelsStartAt400) {
    const TxDelay2Case& c = GetParam();
    ChooseModel(c.model);
    Page();
    Choose(ModemPageId::TxDelay2, c.chosen);
    const bool refused = *c.message != '\0';
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), refused ? Texts{c.message} : Texts{});
    // A refused choice is not put back to the earlier one but moved up to 400, position 4. That
    // holds for the stored value and for the entry shown.
    EXPECT_EQ(Doc().m_txDelay2, refused ? 4 : c.chosen);
    EXPECT_EQ(Shown(ModemPageId::TxDelay2),
              refused ? "400" : Entries(ModemPageId::TxDelay2).at(c.chosen));
}
INSTANTIATE_TEST_SUITE_P(Models, ModemPageTxDelay2Test, ::testing::ValuesIn(kTxDelay2Cases),
                         [](const ::testing::TestParamInfo<TxDelay2Case>& info) {
                             return "Model" + std::to_string(info.param.model) + "_" +
                                    std::to_string(info.param.chosen);
                         });

// DEFAULT depends on the model only in TX delay 2: position 4 (400) for the even models, which may
// not go lower, and position 1 (250) for the odd ones.
struct DefaultCase {
    int model;
    int32_t txDelay2;
    const char* shown;
};
class ModemPageDefaultTest : public ModemPageTest,
                             public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(ModemPageDefaultTest, DefaultPutsTheModemOptionsBack) {
    const DefaultCase& c = GetParam();
    ChooseModel(c.model);
    Page();
    // The base block box is ticked first because its size list is disabled until then. All the
    // positions chosen from here on differ from the expected defaults, so a field that DEFAULT
    // forgets will show. Position 5 for TX delay 2 is one that all models accept.
    Click(ModemPageId::BaseBlock);
    Choose(ModemPageId::BaseBlockSize, 3);
    Choose(ModemPageId::Preamble, 9);
    Choose(ModemPageId::WaitBusy, 2);
    Choose(ModemPageId::FlowControl, 2);
    Choose(ModemPageId::TxDelay1, 12);
    Choose(ModemPageId::TxDelay2, 5);
    Choose(ModemPageId::StartBitErrors, 3);
    // Written straight into the document instead of through a control. DEFAULT must still bring it
    // back to 2.
    Doc().m_sizeOpt = 7;
    Click(ModemPageId::Default);

    Document& doc = Doc();
    EXPECT_EQ(doc.m_txDelay2, c.txDelay2);
    EXPECT_EQ(Shown(ModemPageId::TxDelay2), c.shown);
    // IntegerMember and StoredValue let flags, enums and plain numbers stand in one table and be
    // compared as integers.
    const std::pair<IntegerMember<Document>, int32_t> fields[] = {
        {&Document::m_baseBlock, 0},      {&Document::m_preamble, 2},    {&Document::m_waitBusy, 9},
        {&Document::m_sizeOpt, 2},        {&Document::m_flowControl, 1}, {&Document::m_txDelay1, 3},
        {&Document::m_startBitErrors, 0}, {&Document::m_baseBlockOn, 1}, // the box only shows
                                                                         // unticked
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(StoredValue(field, doc), value);
    // Entry texts, not positions. The start-bit error list, for one, reads "3" at position 0, and
    // the preamble list reads "32" at position 2.
    const std::pair<int, const char*> shown[] = {
        {ModemPageId::BaseBlockSize, "NONE"}, {ModemPageId::Preamble, "32"},
        {ModemPageId::WaitBusy, "1000"},      {ModemPageId::FlowControl, "Xon/Xoff"},
        {ModemPageId::TxDelay1, "20"},        {ModemPageId::StartBitErrors, "3"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Shown(id), text) << id;
    EXPECT_FALSE(Ticked(ModemPageId::BaseBlock));
    EXPECT_FALSE(Enabled(ModemPageId::BaseBlockSize));
}
INSTANTIATE_TEST_SUITE_P(Models, ModemPageDefaultTest,
                         ::testing::Values(DefaultCase{0, 4, "400"}, DefaultCase{1, 1, "250"},
                                           DefaultCase{2, 4, "400"}, DefaultCase{3, 1, "250"},
                                           DefaultCase{4, 4, "400"}, DefaultCase{5, 1, "250"}),
                         [](const ::testing::TestParamInfo<DefaultCase>& info) {
                             return "Model" + std::to_string(info.param.model);
                         });

// Goes into Dumb Mode and back. On the way in, flow control shrinks to the single entry NONE and
// the controls that depend on Auto Mode are disabled. On the way back the full list returns with
// Xon/Xoff chosen, whatever was stored before.
TEST_F(ModemPageTest, DumbModeRules) {
    Page();
    ASSERT_TRUE(Ticked(ModemPageId::AutoMode));
    Click(ModemPageId::DumbMode);
    EXPECT_EQ(Doc().m_mode, ModemMode::Dumb);
    EXPECT_EQ(Entries(ModemPageId::FlowControl), QStringList{"NONE"});
    EXPECT_EQ(Shown(ModemPageId::FlowControl), "NONE");
    EXPECT_EQ(Doc().m_flowControl, FlowControl::None);
    for (int id : {ModemPageId::TxDelay1, ModemPageId::BaseBlockSize, ModemPageId::WaitBusy})
        EXPECT_FALSE(Enabled(id)) << id;

    Click(ModemPageId::BaseBlock);
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), Texts{"It is not used in Dumb Mode!"});
    EXPECT_FALSE(Ticked(ModemPageId::BaseBlock));
    EXPECT_EQ(Doc().m_baseBlockOn, 0);
    EXPECT_FALSE(Enabled(ModemPageId::BaseBlockSize));

    // Any choice in Dumb Mode stores RTS/CTS; a refresh shows it.
    Choose(ModemPageId::FlowControl, 0);
    // The index in the shortened list is not the stored value here: entry 0 is chosen, yet RTS/CTS
    // is stored. After the refresh the list still has one entry, now with that name.
    EXPECT_EQ(Doc().m_flowControl, FlowControl::RtsCts);
    Page().Refresh();
    EXPECT_EQ(Entries(ModemPageId::FlowControl), QStringList{"RTS/CTS"});
    EXPECT_TRUE(Ticked(ModemPageId::DumbMode));
    for (int id : {ModemPageId::TxDelay1, ModemPageId::BaseBlockSize, ModemPageId::WaitBusy})
        EXPECT_FALSE(Enabled(id)) << id;

    Click(ModemPageId::AutoMode);
    EXPECT_EQ(Doc().m_mode, ModemMode::Auto);
    EXPECT_EQ(Entries(ModemPageId::FlowControl), QStringList({"NONE", "Xon/Xoff", "RTS/CTS"}));
    EXPECT_EQ(Shown(ModemPageId::FlowControl), "Xon/Xoff");
    EXPECT_EQ(Doc().m_flowControl, FlowControl::XonXoff);
    EXPECT_TRUE(Enabled(ModemPageId::TxDelay1));
    EXPECT_TRUE(Enabled(ModemPageId::WaitBusy));
    // Auto Mode alone does not free the size list. The base block box is still unticked, since the
    // attempt to tick it in Dumb Mode was refused.
    EXPECT_FALSE(Enabled(ModemPageId::BaseBlockSize));
}

TEST_F(ModemPageTest, AutoModeFlowNoneTakesTheBaseBlockAway) {
    Page();
    Click(ModemPageId::BaseBlock);
    EXPECT_TRUE(Enabled(ModemPageId::BaseBlockSize));
    Choose(ModemPageId::BaseBlockSize, 4);
    EXPECT_EQ(Doc().m_baseBlock, 4);
    // Choosing NONE wipes the stored block size, 4 to 0, as well as disabling the list. Choosing
    // RTS/CTS enables the list again. Unticking the base block box further down is different: the
    // list shows NONE but the stored 5 is kept.
    Choose(ModemPageId::FlowControl, 0);
    EXPECT_EQ(Doc().m_flowControl, FlowControl::None);
    EXPECT_EQ(Doc().m_baseBlock, 0);
    EXPECT_EQ(Shown(ModemPageId::BaseBlockSize), "NONE");
    EXPECT_FALSE(Enabled(ModemPageId::BaseBlockSize));
    Choose(ModemPageId::FlowControl, 2);
    EXPECT_EQ(Doc().m_flowControl, FlowControl::RtsCts);
    EXPECT_TRUE(Enabled(ModemPageId::BaseBlockSize));

    // Unticking the box shows NONE; the stored size stays.
    Choose(ModemPageId::BaseBlockSize, 5);
    Click(ModemPageId::BaseBlock);
    EXPECT_EQ(Doc().m_baseBlockOn, 0);
    EXPECT_EQ(Shown(ModemPageId::BaseBlockSize), "NONE");
    EXPECT_EQ(Doc().m_baseBlock, 5);
    EXPECT_FALSE(Enabled(ModemPageId::BaseBlockSize));
}

TEST_F(ModemPageTest, OptionBoxCaptions) {
    Page();
    const std::tuple<int, Flag Document::*, const char*, const char*> boxes[] = {
        {ModemPageId::TxForcing, &Document::m_txForcing, "Enable Tx Forcing Mode",
         "Disable Tx Forcing Mode"},
        {ModemPageId::InitData, &Document::m_initDataForHt, "Enable Initializing Data For HT",
         "Disable Initializing Data For HT"},
    };
    // The first click must switch the option on and the second off again, so both captions are
    // seen and the field ends as it began.
    for (const auto& [id, field, on, off] : boxes) {
        Click(id);
        EXPECT_EQ(Doc().*field, 1);
        EXPECT_EQ(Caption(id), on);
        Click(id);
        EXPECT_EQ(Doc().*field, 0);
        EXPECT_EQ(Caption(id), off);
    }
}

// Runs the modem condition dialog twice, first to NO MODEM and then back. The document holds an
// AFSK modem switched on from the start, so the second half can show that the settings outlast the
// time the page was disabled.
TEST_F(ModemPageTest, NoModemDisablesThePageUntilModemIsChosen) {
    Doc().m_afsk = 1;
    Doc().m_modem = 1;
    Page();
    ModalSeam::SetNextHandler("147", [](QDialog& d) {
        ClickButton(d, ModemCondDlgId::NoModem);
        ClickButton(d, DlgId::Ok);
    });
    ModemConditionDialog noModem(View());
    noModem.DoModal();
    for (int id : kInputControls)
        EXPECT_FALSE(Enabled(id)) << id;

    ModalSeam::SetNextHandler("147", [](QDialog& d) {
        ClickButton(d, ModemCondDlgId::Modem);
        ClickButton(d, DlgId::Ok);
    });
    ModemConditionDialog modem(View());
    modem.DoModal();
    // An AFSK modem switched on, Auto Mode, base block off.
    for (int id : kInputControls)
        EXPECT_EQ(Enabled(id), id != ModemPageId::Gmsk && id != ModemPageId::Ffsk &&
                                   id != ModemPageId::BaseBlockSize)
            << id;
    EXPECT_TRUE(Ticked(ModemPageId::Afsk));
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Enable");
    EXPECT_EQ(Shown(ModemPageId::BaudS), "1200");
}

// A stored number for which the list has no entry, as a damaged file might bring. Most rows use
// the first position past the end: the FFSK lists have three and two rates, so 3 and 2 are already
// outside. A negative number is covered too.
struct OutsideCase {
    const char* name;
    IntegerMember<Document> field;
    int32_t value;
    int list;
};
const OutsideCase kOutsideCases[] = {
    {"TxDelay2_6", &Document::m_txDelay2, 6, ModemPageId::TxDelay2},
    {"TxDelay2_7", &Document::m_txDelay2, 7, ModemPageId::TxDelay2},
    {"FlowControl3", &Document::m_flowControl, 3, ModemPageId::FlowControl},
    {"Preamble16", &Document::m_preamble, 16, ModemPageId::Preamble},
    {"WaitBusy15Plus", &Document::m_waitBusy, 40, ModemPageId::WaitBusy},
    {"TxDelay1Negative", &Document::m_txDelay1, -1, ModemPageId::TxDelay1},
    {"BaseBlock6", &Document::m_baseBlock, 6, ModemPageId::BaseBlockSize},
    {"BaseBlock9", &Document::m_baseBlock, 9, ModemPageId::BaseBlockSize},
    {"BaudS3", &Document::m_baudS, 3, ModemPageId::BaudS},
    {"BaudN2", &Document::m_baudN, 2, ModemPageId::BaudN},
};
class ModemPageOutsideTest : public ModemPageTest,
                             public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(ModemPageOutsideTest, ValueOutsideTheListShowsNoEntry) {
    const OutsideCase& c = GetParam();
    Document& doc = Doc();
    // A type, the modem and the base block are switched on so that the baud and size lists are
    // filled and usable; the choice made at the end needs that.
    doc.m_ffsk = 1;
    doc.m_modem = 1;
    doc.m_baseBlockOn = 1;
    doc.m_model = Model::WQ540;
    SetStoredValue(c.field, doc, c.value);
    Page().Refresh();
    QComboBox* list = Ctl<QComboBox>(c.list);
    EXPECT_EQ(list->currentIndex(), -1);
    // Showing a bad value must not mend it. The document keeps the number until the user picks an
    // entry, and then the position picked replaces it.
    EXPECT_EQ(StoredValue(c.field, doc), c.value);

    Choose(c.list, list->count() - 1);
    EXPECT_EQ(StoredValue(c.field, doc), list->count() - 1);
}
INSTANTIATE_TEST_SUITE_P(Fields, ModemPageOutsideTest, ::testing::ValuesIn(kOutsideCases),
                         [](const ::testing::TestParamInfo<OutsideCase>& info) {
                             return std::string(info.param.name);
                         });

// A mode that is neither of the two is shown as Auto Mode with the full flow control list, but the
// document keeps NotSet.
TEST_F(ModemPageTest, ModeNeitherDumbNorAutoShowsAuto) {
    Doc().m_mode = ModemMode::NotSet;
    Page().Refresh();
    EXPECT_TRUE(Ticked(ModemPageId::AutoMode));
    EXPECT_EQ(Entries(ModemPageId::FlowControl), QStringList({"NONE", "Xon/Xoff", "RTS/CTS"}));
    EXPECT_EQ(Doc().m_mode, ModemMode::NotSet);
}

// Three states of the document, each shown by a refresh with no click. With a type and the modem
// on, the stored positions pick the rates: 1 shows "2400" and 0 shows "1200". With the modem off
// the rates are listed but none is chosen. Without a type the modem flag is overruled on the page.
TEST_F(ModemPageTest, RefreshShowsOneTypeFromTheDocument) {
    Document& doc = Doc();
    doc.m_ffsk = 1;
    doc.m_modem = 1;
    doc.m_baudS = 1;
    doc.m_baudN = 0;
    Page().Refresh();
    EXPECT_TRUE(Ticked(ModemPageId::Ffsk));
    EXPECT_FALSE(Enabled(ModemPageId::Gmsk));
    EXPECT_FALSE(Enabled(ModemPageId::Afsk));
    EXPECT_EQ(Shown(ModemPageId::BaudS), "2400");
    EXPECT_EQ(Shown(ModemPageId::BaudN), "1200");
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Enable");

    // A modem switched off shows the type's rates without a choice.
    doc.m_modem = 0;
    Page().Refresh();
    EXPECT_EQ(Entries(ModemPageId::BaudS), QStringList({"1200", "2400", "4800"}));
    EXPECT_EQ(Ctl<QComboBox>(ModemPageId::BaudS)->currentIndex(), -1);
    EXPECT_FALSE(Enabled(ModemPageId::BaudS));
    EXPECT_EQ(Caption(ModemPageId::Modem), "Modem Disable");

    // No type: the modem box shows off even when the flag is set.
    doc.m_ffsk = 0;
    doc.m_modem = 1;
    Page().Refresh();
    for (int id : {ModemPageId::Gmsk, ModemPageId::Ffsk, ModemPageId::Afsk})
        EXPECT_TRUE(Enabled(id) && !Ticked(id)) << id;
    EXPECT_FALSE(Ticked(ModemPageId::Modem));
    EXPECT_FALSE(Enabled(ModemPageId::V23));
}

// One bit field of the image: width bits from lowBit.
struct ImageExpectation {
    int address;
    int lowBit;
    int width;
    unsigned value;
    const char* what;
};

class ModemPageRoundTripTest : public ModemPageTest {
protected:
    // Saves through File>Save and reads the file back into a fresh document.
    void SaveAndReload(Document& saved) {
        // An earlier refusal would have changed a value without the test noticing, so a message
        // shown before this point ends the helper at once. The answer to the file dialog must be
        // set before Save is triggered, as it is used during that call.
        ASSERT_TRUE(MessageBoxSeam::ShownTexts().empty());
        FileDialogSeam::SetNextAnswer(QString::fromStdString(m_scratch.File("modem.dat")));
        Frame().Action(Cmd::FileSave)->trigger();
        ASSERT_TRUE(saved.OnOpenDocument(m_scratch.File("modem.dat")));
    }
    // The image of the saved document holds the expected fields.
    static void ExpectImage(const Document& saved,
                            const std::vector<ImageExpectation>& expectations) {
        // Shifts the field down to bit 0 and masks it to its width. With byte 176 equal to 0x54,
        // the field at bit 4 with width 4 gives 0x54 >> 4 = 5, and the one at bit 0 gives 4. Bits
        // that no expectation names are not checked.
        const EepromImage encoded = EncodeImage(saved);
        for (const ImageExpectation& e : expectations)
            EXPECT_EQ((encoded[e.address] >> e.lowBit) & ((1u << e.width) - 1u), e.value) << e.what;
    }
    ScratchDir m_scratch;
};

// Sets the options through the controls, saves, reads the file into a fresh document and encodes
// that one. A field lost on the way to the file therefore fails in the first table, and one placed
// wrongly in the image fails in the second.
TEST_F(ModemPageRoundTripTest, EveryOptionReachesTheFileAndTheImage) {
    ChooseModel(3); // WQ640: UHF, not of the E family
    Page();
    Click(ModemPageId::Ffsk);
    Click(ModemPageId::Modem);
    Choose(ModemPageId::BaudS, 1); // 2400
    Choose(ModemPageId::BaudN, 1); // 2400
    // Ticked before the size is chosen, since the size list is disabled until then. The later flow
    // control choice must not be NONE, as that would set the size back to 0.
    Click(ModemPageId::BaseBlock);
    Choose(ModemPageId::BaseBlockSize, 3); // 128 bytes
    Choose(ModemPageId::Preamble, 5);      // 56 bit
    Choose(ModemPageId::WaitBusy, 12);
    Choose(ModemPageId::FlowControl, 2); // RTS/CTS
    Choose(ModemPageId::TxDelay1, 7);
    Choose(ModemPageId::TxDelay2, 2); // 300 ms
    Choose(ModemPageId::StartBitErrors, 1);
    Click(ModemPageId::TxForcing);
    Click(ModemPageId::InitData);
    Enter(ModemPageId::TxOffDelay, "14");
    // An odd entry on purpose: it is stored as 100, and the image holds half of that, 50. The
    // other two delays are even and arrive as 7 and 32.
    Enter(ModemPageId::TxOnDelay, "101");
    Enter(ModemPageId::RxOnDelay, "64");

    Document saved;
    SaveAndReload(saved);
    const std::pair<IntegerMember<Document>, int32_t> fields[] = {
        {&Document::m_ffsk, 1},          {&Document::m_gmsk, 0},
        {&Document::m_afsk, 0},          {&Document::m_modem, 1},
        {&Document::m_baudS, 1},         {&Document::m_baudN, 1},
        {&Document::m_baseBlockOn, 1},   {&Document::m_baseBlock, 3},
        {&Document::m_preamble, 5},      {&Document::m_waitBusy, 12},
        {&Document::m_flowControl, 2},   {&Document::m_txDelay1, 7},
        {&Document::m_txDelay2, 2},      {&Document::m_startBitErrors, 1},
        {&Document::m_mode, 2},          {&Document::m_txForcing, 1},
        {&Document::m_initDataForHt, 1}, {&Document::m_txOffDelay, 14},
        {&Document::m_txOnDelay, 100},   {&Document::m_rxOnDelay, 64},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(StoredValue(field, saved), value);

    // Byte 19 packs several options: TX forcing 0x40, modem on 0x10 and baud code 5 together make
    // 0x55. Most lists go into the image as their position, but the base block does not: position
    // 3 is written as 4.
    ExpectImage(saved, {
                           {19, 7, 1, 0, "GMSK"},
                           {19, 6, 1, 1, "TX forcing"},
                           {19, 5, 1, 0, "Dumb Mode"},
                           {19, 4, 1, 1, "modem on"},
                           {19, 0, 4, 5, "FFSK baud code 1 * 4 + 1"},
                           {20, 0, 8, 50, "TX ON delay / 2"},
                           {21, 0, 8, 7, "TX OFF delay / 2"},
                           {22, 0, 8, 32, "RX ON delay / 2"},
                           {176, 0, 4, 4, "base block 128 bytes"},
                           {176, 4, 4, 5, "preamble position"},
                           {177, 0, 4, 12, "wait for busy position"},
                           {177, 4, 2, 1, "start-bit errors position"},
                           {177, 6, 1, 0, "AFSK"},
                           {178, 0, 2, 2, "flow control"},
                           {178, 2, 1, 1, "initialising data for HT"},
                           {178, 4, 4, 7, "TX delay 1 position"},
                           {179, 5, 3, 2, "TX delay 2 position"},
                           {181, 7, 1, 1, "base block on"},
                       });
}

struct TypeTripCase {
    const char* name;
    int typeBox;
    int standard; // AFSK radio clicked, 0 for none
    int modeRadio;
    int baudS; // position chosen in 1049, -1 for none
    std::vector<ImageExpectation> image;
};
// The GMSK rows follow the same baud code as FFSK, band S position times 4 plus band N position:
// 9600 is 1 * 4 + 0 = 4 and 4800 is 0. The first row chooses no rate and so also proves that the
// one picked by the tick is saved. AFSK writes no baud code.
const TypeTripCase kTypeTripCases[] = {
    {"Gmsk9600Dumb",
     ModemPageId::Gmsk,
     0,
     ModemPageId::DumbMode,
     -1,
     {{19, 7, 1, 1, "GMSK"},
      {19, 5, 1, 1, "Dumb Mode"},
      {19, 0, 4, 4, "GMSK 9600"},
      {178, 0, 2, 0, "flow control NONE"},
      {177, 6, 1, 0, "AFSK"}}},
    {"Gmsk4800Auto",
     ModemPageId::Gmsk,
     0,
     ModemPageId::AutoMode,
     0,
     {{19, 7, 1, 1, "GMSK"}, {19, 5, 1, 0, "Dumb Mode"}, {19, 0, 4, 0, "GMSK 4800"}}},
    {"AfskBell202",
     ModemPageId::Afsk,
     ModemPageId::Bell202,
     ModemPageId::AutoMode,
     -1,
     {{19, 7, 1, 0, "GMSK"},
      {19, 0, 4, 0, "no baud code"},
      {177, 6, 1, 1, "AFSK"},
      {177, 7, 1, 1, "BELL 202"}}},
    {"AfskV23",
     ModemPageId::Afsk,
     ModemPageId::V23,
     ModemPageId::AutoMode,
     -1,
     {{177, 6, 1, 1, "AFSK"}, {177, 7, 1, 0, "V23"}, {19, 4, 1, 1, "modem on"}}},
};
class ModemPageTypeTripTest : public ModemPageRoundTripTest,
                              public ::testing::WithParamInterface<TypeTripCase> {};

// The order of the clicks follows what the page allows. The AFSK standard can be clicked only once
// AFSK is ticked, the modem needs a type, and the baud lists are disabled until the modem is on.
TEST_P(ModemPageTypeTripTest, TypeAndModeReachTheImage) {
    const TypeTripCase& c = GetParam();
    Page();
    Click(c.typeBox);
    if (c.standard)
        Click(c.standard);
    Click(ModemPageId::Modem);
    if (c.baudS >= 0)
        Choose(ModemPageId::BaudS, c.baudS);
    // Clicked even when the row names Auto Mode, which the page starts with. For Dumb Mode this
    // click also stores flow control NONE, the 0 expected in byte 178.
    Click(c.modeRadio);

    Document saved;
    SaveAndReload(saved);
    EXPECT_EQ(saved.m_modem, 1);
    ExpectImage(saved, c.image);
}
INSTANTIATE_TEST_SUITE_P(Types, ModemPageTypeTripTest, ::testing::ValuesIn(kTypeTripCases),
                         [](const ::testing::TestParamInfo<TypeTripCase>& info) {
                             return std::string(info.param.name);
                         });
} // namespace
