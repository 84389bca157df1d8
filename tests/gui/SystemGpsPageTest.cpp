// SPDX-License-Identifier: GPL-3.0-or-later
// The system and GPS page as the user drives it: edit boxes checked when they
// lose the focus, lists, tick boxes with their captions and dependants, the
// busy port check of the E models, the Tx Delay lock of an FFSK modem, and
// every option on its way to the file and the EEPROM image.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "SystemPageTemplate.h"
#include "TestSupport.h"
#include "editors/OptionSheet.h"
#include "editors/SystemGpsPage.h"
#include "eeprom/Image.h"
#include "model/FieldMember.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cctype>
#include <cstdlib>

namespace {
// Works the page's controls and checks the document, captions, enabled states and message boxes
// that follow. Parameterised suites run the tables of edit boxes, models, tick boxes and lists,
// while the plain tests cover how controls affect one another. The document and the screen are
// separate: a test that writes the document directly has to show or refresh the page before it
// reads a control. The last test carries the options through a saved file into the EEPROM image.
class SystemGpsPageTest : public SheetPageFixture<SystemGpsPage, &OptionSheet::SystemGpsTab> {
protected:
    // Enter leaves a box for the tick box 1034.
    SystemGpsPageTest() : SheetPageFixture(SystemPageId::TxToneGen) {}

    // Clicking toggles, so a box that is already ticked must be left alone or it would be switched
    // off.
    void Tick(int id) {
        if (!Ticked(id))
            Click(id);
    }

