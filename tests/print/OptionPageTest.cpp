// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageQuery.h"
#include "print/DataSheet.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Value positions of the lines the cases below look at.
struct Spot {
    int x;
    int y;
};
// Values of the left half start at x 3800 and those of the right half at 9000. Most share the y of
// their label; kToneGen and kStartBit lie halfway between the two lines of theirs. kSquelchLine
// and kModemTypeLine are no value positions but whole lines of text at x 500.
constexpr Spot kPowerSave{3800, -2300}, kDelay{3800, -2600}, kSaveOn{3800, -2900},
    kSaveOff{3800, -3200}, kTimeOut{9000, -2000}, kHangOn{9000, -2300}, kBeep{9000, -2600},
    kToneGen{9000, -3050}, kLockout{9000, -3500}, kMarkedIdle{9000, -3800}, kTxDelay{9000, -4100},
    kScanDelay{3800, -5000}, kScanSpeed{3800, -5300}, kGps{9000, -5000}, kGpsCycle{9000, -5300},
    kGpsTxTime{9000, -5600}, kGpsDelay{9000, -5900}, kModem{3800, -7100}, kSBand{3800, -7700},
    kNBand{3800, -8000}, kBaseBlock{9000, -6800}, kPreamble{9000, -7100}, kWaitBusy{9000, -7400},
    kFlow{9000, -7700}, kTxDelay1{9000, -8000}, kTxDelay2{9000, -8300}, kStartBit{9000, -8750},
    kMode{3800, -9800}, kForcing{3800, -10100}, kInitHt{3800, -10400}, kTxOff{9000, -9800},
    kTxOn{9000, -10100}, kRxOn{9000, -10400}, kSquelchLine{500, -2000}, kModemTypeLine{500, -6800};

