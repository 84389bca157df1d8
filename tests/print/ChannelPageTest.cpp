// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageQuery.h"
#include "SampleDocuments.h"
#include "print/DataSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

const std::string kRule(90, '-');

// n is the printed channel number, from 1, while m_channel counts from 0: channel 5 is
// m_channel[4] and lies at -1750 - 3500 = -5250.
int RowY(int n) {
    return -1750 - 700 * n;
}

// A number as part of a case name: -7 is "Minus7".
std::string SignedName(int value) {
    // Test names may not contain a minus sign. Negating the lowest int would overflow; the cases
    // go no lower than -7.
    return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value);
}

// What one model number must do to the page. The model is a plain integer so that numbers no radio
// has can be tried as well.
struct LayoutCase {
    int32_t model;
    const char* modelText; // nullptr: no model text
    bool powerColumn;
    int rxOptionX;
    int txFreqX;
};

class ChannelLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ChannelLayout, ModelLineAndColumnsFollowTheModel) {
    const LayoutCase& c = GetParam();
    const PrintPage page = LayoutChannelPage(NewDocument(c.model));
    EXPECT_EQ(TextAt(page, 1300, -900), c.modelText ? c.modelText : "<none>");
    EXPECT_EQ(TextAt(page, c.rxOptionX, -1900), "RX_OPTION");
    EXPECT_EQ(TextAt(page, c.txFreqX, -1900), "TX_FREQ(Mhz)");
    // The same spot heads a different column in each layout, so this one heading tells them apart.
    EXPECT_EQ(TextAt(page, 10300, -1900), c.powerColumn ? "POWER" : "WIDTH");
    // A new document has every channel on low power. Layout B must therefore print "Low" once for
    // each channel, and layout A, which has no such column, not at all.
    int lows = 0;
    for (const PrintText& t : page.texts)
        lows += t.text == "Low";
    EXPECT_EQ(lows, c.powerColumn ? Document::kChannels : 0);
}

// Only models 0 and 1 go without the power column. That is why EmptyChannels below gets by with
// one model of each kind, 1 and 3.
INSTANTIATE_TEST_SUITE_P(Models, ChannelLayout,
                         testing::Values(LayoutCase{0, ": WQ510 (VHF)", false, 3500, 6000},
                                         LayoutCase{1, ": WQ540 (UHF)", false, 3500, 6000},
                                         LayoutCase{2, ": WQ610 (VHF)", true, 3300, 5400},
                                         LayoutCase{3, ": WQ640 (UHF)", true, 3300, 5400},
                                         LayoutCase{4, ": WQ610E(VHF)", true, 3300, 5400},
                                         LayoutCase{5, ": WQ640E(UHF)", true, 3300, 5400},
                                         // A damaged file's model: no model text, layout B.
                                         LayoutCase{6, nullptr, true, 3300, 5400},
                                         LayoutCase{-1, nullptr, true, 3300, 5400}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return "Model" + SignedName(info.param.model);
                         });

struct EmptyRowCase {
    int32_t model;
    // Positions of the cells, not of their headings: in layout A the RX heading stands at 3500 and
    // its "NO" at 3700.
    int txFreqX, rxNoX, txNoX, scanOffX, widthX;
};

class EmptyChannels : public testing::TestWithParam<EmptyRowCase> {};