    // Every edit box enabled, with known stored values.
    void EnableEveryBox() {
        // A disabled box cannot be typed into, so the three masters are switched on first. The GPS
        // values 4 and 120 are the ones kEditCases expects back after a refused entry.
        Document& doc = Doc();
        doc.m_powerSave = 1;
        doc.m_hangOn = 1;
        doc.m_gps = 1;
        doc.m_gpsTxTime = 4;
        doc.m_gpsDelay = 120;
        Page().Refresh();
    }
};

// One entry typed into a box and everything that must follow from it. The field is a pointer to
// member, so a single test body can read whichever document value belongs to the box.
struct EditCase {
    int box;
    const char* typed;
    int32_t Document::*field;
    int32_t stored;
    const char* shown;
    const char* message; // "" = none
    // Not the same as having a message: 175 ms of hang-on time is refused with a message, yet the
    // focus moves on.
    bool focusBack;
};
// Entries go to a step of the box, counted from its lowest value: power-save OFF has steps of 20
// from 30, so 45 becomes 50. Whether the range is checked on the typed or the stepped value
// differs by box. 405 in power-save ON becomes 400 without a message, but 275 in power-save OFF is
// refused although 270 is a valid step. For the TX time-out 0 means off and shows as an empty box,
// so 5 and an empty entry both store 0 silently.
const EditCase kEditCases[] = {
    {SystemPageId::HangOnTime, "185", &Document::m_hangOnTime, 180, "180", "", false},
    {SystemPageId::HangOnTime, "2005", &Document::m_hangOnTime, 2000, "2000", "", false},
    {SystemPageId::HangOnTime, "175", &Document::m_hangOnTime, 180, "180",
     "Valid Settings 180 - 2000 ms", false},
    {SystemPageId::PowerSaveOff, "45", &Document::m_powerSaveOff, 50, "50", "", false},
    {SystemPageId::PowerSaveOff, "270", &Document::m_powerSaveOff, 270, "270", "", false},
    {SystemPageId::PowerSaveOff, "30", &Document::m_powerSaveOff, 30, "30", "", false},
    {SystemPageId::PowerSaveOff, "29", &Document::m_powerSaveOff, 50, "50",
     "Valid Settings 30 to 270", true},
    {SystemPageId::PowerSaveOff, "275", &Document::m_powerSaveOff, 50, "50",
     "Valid Settings 30 to 270", true},
    {SystemPageId::PowerSaveOn, "15", &Document::m_powerSaveOn, 200, "200",
     "Valid Settings 20 to 400", true},
    {SystemPageId::PowerSaveOn, "405", &Document::m_powerSaveOn, 400, "400", "", false},
    {SystemPageId::ScanSpeed, "40", &Document::m_scanSpeed, 50, "  50",
     "Valid Settings 50 - 2000 ms ", true},
    {SystemPageId::ScanSpeed, "1234", &Document::m_scanSpeed, 1230, "1230", "", false},
    {SystemPageId::TxTimeOut, "995", &Document::m_txTimeOut, 0, "", "Valid Settings 10 - 990",
     true},
    {SystemPageId::TxTimeOut, "5", &Document::m_txTimeOut, 0, "", "", false},
    {SystemPageId::TxTimeOut, "", &Document::m_txTimeOut, 0, "", "", false},
    {SystemPageId::TxTimeOut, "120", &Document::m_txTimeOut, 120, "120", "", false},
    {SystemPageId::GpsTxTime, "0", &Document::m_gpsTxTime, 4, "4", "Valid Settings 1 - 10", true},
    {SystemPageId::GpsTxTime, "11", &Document::m_gpsTxTime, 4, "4", "Valid Settings 1 - 10", true},
    {SystemPageId::GpsTxTime, "10", &Document::m_gpsTxTime, 10, "10", "", false},
    {SystemPageId::GpsDelay, "305", &Document::m_gpsDelay, 300, "300", "", false},
    {SystemPageId::GpsDelay, "45", &Document::m_gpsDelay, 120, "120", "Valid Settings 50 - 300",
     true},
    // Not a number counts as 0; only the first 9 characters are read.
    {SystemPageId::GpsDelay, "abc", &Document::m_gpsDelay, 120, "120", "Valid Settings 50 - 300",
     true},
    {SystemPageId::GpsDelay, "0000000060", &Document::m_gpsDelay, 120, "120",
     "Valid Settings 50 - 300", true},
};

// Combines the page helpers of the fixture with GetParam() of googletest, so one test body can use
// both.
class SystemGpsPageEditTest : public SystemGpsPageTest,
                              public ::testing::WithParamInterface<EditCase> {};

TEST_P(SystemGpsPageEditTest, LeavingTheBoxChecksStepAndRange) {
    const EditCase& c = GetParam();
    EnableEveryBox();
    Enter(c.box, c.typed);
    // The dot binds tighter than the pointer-to-member operator, so c.field is taken first and
    // then applied to the document.
    EXPECT_EQ(Doc().*c.field, c.stored);
    EXPECT_EQ(Text(c.box).toStdString(), c.shown);
    // The whole list of messages is compared, so an unexpected second box fails the case as well
    // as a missing one.
    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), expected);
    // For an accepted entry the focus must have stayed on the tick box that Enter moved to.
    EXPECT_EQ(Ctl<QLineEdit>(c.box)->hasFocus(), c.focusBack);
    // This box also drives a separate on flag: 120 must set it, while 5, which is stored as 0,
    // must clear it.
    if (c.box == SystemPageId::TxTimeOut) {
        EXPECT_EQ(Doc().m_txTimeOutOn, c.stored != 0);
    }
}

// Test names may hold only letters, digits and underscores and must be unique within the suite, so
// the box number is joined to the typed text and an empty entry is spelled out. The cast to
// unsigned char is needed because isalnum is undefined for negative values.
std::string EditCaseName(const ::testing::TestParamInfo<EditCase>& info) {
    std::string typed;
    for (const char* p = info.param.typed; *p; ++p)
        typed += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return "Box" + std::to_string(info.param.box) + "_" + (typed.empty() ? "empty" : typed);
}
INSTANTIATE_TEST_SUITE_P(Boxes, SystemGpsPageEditTest, ::testing::ValuesIn(kEditCases),
                         EditCaseName);