// One change to a fresh document and the text it must produce at one spot. Only that spot is
// looked at, so a case says nothing about the rest of the page.
struct ValueCase {
    const char* name;
    // Has to set every field the line depends on: a power save time, for instance, shows its
    // number only while power save itself is on.
    std::function<void(Document&)> set;
    Spot at;
    const char* text; // nullptr: no text at that spot
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(OptionValue, PrintsItsText) {
    const ValueCase& c = GetParam();
    // A default Document, so whatever a case does not set keeps its default value.
    Document doc;
    c.set(doc);
    const PrintPage page = LayoutOptionPage(doc);
    EXPECT_EQ(TextAt(page, c.at.x, c.at.y), c.text ? c.text : "<none>");
}

using D = Document&;

// Many fields hold a list position and not the printed number. Preamble is 16 + 8 * position, so
// 11 gives 104 and 15 gives 136. Wait busy is 100 * (position + 1), TX delay 1 is 5 * (position +
// 1), TX delay 2 is 200 + 50 * position, and start bit errors count down as 3 - position. Scan
// delay adds one, and INT_MAX must give 2147483648, so the sum needs a type wider than int. The
// cases take both ends of most lists and, further down, positions just outside them.
const ValueCase kValueCases[] = {
    // Power save off prints the units alone.
    {"PowerSaveOff", [](D d) { d.m_powerSave = 0; }, kPowerSave, ": OFF"},
    {"PowerSaveOffDelay", [](D d) { d.m_powerSave = 0; }, kDelay, ": Sec"},
    {"PowerSaveOffOnTime", [](D d) { d.m_powerSave = 0; }, kSaveOn, ": ms"},
    {"PowerSaveOffOffTime", [](D d) { d.m_powerSave = 0; }, kSaveOff, ": ms"},
    {"PowerSaveOn", [](D d) { d.m_powerSave = 4; }, kPowerSave, ": ON"},
    {"PowerSaveDelayIsPositionPlusOne", [](D d) { d.m_powerSave = 1, d.m_powerSaveDelay = 0; },
     kDelay, ": 1 Sec"},
    {"PowerSaveOnTime", [](D d) { d.m_powerSave = 1, d.m_powerSaveOn = 400; }, kSaveOn, ": 400 ms"},
    {"PowerSaveOffTime", [](D d) { d.m_powerSave = 1, d.m_powerSaveOff = 30; }, kSaveOff,
     ": 30 ms"},
    {"TxTimeOutAlwaysANumber", [](D d) { d.m_txTimeOut = 0; }, kTimeOut, ": 0 Sec"},
    {"HangOnOff", [](D d) { d.m_hangOn = 0, d.m_hangOnTime = 500; }, kHangOn, ": ms"},
    {"HangOnOn", [](D d) { d.m_hangOn = 1, d.m_hangOnTime = 2000; }, kHangOn, ": 2000 ms"},
    {"BeepOn", [](D d) { d.m_hangBeep = 1; }, kBeep, ": ON"},
    {"ToneGenerationBetweenItsTwoLabelLines", [](D d) { d.m_txToneGen = 1; }, kToneGen, ": Enable"},
    {"ToneGenerationOff", [](D d) { d.m_txToneGen = 0; }, kToneGen, ": Disable"},
    {"LockoutOn", [](D d) { d.m_busyLockout = 1; }, kLockout, ": ON"},
    // Marked idle is ON only together with the busy channel lockout.
    {"MarkedIdleWithoutLockout", [](D d) { d.m_busyLockout = 0, d.m_markedIdle = 1; }, kMarkedIdle,
     ": OFF"},
    {"MarkedIdleWithLockout", [](D d) { d.m_busyLockout = 1, d.m_markedIdle = 1; }, kMarkedIdle,
     ": ON"},
    {"LockoutWithoutMarkedIdle", [](D d) { d.m_busyLockout = 1, d.m_markedIdle = 0; }, kMarkedIdle,
     ": OFF"},
    {"TxDelayOn", [](D d) { d.m_txDelay = 1; }, kTxDelay, ": ON"},
    {"ScanDelayIsPositionPlusOne", [](D d) { d.m_scanDelay = 14; }, kScanDelay, ": 15 Sec"},
    {"ScanSpeed", [](D d) { d.m_scanSpeed = 2000; }, kScanSpeed, ": 2000 ms"},
    {"ScanDelayOfAnyStoredValue", [](D d) { d.m_scanDelay = INT_MAX; }, kScanDelay,
     ": 2147483648 Sec"},
    // GPS off prints the units alone.
    {"GpsOff", [](D d) { d.m_gps = 0; }, kGps, ": Disable"},
    {"GpsOffCycle", [](D d) { d.m_gps = 0; }, kGpsCycle, ": Hour"},
    {"GpsOffTxTime", [](D d) { d.m_gps = 0; }, kGpsTxTime, ": Sec"},
    {"GpsOffDelay", [](D d) { d.m_gps = 0; }, kGpsDelay, ": Sec"},
    {"GpsOn", [](D d) { d.m_gps = 1; }, kGps, ": Enable"},
    {"GpsCycleIsPositionPlusOne", [](D d) { d.m_gps = 1, d.m_gpsCycle = 23; }, kGpsCycle,
     ": 24 Hour"},
    {"GpsTxTime", [](D d) { d.m_gps = 1, d.m_gpsTxTime = 10; }, kGpsTxTime, ": 10 Sec"},
    {"GpsDelay", [](D d) { d.m_gps = 1, d.m_gpsDelay = 300; }, kGpsDelay, ": 300 Sec"},
    {"ModemOn", [](D d) { d.m_modem = 1; }, kModem, ": Enable"},
    {"ModeTest", [](D d) { d.m_testMode = 1, d.m_mode = ModemMode::Auto; }, kMode,
     "Test Mode Enable"},
    {"ModeAuto", [](D d) { d.m_mode = ModemMode::Auto; }, kMode, ": Auto Mode"},
    {"ModeDumb", [](D d) { d.m_mode = ModemMode::Dumb; }, kMode, ": Dumb Mode"},
    {"ModeOtherIsDumb", [](D d) { d.m_mode = ModemMode::NotSet; }, kMode, ": Dumb Mode"},
    {"TxForcing", [](D d) { d.m_txForcing = 1; }, kForcing, ": Enable"},
    {"InitDataForHt", [](D d) { d.m_initDataForHt = 0; }, kInitHt, ": Disable"},
    {"BaseBlockNone", [](D d) { d.m_baseBlock = 0; }, kBaseBlock, ": NONE"},
    {"BaseBlockLast", [](D d) { d.m_baseBlock = 9; }, kBaseBlock, ": 8192 BYTE"},
    {"PreambleFirst", [](D d) { d.m_preamble = 0; }, kPreamble, ": 16 BIT"},
    {"Preamble11", [](D d) { d.m_preamble = 11; }, kPreamble, ": 104 BIT"},
    {"Preamble12", [](D d) { d.m_preamble = 12; }, kPreamble, ": 112 BIT"},
    {"PreambleLast", [](D d) { d.m_preamble = 15; }, kPreamble, ": 136 BIT"},
    {"WaitBusyFirst", [](D d) { d.m_waitBusy = 0; }, kWaitBusy, ": 100 ms"},
    {"WaitBusyLast", [](D d) { d.m_waitBusy = 15; }, kWaitBusy, ": 1600 ms"},
    {"FlowNone", [](D d) { d.m_flowControl = FlowControl::None; }, kFlow, ": NONE"},
    {"FlowXon", [](D d) { d.m_flowControl = FlowControl::XonXoff; }, kFlow, ": Xon / Xoff"},
    {"FlowRts", [](D d) { d.m_flowControl = FlowControl::RtsCts; }, kFlow, ": RTS / CTS"},
    // TX delay time 1 from 50 ms on has no space before "ms".
    {"TxDelay1First", [](D d) { d.m_txDelay1 = 0; }, kTxDelay1, ": 5 ms"},
    {"TxDelay1At45", [](D d) { d.m_txDelay1 = 8; }, kTxDelay1, ": 45 ms"},
    {"TxDelay1At50", [](D d) { d.m_txDelay1 = 9; }, kTxDelay1, ": 50ms"},
    {"TxDelay1Last", [](D d) { d.m_txDelay1 = 15; }, kTxDelay1, ": 80ms"},
    {"TxDelay2First", [](D d) { d.m_txDelay2 = 0; }, kTxDelay2, ": 200 ms"},
    {"TxDelay2Last", [](D d) { d.m_txDelay2 = 5; }, kTxDelay2, ": 450 ms"},
    // The count the modem page shows for the stored position.
    {"StartBitFirstEntry", [](D d) { d.m_startBitErrors = 0; }, kStartBit, ": 3 BIT"},
    {"StartBitLastEntry", [](D d) { d.m_startBitErrors = 3; }, kStartBit, ": 0 BIT"},
    {"TxOffDelay", [](D d) { d.m_txOffDelay = 16; }, kTxOff, ": 16 ms"},
    {"TxOnDelay", [](D d) { d.m_txOnDelay = 254; }, kTxOn, ": 254 ms"},
    {"RxOnDelay", [](D d) { d.m_rxOnDelay = 126; }, kRxOn, ": 126 ms"},
    {"RssiCheck", [](D d) { d.m_busyPortCheck = 0; }, kSquelchLine, "** Rssi Level Check **"},
    {"BusyPortCheck", [](D d) { d.m_busyPortCheck = 1; }, kSquelchLine, "** Busy Port Check **"},
    // An index outside its list prints no value.
    {"BaseBlockPastList", [](D d) { d.m_baseBlock = 10; }, kBaseBlock, nullptr},
    {"BaseBlockNegative", [](D d) { d.m_baseBlock = -1; }, kBaseBlock, nullptr},
    {"PreamblePastList", [](D d) { d.m_preamble = 16; }, kPreamble, nullptr},
    {"WaitBusyNegative", [](D d) { d.m_waitBusy = INT_MIN; }, kWaitBusy, nullptr},
    {"FlowPastList", [](D d) { d.m_flowControl = static_cast<FlowControl>(3); }, kFlow, nullptr},
    {"TxDelay1PastList", [](D d) { d.m_txDelay1 = 16; }, kTxDelay1, nullptr},
    {"TxDelay2PastList", [](D d) { d.m_txDelay2 = 6; }, kTxDelay2, nullptr},
    {"StartBitPastList", [](D d) { d.m_startBitErrors = 4; }, kStartBit, nullptr},
    {"StartBitNegative", [](D d) { d.m_startBitErrors = -1; }, kStartBit, nullptr},
};

// The case name becomes part of the test name, so names in the table must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, OptionValue, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) {
                             return info.param.name;
                         });