TEST_P(EmptyChannels, EverySixteenRowsPrintsWithZeroFrequencies) {
    const EmptyRowCase& c = GetParam();
    const PrintPage page = LayoutChannelPage(NewDocument(c.model));
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const int y = RowY(n);
        EXPECT_EQ(TextAt(page, 350, y), std::to_string(n));
        // Frequencies are padded to eight characters, so 0.0000 gets two spaces in front and lines
        // up with 156.8000.
        EXPECT_EQ(TextAt(page, 800, y), "  0.0000");
        EXPECT_EQ(TextAt(page, c.txFreqX, y), "  0.0000");
        EXPECT_EQ(TextAt(page, c.rxNoX, y), "NO");
        EXPECT_EQ(TextAt(page, c.txNoX, y), "NO");
        EXPECT_EQ(TextAt(page, c.scanOffX, y), "OFF");
        EXPECT_EQ(TextAt(page, c.widthX, y), "N");
        // The rule lies 350 below its row, halfway to the next one. For n = 0 the formula gives
        // -2100, the rule under the headings.
        EXPECT_EQ(TextAt(page, 250, -2100 - 700 * n), kRule);
        // Layout A has no power cell, so there is nothing to look for with model 1.
        if (c.model >= 2) {
            EXPECT_EQ(TextAt(page, 10400, y), "Low");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmptyChannels,
                         testing::Values(EmptyRowCase{1, 6100, 3700, 7900, 9600, 10500},
                                         EmptyRowCase{3, 5500, 3500, 7100, 8900, 9800}),
                         [](const testing::TestParamInfo<EmptyRowCase>& info) {
                             return "Model" + SignedName(info.param.model);
                         });

TEST(ChannelPage, RulesAre90DashesAndTheLowestIsUnderChannel16) {
    const PrintPage page = LayoutChannelPage(NewDocument(1));
    // The lowest text on the page has the smallest y. For channel 16 that is the rule at -2100 -
    // 700 * 16 = -13300.
    const auto lowest =
        std::min_element(page.texts.begin(), page.texts.end(),
                         [](const PrintText& a, const PrintText& b) { return a.y < b.y; });
    EXPECT_EQ(lowest->y, -13300);
    EXPECT_EQ(lowest->x, 250);
    EXPECT_EQ(lowest->text, kRule);
    EXPECT_EQ(TextAt(page, 250, -1700), kRule);
    EXPECT_EQ(TextAt(page, 250, -2100), kRule);
    EXPECT_EQ(TextAt(page, 3400, -600), "=== TPQ-482E PC PROGRAMMER DATA SHEET ===");
}

struct RxOptionCase {
    const char* name;
    // Plain integers and not the enums, so that a case can hold values the enums do not name.
    int32_t rxOpt;
    int32_t toneGroup;
    std::vector<PrintText> expected; // layout A, y relative to the row (row at 0)
};

class RxOption : public testing::TestWithParam<RxOptionCase> {};

TEST_P(RxOption, PrintsItsCellsAndNothingElseInTheRxColumn) {
    const RxOptionCase& c = GetParam();
    Document doc = NewDocument(1);
    ChannelSettings& ch = doc.m_channel[4];
    ch.m_rxOpt = static_cast<Signalling>(c.rxOpt);
    ch.m_toneGroup = static_cast<ToneGroup>(c.toneGroup);
    // The values of every option are set at once. A case then shows that only the one chosen by
    // m_rxOpt gets printed.
    ch.m_rxCtcss = 151.4;
    ch.m_rxDcs = 23;
    ch.m_toneAFreq = 1000.5;
    ch.m_toneADur = 250.0;
    ch.m_toneBFreq = 1500.0;
    ch.m_toneBDur = 100.0;
    const PrintPage page = LayoutChannelPage(doc);
    const int row = RowY(5);
    // Two-tone lines stand 150 above and below the row, so the window takes in both edges. The
    // rules are 350 away and stay out, and so do the frequencies at exactly x 800 and 6100.
    std::vector<PrintText> rxColumn; // everything between the RX and TX frequency columns
    for (const PrintText& t : page.texts)
        if (t.y <= row + 150 && t.y >= row - 150 && t.x > 800 && t.x < 6100)
            rxColumn.push_back({t.x, t.y - row, t.text});
    // The sizes must agree before the loop indexes both lists. Cells are compared in the order the
    // page holds them, so expected lists tone A before tone B.
    ASSERT_EQ(rxColumn.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(rxColumn[i].x, c.expected[i].x);
        EXPECT_EQ(rxColumn[i].y, c.expected[i].y);
        EXPECT_EQ(rxColumn[i].text, c.expected[i].text);
    }
}

// The tone group matters only with option 3: 0 prints tone A above the row, 1 prints tone B below
// it and 2 prints both. An unknown option or group leaves the column empty and does not fall back
// to "NO".
INSTANTIATE_TEST_SUITE_P(
    Options, RxOption,
    testing::Values(
        RxOptionCase{"None", 0, 2, {{3700, 0, "NO"}}},
        RxOptionCase{"Ctcss", 1, 2, {{3400, 0, "151.4 (CTCSS)"}}},
        RxOptionCase{"Dcs", 2, 2, {{3400, 0, "023 (DCS)"}}},
        RxOptionCase{"ToneA", 3, 0, {{2500, 150, "Tone A:1000.5Hz,"}, {4500, 150, " 250.0ms"}}},
        RxOptionCase{"ToneB", 3, 1, {{2500, -150, "Tone B:1500.0Hz),"}, {4500, -150, " 100.0ms"}}},
        RxOptionCase{"BothTones",
                     3,
                     2,
                     {{2500, 150, "Tone A:1000.5Hz,"},
                      {4500, 150, " 250.0ms"},
                      {2500, -150, "Tone B:1500.0Hz,"},
                      {4500, -150, " 100.0ms"}}},
        RxOptionCase{"UnknownToneGroup", 3, 3, {}}, RxOptionCase{"UnknownOption", 4, 2, {}},
        RxOptionCase{"NegativeOption", -1, 2, {}}),
    [](const testing::TestParamInfo<RxOptionCase>& info) { return info.param.name; });

// Layout B moves the tone cells from 2500 and 4500 to 2250 and 4150. The tones are left as
// NewDocument sets them, so this also fixes those defaults: both tones, 300.0 Hz and 300.0 ms.
TEST(ChannelPage, TwoToneLinesMoveWithLayoutB) {
    Document doc = NewDocument(5);
    doc.m_channel[0].m_rxOpt = Signalling::TwoTone;
    const PrintPage page = LayoutChannelPage(doc);
    EXPECT_EQ(TextAt(page, 2250, RowY(1) + 150), "Tone A: 300.0Hz,");
    EXPECT_EQ(TextAt(page, 4150, RowY(1) + 150), " 300.0ms");
    EXPECT_EQ(TextAt(page, 2250, RowY(1) - 150), "Tone B: 300.0Hz,");
    EXPECT_EQ(TextAt(page, 4150, RowY(1) - 150), " 300.0ms");
}

struct TxOptionCase {
    int32_t txOpt;
    const char* text; // nullptr: no text
};

class TxOption : public testing::TestWithParam<TxOptionCase> {};

TEST_P(TxOption, PrintsInTheTxColumn) {
    Document doc = NewDocument(2);
    // Index 15 is channel 16, the last row.
    doc.m_channel[15].m_txOpt = static_cast<Signalling>(GetParam().txOpt);
    doc.m_channel[15].m_txCtcss = 67.0;
    doc.m_channel[15].m_txDcs = 754;
    const PrintPage page = LayoutChannelPage(doc);
    EXPECT_EQ(TextAt(page, 7100, RowY(16)), GetParam().text ? GetParam().text : "<none>");
}

// Two-tone, option 3, has no text on the transmit side and prints nothing, just like the unknown
// -7.
INSTANTIATE_TEST_SUITE_P(Options, TxOption,
                         testing::Values(TxOptionCase{0, "NO"}, TxOptionCase{1, " 67.0 (CTCSS)"},
                                         TxOptionCase{2, "754 (DCS)"}, TxOptionCase{3, nullptr},
                                         TxOptionCase{-7, nullptr}),
                         [](const testing::TestParamInfo<TxOptionCase>& info) {
                             return "TxOpt" + SignedName(info.param.txOpt);
                         });

TEST(ChannelPage, FlagsAndFrequenciesOfAChannel) {
    Document doc = NewDocument(4);
    ChannelSettings& ch = doc.m_channel[1];
    ch.m_rxFreq = 156.8;
    // Rounded to four decimals. The result is nine characters long: the padding to eight is a
    // minimum and cuts nothing off.
    ch.m_txFreq = 1234.56789;
    ch.m_scan = 4; // any non-zero value is on
    ch.m_wide = 1;
    ch.m_powerHigh = 1;
    const PrintPage page = LayoutChannelPage(doc);
    const int y = RowY(2);
    EXPECT_EQ(TextAt(page, 800, y), "156.8000");
    EXPECT_EQ(TextAt(page, 5500, y), "1234.5679");
    EXPECT_EQ(TextAt(page, 9000, y), "S");
    // "OFF" and "S" start at different x, so a page that printed both would pass the check for "S"
    // alone.
    EXPECT_EQ(TextAt(page, 8900, y), "<none>");
    EXPECT_EQ(TextAt(page, 9800, y), "S");
    EXPECT_EQ(TextAt(page, 10400, y), "High");
}

// Values a damaged file or a radio read may leave behind print nothing
// meaningless: a non-number prints no text, an odd DCS code prints as stored.
TEST(ChannelPage, ValuesWithoutADecimalFormPrintNothing) {
    Document doc = NewDocument(1);
    ChannelSettings& ch = doc.m_channel[0];
    ch.m_rxFreq = std::numeric_limits<double>::quiet_NaN();
    ch.m_txFreq = -std::numeric_limits<double>::infinity();
    // The option has to be CTCSS for the non-number to be reached at all; with no option set the
    // cell would read "NO".
    ch.m_rxOpt = Signalling::Ctcss;
    ch.m_rxCtcss = std::numeric_limits<double>::quiet_NaN();
    ch.m_txOpt = Signalling::Dcs;
    ch.m_txDcs = 5;
    const PrintPage page = LayoutChannelPage(doc);
    EXPECT_EQ(TextAt(page, 800, RowY(1)), "<none>");
    EXPECT_EQ(TextAt(page, 6100, RowY(1)), "<none>");
    EXPECT_EQ(TextAt(page, 3400, RowY(1)), "<none>");
    EXPECT_EQ(TextAt(page, 7900, RowY(1)), "005 (DCS)");
    // Looks through the whole page, in case such a value ends up at another spot. An infinity
    // would not be found this way, so its own spot is checked above.
    for (const PrintText& t : page.texts)
        EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
}

} // namespace