TEST_F(SystemGpsPageTest, MessageBoxTakingTheFocusRunsNoSecondCheck) {
    EnableEveryBox();
    Ctl<QLineEdit>(SystemPageId::PowerSaveOn)
        ->setText("15"); // would be refused, were its check run
    QLineEdit* off = Ctl<QLineEdit>(SystemPageId::PowerSaveOff);
    off->setFocus(Qt::MouseFocusReason);
    off->setText("29");
    // A real box this time: it takes the focus from 1026, which the user went to.
    TabIntoWithRealMessageBox(SystemPageId::PowerSaveOn);

    // A second check would add "Valid Settings 20 to 400" to this list and put 200 back into the
    // power-save ON box. The 15 still standing there shows that it did not run.
    EXPECT_EQ(MessageBoxSeam::ShownTexts(), std::vector<std::string>{"Valid Settings 30 to 270"});
    EXPECT_EQ(Doc().m_powerSaveOff, 50);
    EXPECT_EQ(Doc().m_powerSaveOn, 200);
    EXPECT_EQ(Text(SystemPageId::PowerSaveOn), "15");
    EXPECT_TRUE(off->hasFocus());
}

TEST_F(SystemGpsPageTest, InputMethodCommitChecksAtOnce) {
    EnableEveryBox();
    QLineEdit* edit = Ctl<QLineEdit>(SystemPageId::HangOnTime);
    edit->setFocus(Qt::MouseFocusReason);
    edit->clear();
    // Committed text is checked while the box keeps the focus, unlike typed text, which waits for
    // the box to be left: 185 becomes 180 at once.
    CommitText(edit, "185");
    EXPECT_EQ(Doc().m_hangOnTime, 180);
    EXPECT_EQ(Text(SystemPageId::HangOnTime), "180");
    EXPECT_TRUE(edit->hasFocus());

    QComboBox* list = Ctl<QComboBox>(SystemPageId::ScanDelay);
    // The entries are numbered from 1 and the document stores the position from 0, so the text 7
    // selects and stores 6.
    CommitText(list, "7");
    EXPECT_EQ(list->currentIndex(), 6);
    EXPECT_EQ(Doc().m_scanDelay, 6);
}

TEST_F(SystemGpsPageTest, TickingHangOnAlwaysResetsTheTime) {
    // A stored time other than 180, so the reset by the tick below can be told from a value that
    // was simply kept. It shows in the disabled box until then.
    Doc().m_hangOnTime = 1500;
    Doc().m_hangBeep = 1;
    Page().Refresh();
    EXPECT_FALSE(Enabled(SystemPageId::HangOnTime));
    EXPECT_EQ(Text(SystemPageId::HangOnTime), "1500");

    // The first click has to tick the box, so the test relies on a new document having hang-on
    // off.
    Click(SystemPageId::HangOn);
    EXPECT_EQ(Doc().m_hangOn, 1);
    EXPECT_EQ(Doc().m_hangOnTime, 180);
    EXPECT_EQ(Text(SystemPageId::HangOnTime), "180");
    EXPECT_TRUE(Enabled(SystemPageId::HangOnTime));
    EXPECT_TRUE(Enabled(SystemPageId::HangBeep));
    EXPECT_TRUE(Ctl<QLineEdit>(SystemPageId::HangOnTime)->hasFocus());

    // Unticking clears the beep box on screen only; the stored beep stays.
    Click(SystemPageId::HangOn);
    EXPECT_EQ(Doc().m_hangOn, 0);
    EXPECT_FALSE(Enabled(SystemPageId::HangOnTime));
    EXPECT_FALSE(Enabled(SystemPageId::HangBeep));
    EXPECT_FALSE(Ticked(SystemPageId::HangBeep));
    EXPECT_EQ(Caption(SystemPageId::HangBeep), "Beep OFF When Hang ON Time");
    EXPECT_EQ(Doc().m_hangBeep, 1);
}

// A position in the model list, and whether the busy port check can be chosen for that model.
struct BusyPortCase {
    int model;
    bool choosable;
};
class SystemGpsPageBusyPortTest : public SystemGpsPageTest,
                                  public ::testing::WithParamInterface<BusyPortCase> {};