// One combination of modem settings with the three texts that follow from it: the type line and
// the rate of each band. They are checked together because the same fields decide all three.
struct ModemCase {
    const char* name;
    // gmsk, ffsk and afsk choose the type, and bell202 matters only within AFSK. baudS and baudN
    // are list positions whose meaning depends on the type: position 1 of baudS is 9600 bps under
    // GMSK but 2400 bps under FFSK.
    int32_t modem, gmsk, ffsk, afsk, bell202, baudS, baudN;
    const char* typeLine;
    const char* sBand; // nullptr: empty
    const char* nBand;
};

// Each case type needs its own overload; the one for ValueCase does not apply here.
void PrintTo(const ModemCase& c, std::ostream* os) {
    *os << c.name;
}

class ModemBaud : public testing::TestWithParam<ModemCase> {};

TEST_P(ModemBaud, TypeLineAndBandValues) {
    const ModemCase& c = GetParam();
    Document doc;
    // This switch does not affect the type line, only the rates: with the modem off and GMSK
    // chosen the line still reads "** GMSK **", while both bands stay empty.
    doc.m_modem = c.modem;
    doc.m_gmsk = c.gmsk;
    doc.m_ffsk = c.ffsk;
    doc.m_afsk = c.afsk;
    doc.m_bell202 = c.bell202;
    doc.m_baudS = c.baudS;
    doc.m_baudN = c.baudN;
    const PrintPage page = LayoutOptionPage(doc);
    EXPECT_EQ(TextAt(page, kModemTypeLine.x, kModemTypeLine.y), c.typeLine);
    EXPECT_EQ(TextAt(page, kSBand.x, kSBand.y), c.sBand ? c.sBand : "<none>");
    EXPECT_EQ(TextAt(page, kNBand.x, kNBand.y), c.nBand ? c.nBand : "<none>");
}