TEST_P(SystemGpsPageBusyPortTest, OnlyModelsWithoutEHaveTheBusyPortCheck) {
    const BusyPortCase& c = GetParam();
    // setCurrentIndex alone does not emit activated(), so the signal is sent by hand to make the
    // view take over the model as it does for a user's choice.
    ModelBox()->setCurrentIndex(c.model);
    emit ModelBox()->activated(c.model);
    Page();
    // Brings every model to the same start, squelch off, whatever the document began with.
    if (Ticked(SystemPageId::Squelch))
        Click(SystemPageId::Squelch);
    EXPECT_FALSE(Enabled(SystemPageId::RssiCheck));
    EXPECT_FALSE(Enabled(SystemPageId::BusyPortCheck));

    Click(SystemPageId::Squelch);
    EXPECT_EQ(Doc().m_squelch, 1);
    EXPECT_EQ(Caption(SystemPageId::Squelch), " Squelch Enable");
    EXPECT_TRUE(Enabled(SystemPageId::RssiCheck));
    EXPECT_EQ(Enabled(SystemPageId::BusyPortCheck), c.choosable);
    // For models 4 and 5 the box is disabled, so this click must change nothing: the document
    // stays at 0 and the RSSI check stays chosen.
    Click(SystemPageId::BusyPortCheck);
    EXPECT_EQ(Doc().m_busyPortCheck, c.choosable ? 1 : 0);
    EXPECT_EQ(Ticked(SystemPageId::RssiCheck), !c.choosable);
    EXPECT_EQ(Ticked(SystemPageId::BusyPortCheck), c.choosable);

    Doc().m_busyPortCheck = 1; // as a file or a read may bring it
    Page().Refresh();
    // With a stored 1 an E model still shows the RSSI check, so here the screen and the document
    // disagree on purpose.
    EXPECT_EQ(Ticked(SystemPageId::RssiCheck), !c.choosable);
    EXPECT_EQ(Ticked(SystemPageId::BusyPortCheck), c.choosable);

    // With the squelch off the stored check shows, disabled; ticking the box
    // again puts an E model on RSSI level check without writing the document.
    Click(SystemPageId::Squelch);
    Page().Refresh();
    // Expected for every model, models 4 and 5 included: only with the squelch on does the page
    // replace the stored check on screen.
    EXPECT_TRUE(Ticked(SystemPageId::BusyPortCheck));
    Click(SystemPageId::Squelch);
    EXPECT_EQ(Ticked(SystemPageId::RssiCheck), !c.choosable);
    EXPECT_EQ(Ticked(SystemPageId::BusyPortCheck), c.choosable);
    EXPECT_EQ(Doc().m_busyPortCheck, 1);
}
// Covers models 0 to 5, each listed once, which is why the model number alone is enough for a
// unique test name.
INSTANTIATE_TEST_SUITE_P(Models, SystemGpsPageBusyPortTest,
                         ::testing::Values(BusyPortCase{0, true}, BusyPortCase{1, true},
                                           BusyPortCase{2, true}, BusyPortCase{3, true},
                                           BusyPortCase{4, false}, BusyPortCase{5, false}),
                         [](const ::testing::TestParamInfo<BusyPortCase>& info) {
                             return "Model" + std::to_string(info.param.model);
                         });

TEST_F(SystemGpsPageTest, FfskModemLocksTxDelay) {
    // The lock needs both flags, FFSK and modem; the next test shows that FFSK alone leaves the
    // box free. Tx Delay starts at 1 so that the lock has something to clear.
    Doc().m_ffsk = 1;
    Doc().m_modem = 1;
    Doc().m_txDelay = 1;
    SystemGpsPage& page = Page(); // first shown: locked
    EXPECT_EQ(View().Sheet()->ShownSystemGpsTab(), &page);
    EXPECT_FALSE(Enabled(SystemPageId::TxDelay));
    EXPECT_FALSE(Ticked(SystemPageId::TxDelay));
    EXPECT_EQ(Caption(SystemPageId::TxDelay), "Tx Delay OFF");
    // Showing the page writes to the document here: the lock turns the stored 1 into 0 and does
    // not merely untick the box.
    EXPECT_EQ(Doc().m_txDelay, 0);

    page.UnlockTxDelay();
    EXPECT_TRUE(Enabled(SystemPageId::TxDelay));
    Click(SystemPageId::TxDelay);
    EXPECT_EQ(Doc().m_txDelay, 1);
    // A click writes "Tx delay" with a small d, while showing the page or locking the box writes
    // "Tx Delay". The expected text therefore depends on the way the state was reached.
    EXPECT_EQ(Caption(SystemPageId::TxDelay), "Tx delay ON");

    page.LockTxDelay();
    EXPECT_FALSE(Enabled(SystemPageId::TxDelay));
    EXPECT_FALSE(Ticked(SystemPageId::TxDelay));
    EXPECT_EQ(Doc().m_txDelay, 0);

    // File>New gives the box back.
    MessageBoxSeam::SetNextAnswer(MsgAnswer::Discard);
    // The document has changes by now, so the answer set just above is meant for the question
    // about discarding them.
    Frame().Action(Cmd::FileNew)->trigger();
    EXPECT_TRUE(Enabled(SystemPageId::TxDelay));
    EXPECT_FALSE(page.m_newFlag);
}

// The counterpart of the lock test: with the modem off, showing the page must keep the stored Tx
// Delay, ticked and enabled.
TEST_F(SystemGpsPageTest, FfskWithoutModemLeavesTxDelayFree) {
    Doc().m_ffsk = 1;
    Doc().m_modem = 0;
    Doc().m_txDelay = 1;
    Page();
    EXPECT_TRUE(Enabled(SystemPageId::TxDelay));
    EXPECT_TRUE(Ticked(SystemPageId::TxDelay));
    EXPECT_EQ(Caption(SystemPageId::TxDelay), "Tx Delay ON");
}

// A tick box, the flag it writes, its caption in either state and the controls that it switches.
struct TickCase {
    int box;
    Flag Document::*field;
    const char* onCaption; // nullptr: the caption stays
    const char* offCaption;
    std::vector<int> dependants; // enabled while ticked
};
// Captions are compared exactly, so the leading blanks in some of them are part of the expected
// text. The Tx Delay captions are those written by a click, with the small d.
const TickCase kTickCases[] = {
    {SystemPageId::Squelch,
     &Document::m_squelch,
     " Squelch Enable",
     " Squelch Disable",
     {SystemPageId::RssiCheck, SystemPageId::BusyPortCheck}},
    {SystemPageId::PowerSave,
     &Document::m_powerSave,
     nullptr,
     nullptr,
     {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff}},
    {SystemPageId::HangOn,
     &Document::m_hangOn,
     nullptr,
     nullptr,
     {SystemPageId::HangOnTime, SystemPageId::HangBeep}},
    {SystemPageId::TxToneGen, &Document::m_txToneGen, nullptr, nullptr, {}},
    {SystemPageId::BusyLockout,
     &Document::m_busyLockout,
     "Busy Channel Lockout ON",
     "Busy Channel Lockout OFF",
     {SystemPageId::MarkedIdle}},
    {SystemPageId::TxDelay, &Document::m_txDelay, "Tx delay ON", "Tx delay OFF", {}},
    {SystemPageId::Gps,
     &Document::m_gps,
     "  GPS Enable",
     "  GPS Disable",
     {SystemPageId::GpsCycle, SystemPageId::GpsTxTime, SystemPageId::GpsDelay}},
};

class SystemGpsPageTickTest : public SystemGpsPageTest,
                              public ::testing::WithParamInterface<TickCase> {};

TEST_P(SystemGpsPageTickTest, TickAndUntick) {
    const TickCase& c = GetParam();
    Page();
    // Boxes differ in their first state, so the loop starts with the opposite one and then goes
    // back. A box that begins ticked runs through off and on, the others through on and off, and
    // both states are checked either way.
    const bool first = !Ticked(c.box);
    // Read before the first click, as the reference for boxes whose caption must not change.
    const QString templateCaption = Caption(c.box);
    for (bool on : {first, !first}) {
        Click(c.box);
        EXPECT_EQ(Doc().*c.field, on ? 1 : 0);
        EXPECT_EQ(Ticked(c.box), on);
        const char* caption = on ? c.onCaption : c.offCaption;
        EXPECT_EQ(Caption(c.box), caption ? QString(caption) : templateCaption);
        for (int id : c.dependants)
            EXPECT_EQ(Enabled(id), on) << id;
    }
}
// A box appears only once in the table, so its number makes a unique test name.
INSTANTIATE_TEST_SUITE_P(Boxes, SystemGpsPageTickTest, ::testing::ValuesIn(kTickCases),
                         [](const ::testing::TestParamInfo<TickCase>& info) {
                             return "Box" + std::to_string(info.param.box);
                         });