// Rates appear only with the modem on and a type chosen. Under GMSK a baudS of 2 empties both
// bands, although baudN is 0. Under FFSK each band is looked up by itself, so a position outside
// the list empties only its own: 1 and 2 give 2400 bps and nothing. AFSK ignores the positions,
// which the 7s show, and prints 1200 bps for both.
const ModemCase kModemCases[] = {
    {"NoModemNoType", 0, 0, 0, 0, 0, 0, 0, "Modem is not selected", nullptr, nullptr},
    {"ModemOnWithoutType", 1, 0, 0, 0, 0, 1, 1, "Modem is not selected", nullptr, nullptr},
    {"GmskModemOff", 0, 1, 0, 0, 0, 1, 0, "** GMSK **", nullptr, nullptr},
    {"Gmsk4800", 1, 1, 0, 0, 0, 0, 0, "** GMSK **", ": 4800 bps", ": 4800 bps"},
    {"Gmsk9600", 1, 1, 0, 0, 0, 1, 0, "** GMSK **", ": 9600 bps", ": 4800 bps"},
    {"GmskBaudPastList", 1, 1, 0, 0, 0, 2, 0, "** GMSK **", nullptr, nullptr},
    {"Ffsk1200", 1, 0, 1, 0, 0, 0, 0, "** FFSK **", ": 1200 bps", ": 1200 bps"},
    {"Ffsk4800And2400", 1, 0, 1, 0, 0, 2, 1, "** FFSK **", ": 4800 bps", ": 2400 bps"},
    {"FfskNBandPastList", 1, 0, 1, 0, 0, 1, 2, "** FFSK **", ": 2400 bps", nullptr},
    {"FfskSBandNegative", 1, 0, 1, 0, 0, -1, 0, "** FFSK **", nullptr, ": 1200 bps"},
    {"AfskV23", 1, 0, 0, 1, 0, 7, 7, "** AFSK  V23 Mode **", ": 1200 bps", ": 1200 bps"},
    {"AfskBell202", 1, 0, 0, 1, 1, 0, 0, "** AFSK  BELL202 Mode **", ": 1200 bps", ": 1200 bps"},
    // Two types at once (a damaged file): the first type names the line, the
    // last rule sets the rates.
    {"GmskAndFfsk", 1, 1, 1, 0, 0, 1, 1, "** GMSK **", ": 2400 bps", ": 2400 bps"},
};