TEST_F(SystemGpsPageTest, SecondaryBoxesFollowTheirMasters) {
    Page();
    // The master has to be clicked first, because Marked Idle is disabled while the lockout is
    // off. The same holds for hang-on and its beep below.
    Click(SystemPageId::BusyLockout);
    Click(SystemPageId::MarkedIdle);
    EXPECT_EQ(Doc().m_markedIdle, 1);
    EXPECT_EQ(Caption(SystemPageId::MarkedIdle), "Marked Idle ON");
    Click(SystemPageId::HangOn);
    Click(SystemPageId::HangBeep);
    EXPECT_EQ(Doc().m_hangBeep, 1);
    EXPECT_EQ(Caption(SystemPageId::HangBeep), "Beep ON When Hang ON Time");

    // Unticking the lockout clears Marked Idle on screen; the stored bit stays.
    Click(SystemPageId::BusyLockout);
    EXPECT_FALSE(Ticked(SystemPageId::MarkedIdle));
    EXPECT_FALSE(Enabled(SystemPageId::MarkedIdle));
    EXPECT_EQ(Caption(SystemPageId::MarkedIdle), "Marked Idle OFF");
    EXPECT_EQ(Doc().m_markedIdle, 1);

    // Refresh shows the stored beep, disabled while hang-on is off.
    Click(SystemPageId::HangOn);
    Page().Refresh();
    EXPECT_TRUE(Ticked(SystemPageId::HangBeep));
    EXPECT_FALSE(Enabled(SystemPageId::HangBeep));
    EXPECT_EQ(Caption(SystemPageId::HangBeep), "Beep ON When Hang ON Time");
}

// A list, the document value behind it and a value that matches none of its positions.
struct ListCase {
    int list;
    int32_t Document::*field;
    int32_t outside;
};
// Where -1 lies below the first position, the positive values lie past the end of their list, as a
// damaged file might hold them.
const ListCase kListCases[] = {
    {SystemPageId::ScanDelay, &Document::m_scanDelay, -1},
    {SystemPageId::ScanDelay, &Document::m_scanDelay, 15},
    {SystemPageId::GpsCycle, &Document::m_gpsCycle, -1},
    {SystemPageId::GpsCycle, &Document::m_gpsCycle, 30},
    {SystemPageId::PowerSaveDelay, &Document::m_powerSaveDelay, 7},
};
class SystemGpsPageListTest : public SystemGpsPageTest,
                              public ::testing::WithParamInterface<ListCase> {};

TEST_P(SystemGpsPageListTest, ValueOutsideTheListShowsNoEntryUntilChosen) {
    const ListCase& c = GetParam();
    // The GPS cycle and power-save delay lists are disabled until their masters are on, and Choose
    // needs a list that can be used.
    EnableEveryBox();
    Doc().*c.field = c.outside;
    Page().Refresh();
    QComboBox* list = Ctl<QComboBox>(c.list);
    EXPECT_EQ(list->currentIndex(), -1);
    // Showing the page must not correct the document: the odd value stays stored until the user
    // picks an entry.
    EXPECT_EQ(Doc().*c.field, c.outside);

    Choose(c.list, list->count() - 1);
    // The stored value is the position from 0 while the text counts from 1, so the last of n
    // entries stores n - 1 and reads n.
    EXPECT_EQ(Doc().*c.field, list->count() - 1);
    EXPECT_EQ(list->currentText(), QString::number(list->count()));
}
INSTANTIATE_TEST_SUITE_P(Lists, SystemGpsPageListTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             // A minus sign is not allowed in a test name, so -1 is written as
                             // minus1. The value is part of the name because some lists occur
                             // twice in the table.
                             const int outside = info.param.outside;
                             return "List" + std::to_string(info.param.list) + "_" +
                                    (outside < 0 ? "minus" : "") +
                                    std::to_string(std::abs(outside));
                         });