INSTANTIATE_TEST_SUITE_P(Types, ModemBaud, testing::ValuesIn(kModemCases),
                         [](const testing::TestParamInfo<ModemCase>& info) {
                             return info.param.name;
                         });

TEST(OptionPage, TwoLineLabelsHaveTheirValueBetweenTheLines) {
    const PrintPage page = LayoutOptionPage(Document());
    EXPECT_EQ(TextAt(page, 5400, -2900), "4. TX TONE GENERATION");
    EXPECT_EQ(TextAt(page, 5700, -3200), "FOR DATA INPUT");
    EXPECT_EQ(TextAt(page, 5400, -8600), "7. NUMBER OF ALLOWABLE ERRORS");
    EXPECT_EQ(TextAt(page, 5700, -8900), "FOR START BIT");
    // The value lines lie halfway between their label lines: -3050 between -2900 and -3200, -8750
    // between -8600 and -8900. One text on each means that the value stands there alone and
    // nothing from the left half shares its line.
    EXPECT_TRUE(TextsOnLine(page, -3050).size() == 1 && TextsOnLine(page, -8750).size() == 1);
}

// Samples fixed texts from both halves of the page. They are compared in full, with their
// numbering and spacing, so any change to the wording of the sheet has to be made here too.
TEST(OptionPage, HeadingsAndLabelsWithoutValue) {
    const PrintPage page = LayoutOptionPage(Document());
    EXPECT_EQ(TextAt(page, 4000, -900), "====  OPTION DATA  ====");
    EXPECT_EQ(TextAt(page, 700, -1700), "### RX OPTION ###");
    EXPECT_EQ(TextAt(page, 5600, -6500), "### SYSTEM OPTION 2 ###");
    EXPECT_EQ(TextAt(page, 5400, -5300), "2. TRASMISSION CYCLE");
    EXPECT_EQ(TextAt(page, 5400, -8300), "6. TX DELAY TIME 2(TONE ONLY)");
    // Counts the whole line across both halves. The third text is there only because the default
    // wait-busy position lies inside its list; one outside would print no value and leave two.
    EXPECT_EQ(TextsOnLine(page, -7400).size(), 3u); // baud label, wait-busy label and value
    EXPECT_EQ(TextAt(page, 800, -7700), "2.1 S BAND");
    EXPECT_EQ(TextAt(page, 5400, -10400), "3. RX ON DELAY");
}

TEST(OptionPage, EveryValueBeginsWithColonSpaceExceptTheLinesOfTheirOwn) {
    Document doc;
    // Switched on so that these lines carry real values and not just their units. FFSK is chosen
    // as well because the band rates stay empty without a modem type.
    doc.m_modem = doc.m_ffsk = doc.m_gps = doc.m_powerSave = doc.m_hangOn = 1;
    const PrintPage page = LayoutOptionPage(doc);
    for (const PrintText& t : page.texts) {
        // The two value columns. Lines such as the modem type start at x 500 and are left out by
        // this test. The test mode text would stand at 3800 without a colon, so the check counts
        // on a default Document having test mode off.
        if (t.x == 3800 || t.x == 9000) {
            // Searching backwards from position 0 can match only at the very start, so this means
            // "begins with" and does not scan the rest of the text.
            EXPECT_EQ(t.text.rfind(": ", 0), 0u) << t.text;
        }
    }
}

} // namespace