TEST_F(SystemGpsPageTest, RefreshShowsTheDocument) {
    Document& doc = Doc();
    // Off, but with 300 still stored: the box has to show 0 and the stored time has to survive, to
    // appear again once the flag is set at the end.
    doc.m_txTimeOutOn = 0;
    doc.m_txTimeOut = 300;
    doc.m_scanSpeed = 70;
    doc.m_scanDelay = 9;
    doc.m_powerSave = 0;
    doc.m_powerSaveDelay = 2;
    doc.m_powerSaveOn = 150;
    doc.m_powerSaveOff = 90;
    doc.m_gps = 1;
    doc.m_gpsCycle = 23;
    doc.m_gpsTxTime = 9;
    doc.m_gpsDelay = 250;
    Page().Refresh();
    EXPECT_EQ(Text(SystemPageId::TxTimeOut), "0");
    EXPECT_EQ(doc.m_txTimeOutOn, 0);
    // Refresh writes the speed without padding, whereas a refused entry puts it back padded to
    // four places, as the "  50" in kEditCases shows.
    EXPECT_EQ(Text(SystemPageId::ScanSpeed), "70");
    // Lists show the stored position plus one: 9 reads as 10 here, and further down 2 reads as 3
    // and 23 as 24.
    EXPECT_EQ(Ctl<QComboBox>(SystemPageId::ScanDelay)->currentText(), "10");
    EXPECT_FALSE(Ticked(SystemPageId::PowerSave));
    // Disabled controls must still show their stored values, which the checks after this loop
    // read.
    for (int id :
         {SystemPageId::PowerSaveDelay, SystemPageId::PowerSaveOn, SystemPageId::PowerSaveOff})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Ctl<QComboBox>(SystemPageId::PowerSaveDelay)->currentText(), "3");
    EXPECT_EQ(Text(SystemPageId::PowerSaveOn), "150");
    EXPECT_EQ(Text(SystemPageId::PowerSaveOff), "90");
    EXPECT_EQ(Caption(SystemPageId::Gps), "  GPS Enable");
    EXPECT_EQ(Ctl<QComboBox>(SystemPageId::GpsCycle)->currentText(), "24");
    EXPECT_EQ(Text(SystemPageId::GpsTxTime), "9");
    EXPECT_EQ(Text(SystemPageId::GpsDelay), "250");

    doc.m_txTimeOutOn = 1;
    Page().Refresh();
    EXPECT_EQ(Text(SystemPageId::TxTimeOut), "300");
}

// One bit field of the image: width bits from lowBit.
struct ImageExpectation {
    int address;
    int lowBit;
    int width;
    unsigned value;
    const char* what;
};

TEST_F(SystemGpsPageTest, EveryOptionReachesTheFileAndTheImage) {
    Page();
    // The order matters: hang-on comes before its beep and the lockout before Marked Idle, since a
    // dependant is disabled until its master is ticked. Squelch likewise has to be on before the
    // busy port check is clicked below.
    for (int box : {SystemPageId::Squelch, SystemPageId::PowerSave, SystemPageId::HangOn,
                    SystemPageId::HangBeep, SystemPageId::TxToneGen, SystemPageId::BusyLockout,
                    SystemPageId::MarkedIdle, SystemPageId::TxDelay, SystemPageId::Gps})
        Tick(box);
    Click(SystemPageId::BusyPortCheck);
    Choose(SystemPageId::PowerSaveDelay, 2);
    Choose(SystemPageId::ScanDelay, 11);
    Choose(SystemPageId::GpsCycle, 4);
    // Two entries lie off their step on purpose: 95 is stored as 90 and 505 as 500, and those are
    // the values expected in the file and the image.
    Enter(SystemPageId::PowerSaveOn, "150");
    Enter(SystemPageId::PowerSaveOff, "95");
    Enter(SystemPageId::TxTimeOut, "300");
    Enter(SystemPageId::HangOnTime, "505");
    Enter(SystemPageId::ScanSpeed, "700");
    Enter(SystemPageId::GpsTxTime, "7");
    Enter(SystemPageId::GpsDelay, "200");
    // A refused entry would leave an old value behind and make the checks below misleading, so the
    // test stops here if any message appeared.
    ASSERT_TRUE(MessageBoxSeam::ShownTexts().empty());

    ScratchDir scratch;
    // The answer has to be in place before the save action, which asks for the file name while it
    // runs.
    FileDialogSeam::SetNextAnswer(QString::fromStdString(scratch.File("options.dat")));
    Frame().Action(Cmd::FileSave)->trigger();
    // A separate document read from the file, so the values below come from what was written and
    // not from the open window.
    Document saved;
    ASSERT_TRUE(saved.OnOpenDocument(scratch.File("options.dat")));

    // IntegerMember lets flags and int32_t fields share one table. Lists appear as positions from
    // 0, so scan delay 12 is stored as 11.
    const std::pair<IntegerMember<Document>, int32_t> fields[] = {
        {&Document::m_squelch, 1},       {&Document::m_busyPortCheck, 1},
        {&Document::m_powerSave, 1},     {&Document::m_powerSaveDelay, 2},
        {&Document::m_powerSaveOn, 150}, {&Document::m_powerSaveOff, 90},
        {&Document::m_txTimeOut, 300},   {&Document::m_txTimeOutOn, 1},
        {&Document::m_hangOn, 1},        {&Document::m_hangOnTime, 500},
        {&Document::m_hangBeep, 1},      {&Document::m_txToneGen, 1},
        {&Document::m_busyLockout, 1},   {&Document::m_markedIdle, 1},
        {&Document::m_txDelay, 1},       {&Document::m_scanDelay, 11},
        {&Document::m_scanSpeed, 700},   {&Document::m_gps, 1},
        {&Document::m_gpsCycle, 4},      {&Document::m_gpsTxTime, 7},
        {&Document::m_gpsDelay, 200},
    };
    for (const auto& [field, value] : fields)
        EXPECT_EQ(StoredValue(field, saved), value);

    // Encoding the reloaded document makes the image depend on the file as well as on the page.
    const EepromImage encoded = EncodeImage(saved);
    // Values are packed in steps from the lowest setting, for example (90 - 30) / 20 = 3 for
    // power-save OFF. Scan delay and GPS cycle are stored one above their list position, so 11
    // gives 12 and 4 gives 5, while the power-save delay keeps its position. GPS is flagged in
    // bytes 0 and 4, and the squelch bit is inverted: 0 means enabled.
    const ImageExpectation image[] = {
        {0, 7, 1, 1, "busy port check"},
        {0, 6, 1, 1, "hang-on"},
        {0, 5, 1, 1, "TX time-out on"},
        {0, 4, 1, 1, "Tx Delay"},
        {0, 3, 1, 1, "busy channel lockout"},
        {0, 2, 1, 1, "marked idle"},
        {0, 1, 1, 1, "GPS (byte 0)"},
        {1, 0, 8, 30, "TX time-out / 10 s"},
        {4, 4, 4, 12, "scan delay 12 s"},
        {4, 1, 1, 1, "GPS (byte 4)"},
        {5, 0, 8, 69, "scan speed (700 - 10) / 10"},
        {6, 7, 1, 1, "power save"},
        {6, 4, 3, 2, "power-save delay position"},
        {6, 0, 4, 3, "power-save OFF (90 - 30) / 20"},
        {7, 0, 8, 13, "power-save ON (150 - 20) / 10"},
        {11, 7, 1, 1, "TX tone generation"},
        {17, 0, 8, 32, "hang-on time (500 - 180) / 10"},
        {18, 7, 1, 1, "beep on hang-on"},
        {23, 0, 8, 15, "GPS data delay (200 - 50) / 10"},
        {30, 0, 8, 7, "GPS data transmission time"},
        {31, 0, 8, 5, "GPS cycle 5 hours"},
        {181, 1, 1, 0, "squelch disabled"},
    };
    // Shifts the field down to bit 0 and masks it to its width. Byte 6 holds 128 + 2 * 16 + 3 =
    // 163; for the delay position 163 >> 4 is 10, and 10 & 7 gives 2.
    for (const ImageExpectation& e : image)
        EXPECT_EQ((encoded[e.address] >> e.lowBit) & ((1u << e.width) - 1u), e.value) << e.what;
}
} // namespace
