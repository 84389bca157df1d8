// SPDX-License-Identifier: GPL-3.0-or-later
// Channel lists in the generic CSV layout: export then import gives back
// every field the layout carries, a list saved by a spreadsheet program
// imports, and each bad row is refused with its line, changing nothing.
#include "model/ChannelCsv.h"
#include "model/Document.h"
#include "model/FrequencyRules.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks fifteen fields one by one with non-fatal checks, so a single run reports every field that
// differs in a channel, and the trace adds the channel's number counted from 1. Frequencies, tones
// and the duration are compared within a few units of rounding, the rest exactly. A field added to
// ChannelSettings has to be added here too, or a change in it goes unnoticed by the tests that use
// this.
void ExpectSameChannel(const ChannelSettings& a, const ChannelSettings& b, int index) {
    SCOPED_TRACE("channel " + std::to_string(index + 1));
    EXPECT_DOUBLE_EQ(a.m_rxFreq, b.m_rxFreq);
    EXPECT_DOUBLE_EQ(a.m_txFreq, b.m_txFreq);
    EXPECT_EQ(a.m_step, b.m_step);
    EXPECT_EQ(a.m_scan, b.m_scan);
    EXPECT_EQ(a.m_wide, b.m_wide);
    EXPECT_EQ(a.m_rxOpt, b.m_rxOpt);
    EXPECT_EQ(a.m_txOpt, b.m_txOpt);
    EXPECT_DOUBLE_EQ(a.m_rxCtcss, b.m_rxCtcss);
    EXPECT_DOUBLE_EQ(a.m_txCtcss, b.m_txCtcss);
    EXPECT_EQ(a.m_rxDcs, b.m_rxDcs);
    EXPECT_EQ(a.m_txDcs, b.m_txDcs);
    EXPECT_EQ(a.m_toneGroup, b.m_toneGroup);
    EXPECT_DOUBLE_EQ(a.m_toneAFreq, b.m_toneAFreq);
    EXPECT_DOUBLE_EQ(a.m_toneADur, b.m_toneADur);
    EXPECT_EQ(a.m_powerHigh, b.m_powerHigh);
}

// Compares the channels only; a difference in the model, the modem flag or other parts of the
// document is not reported.
void ExpectSameChannels(const Document& a, const Document& b) {
    for (int i = 0; i < Document::kChannels; ++i)
        ExpectSameChannel(a.m_channel[i], b.m_channel[i], i);
}

// The expected channel is put together per field: what the list carries comes from the original,
// what it does not carry comes from the target as it was just before the import.
TEST(ChannelCsvTest, ExportThenImportGivesBackEveryChannel) {
    const Document original = EveryChannelKindDocument();
    const std::string csv = ExportChannelCsv(original);

    // Imported over channels that hold another frequency, no options and no
    // tones, the other power flag and their own two-tone data: the list sets
    // what it carries, the rest stays.
    Document target = original;
    // Every channel is first overwritten with values that differ from the original where the list
    // should restore them, so a column the import ignores shows up as a mismatch instead of
    // passing by luck.
    for (ChannelSettings& ch : target.m_channel) {
        const ChannelSettings kept = ch;
        ch = ChannelSettings();
        ch.m_rxFreq = ch.m_txFreq = 160.0;
        ch.m_scan = ch.m_wide = 1;
        // Flipped against the original, so the check passes only if the Power column really sets
        // the flag.
        ch.m_powerHigh = !kept.m_powerHigh;
        // Two Tone is left in place where the original has it, because the expected option below
        // is the original's. The test therefore asks only that the import does not lose it, not
        // that the list brings it back.
        ch.m_rxOpt = kept.m_rxOpt == Signalling::TwoTone ? Signalling::TwoTone : Signalling::None;
        ch.m_toneGroup = ToneGroup::ToneB;
        ch.m_toneAFreq = 999.5;
    }
    // Has to be copied after the overwriting loop and before the import, since it supplies the
    // expected value of each field the list leaves alone.
    const Document before = target;
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv(csv, target, error)) << error.line << ": " << error.reason;

    for (int i = 0; i < Document::kChannels; ++i) {
        ChannelSettings expected = original.m_channel[i];
        // A channel without an RX frequency gets no row in the export, so the target's 160.0 MHz
        // channel must still be there afterwards instead of being emptied.
        if (expected.m_rxFreq == 0)
            expected = before.m_channel[i]; // no row
        // Not carried by the list: two-tone data, the tones and codes the
        // channel's options do not use. Power is carried (as a wattage).
        const ChannelSettings& other = before.m_channel[i];
        expected.m_toneGroup = other.m_toneGroup;
        expected.m_toneAFreq = other.m_toneAFreq;
        expected.m_toneADur = other.m_toneADur;
        // Example: a channel whose RX option is DCS must keep the CTCSS tone the target had, while
        // its RX code must come from the list. The same rule is applied to each direction on its
        // own in the next three tests.
        if (expected.m_rxOpt != Signalling::Ctcss)
            expected.m_rxCtcss = other.m_rxCtcss;
        if (expected.m_rxOpt != Signalling::Dcs)
            expected.m_rxDcs = other.m_rxDcs;
        if (expected.m_txOpt != Signalling::Ctcss)
            expected.m_txCtcss = other.m_txCtcss;
        if (expected.m_txOpt != Signalling::Dcs)
            expected.m_txDcs = other.m_txDcs;
        ExpectSameChannel(expected, target.m_channel[i], i);
    }
}

TEST(ChannelCsvTest, ExportWritesTheGenericHeaderAndOneRowPerChannel) {
    const std::string csv = ExportChannelCsv(EveryChannelKindDocument());
    // Position 0 means the text starts directly with the header, with no byte order mark or
    // comment line ahead of it.
    EXPECT_EQ(0u,
              csv.find("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                       "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,"
                       "URCALL,RPT1CALL,RPT2CALL\r\n"));
    // The search text starts and ends with a line break, so the whole row must match, not a part
    // of it. RX 150.005 with + and 0.6 stands for TX 150.605, and only the 100.0 in rToneFreq is
    // in use; the 88.5 and 023 cells just fill columns this channel has no use for.
    EXPECT_NE(std::string::npos,
              csv.find("\r\n2,,150.005000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,"
                       "5.00,S,1.0W,,,,\r\n"));
    // Different DCS codes in the two directions need Cross with DTCS->DTCS: 723 in DtcsCode is for
    // TX, 025 in RxDtcsCode for RX. An empty Duplex with offset 0 says that TX equals RX.
    EXPECT_NE(std::string::npos, csv.find("\r\n6,,153.000000,,0.000000,Cross,88.5,88.5,723,NN,"
                                          "025,DTCS->DTCS,NFM,6.25,S,1.0W,,,,\r\n"));
    // Only the presence of this note somewhere in the text is checked, not its row or column.
    EXPECT_NE(std::string::npos, csv.find("RX Two Tone"));
}

// The import has to find columns by their header name here, as Location comes fourth. A comma
// inside the quoted name must not split the cell, or all later cells of that row would shift by
// one.
TEST(ChannelCsvTest, AListSavedByASpreadsheetImports) {
    // Byte order mark, CR LF, every cell quoted, other column order, an extra
    // column, the optional ones missing, a blank row and a quoted comma.
    const std::string csv = "\xEF\xBB\xBF\"Name\",\"Skip\",\"Frequency\",\"Location\",\"Duplex\","
                            "\"Offset\",\"Tone\",\"rToneFreq\",\"Remarks\"\r\n"
                            "\"Yard, north\",\"S\",\"155.5\",\"3\",\"-\",\"0.5\",\"Tone\","
                            "\"123.0\",\"x\"\r\n"
                            ",,,,,,,,\r\n"
                            "\"\",\"\",\"150.003\",\"16\",\"\",\"\",\"\",\"\",\"\"\r\n";
    Document doc = NewDocument(2);
    CsvRowError error;
    // Success also shows that the row of bare commas is passed over and not refused for its empty
    // Location.
    ASSERT_TRUE(ImportChannelCsv(csv, doc, error)) << error.line << ": " << error.reason;
    const ChannelSettings& three = doc.m_channel[2];
    EXPECT_DOUBLE_EQ(155.5, three.m_rxFreq);
    // Duplex - subtracts the offset: 155.5 - 0.5 = 155.0.
    EXPECT_DOUBLE_EQ(155.0, three.m_txFreq);
    // Skip S takes the channel out of the scan; the row for channel 16 has an empty Skip cell and
    // stays in it.
    EXPECT_EQ(0, three.m_scan);
    EXPECT_EQ(1, three.m_wide); // no Mode column: FM
    // The value Tone sets signalling on the transmit side only, with its frequency from rToneFreq,
    // so RX must stay without any.
    EXPECT_EQ(Signalling::None, three.m_rxOpt);
    EXPECT_EQ(Signalling::Ctcss, three.m_txOpt);
    EXPECT_DOUBLE_EQ(123.0, three.m_txCtcss);
    // Rounded to 12.5 kHz as the channel editor rounds an entry off every grid.
    const ChannelSettings& sixteen = doc.m_channel[15];
    // 150.003 is 12000.24 steps of 12.5 kHz, so it goes to 12000 steps, which is 150.0.
    EXPECT_DOUBLE_EQ(150.0, sixteen.m_rxFreq);
    // With no Duplex the TX frequency follows the rounded RX value, not the 150.003 in the cell.
    EXPECT_DOUBLE_EQ(150.0, sixteen.m_txFreq);
    EXPECT_EQ(ChannelStep::Khz6_25, sixteen.m_step);
    EXPECT_EQ(1, sixteen.m_scan);
}

// An empty Frequency cell is a valid row that clears the channel, unlike a channel with no row at
// all, which is left as it was.
TEST(ChannelCsvTest, AnEmptyFrequencyEmptiesTheChannelAndKeepsPowerAndTones) {
    Document doc = EveryChannelKindDocument();
    const ChannelSettings before = doc.m_channel[1];
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv("Location,Frequency\n2,\n", doc, error)) << error.reason;
    const ChannelSettings& ch = doc.m_channel[1];
    // Compared exactly, because a frequency of 0 is what marks a channel as empty.
    EXPECT_EQ(0.0, ch.m_rxFreq);
    EXPECT_EQ(0.0, ch.m_txFreq);
    EXPECT_EQ(0, ch.m_wide);
    EXPECT_EQ(Signalling::None, ch.m_txOpt);
    // The list has no Power column, so nothing may touch the flag. The TX tone stays stored as
    // well, although the option that would use it is now None.
    EXPECT_EQ(before.m_powerHigh, ch.m_powerHigh);
    EXPECT_EQ(before.m_txCtcss, ch.m_txCtcss);
}

// One refused list: the document's model and modem state, the rows to add after a good one, and
// the text the message must contain.
struct BadRow {
    // Index given to ModelAt. Odd numbers are the 450 MHz models and even ones the 150 MHz models,
    // which GoodRow relies on.
    int model;
    bool modemOn;
    std::string rows; // after the header line; the bad row starts on line 3
    // A part of the message is enough, so a case can name just the words that tell its reason from
    // the others.
    std::string reason;
};

// GoogleTest uses this to print a failing parameter; without it the report would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadRow& row) {
    return out << row.rows;
}

// The bad rows count their commas against these thirteen columns: Mode is the 12th cell and Skip
// the 13th. Adding or moving a column here shifts the cells of every case below.
const std::string kHeader = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                            "DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip\r\n";
// Channel 1 in the model's band.
std::string GoodRow(int model) {
    return std::string("1,") + (model % 2 ? "450.0125" : "150.0125") + ",,,,,,,,,,NFM,S\r\n";
}

// Sixteen rows which, with GoodRow ahead of them, make seventeen for a radio with 16 channels.
std::string SeventeenRows() {
    std::string rows;
    // The last round, i = 17, writes Location 5 a second time. The count of rows must then be the
    // reason reported, ahead of the repeated Location.
    for (int i = 2; i <= 17; ++i)
        rows += std::to_string(i > 16 ? 5 : i) + ",150.0\r\n";
    return rows;
}

// Holds nothing itself; it ties the parameter type to the test body and to the list of cases,
// which refer to it by name.
class ChannelCsvBadRowTest : public ::testing::TestWithParam<BadRow> {};

// A correct row always comes before the bad one, so the final comparison also proves that rows
// already read without fault are not applied when a later one is refused.
TEST_P(ChannelCsvBadRowTest, IsRefusedWithItsLineAndChangesNothing) {
    const BadRow& bad = GetParam();
    Document doc = EveryChannelKindDocument();
    doc.m_model = ModelAt(bad.model);
    doc.m_modem = bad.modemOn ? 1 : 0;
    // Copied after the model and modem are set, so the only thing that could make it differ from
    // doc is the import.
    const Document before = doc;
    CsvRowError error;
    EXPECT_FALSE(ImportChannelCsv(kHeader + GoodRow(bad.model) + bad.rows, doc, error));
    EXPECT_EQ(bad.rows == SeventeenRows() ? 18 : 3, error.line);
    EXPECT_NE(std::string::npos, error.reason.find(bad.reason)) << error.reason;
    ExpectSameChannels(before, doc);
}

// Each row breaks one rule and is otherwise valid, which ties the message to that rule. Some need
// working out: 173.0 + 5.0 gives a TX of 178.0, above 174; split takes Offset as the TX frequency
// itself, so an empty cell reads as 0; 15O.0 has a letter O in it; Location 1 repeats the good
// row. The quote left open is reported where its row starts, not where the text ends.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChannelCsvBadRowTest,
    ::testing::Values(
        BadRow{2, false, "-1,150.0\r\n", "Location \"-1\" is not a whole number from 0 on"},
        BadRow{2, false, "A,150.0\r\n", "Location \"A\""},
        BadRow{2, false, "1,151.0\r\n", "channel 1 is given twice (also on line 2)"},
        BadRow{2, false, SeventeenRows(), "more than 16 channels"},
        BadRow{2, false, "2,15O.0\r\n", "Frequency \"15O.0\" is not a number"},
        BadRow{2, false, "2,-150.0\r\n", "Frequency \"-150.0\" is below 0"},
        BadRow{2, false, "2,147.99\r\n",
               "outside the band 148 - 174 MHz of the file's model WQ610"},
        BadRow{2, false, "2,174.0125\r\n", "outside the band"},
        BadRow{3, false, "2,449.9\r\n", "Frequency 449.900000 MHz is outside the band 450 - 490"},
        BadRow{4, false, "2,145.9\r\n", "outside the band 146 - 174 MHz"},
        BadRow{2, false, "2,173.0,+,5.0\r\n", "TX frequency 178.000000 MHz is outside"},
        BadRow{2, false, "2,150.0,split,\r\n", "TX frequency 0.000000 MHz is outside"},
        BadRow{2, false, "2,150.0,off\r\n", "Duplex \"off\" (receive only) is not possible"},
        BadRow{2, false, "2,150.0,x\r\n", "Duplex \"x\" is not one of"},
        BadRow{2, false, "2,150.0,+,abc\r\n", "Offset \"abc\" is not a number"},
        BadRow{2, false, "2,150.0,,,TSQL-R\r\n", "Tone \"TSQL-R\" is not a signalling"},
        BadRow{2, false, "2,150.0,,,Cross,,,,,,Tone->\r\n", "CrossMode \"Tone->\" is not"},
        BadRow{2, false, "2,150.0,,,Tone,88.6\r\n",
               "rToneFreq \"88.6\" is not one of the "
               "radio's CTCSS tones"},
        BadRow{2, false, "2,150.0,,,TSQL,,abc\r\n", "cToneFreq \"abc\" is not a number"},
        BadRow{2, false, "2,150.0,,,DTCS,,,024\r\n",
               "DtcsCode \"024\" is not one of the "
               "radio's DCS codes"},
        BadRow{2, false, "2,150.0,,,Cross,,,,,999,->DTCS\r\n", "RxDtcsCode \"999\""},
        BadRow{2, false, "2,150.0,,,DTCS,,,023,RN\r\n", "DtcsPolarity \"RN\" is not possible"},
        BadRow{2, false, "2,150.0,,,,,,,,,,AM\r\n", "Mode \"AM\" is not possible"},
        BadRow{2, false, "2,150.0,,,,,,,,,,FM,P\r\n", "Skip \"P\" is not possible"},
        BadRow{2, true, "2,150.0,,,,,,,,,,FM,\r\n", "the modem of the file is switched on"},
        BadRow{2, false, "2,\"150.0\r\n\r\n", "a quoted cell is never closed"}),
    [](const ::testing::TestParamInfo<BadRow>& info) {
        // GoogleTest wants each name to be unique. The index in front ensures that, even for rows
        // that start alike, and cutting at the first CR keeps the seventeen-row case short.
        const std::string& rows = info.param.rows;
        return "Row" + std::to_string(info.index) + "_" +
               ParamName(rows.substr(0, rows.find('\r')));
    });

TEST(ChannelCsvTest, AMultiLineQuotedCellCountsItsLines) {
    Document doc = EveryChannelKindDocument();
    CsvRowError error;
    EXPECT_FALSE(
        ImportChannelCsv("Location,Comment,Frequency\n1,\"two\nlines\",150.0\n2,,1\n", doc, error));
    EXPECT_EQ(4, error.line);
}

TEST(ChannelCsvTest, AListWithoutLocationOrFrequencyIsRefused) {
    Document doc;
    CsvRowError error;
    EXPECT_FALSE(ImportChannelCsv("Name,Frequency\r\nA,450.0\r\n", doc, error));
    EXPECT_EQ(1, error.line);
    EXPECT_EQ("the header has no Location column", error.reason);
    EXPECT_FALSE(ImportChannelCsv("", doc, error));
    EXPECT_EQ(1, error.line);
}

// A frequency as typed, with the step and the rounded value expected for it.
struct RxCase {
    double entry;
    ChannelStep step;
    double fitted;
};

TEST(FrequencyRulesTest, RxStepAndRoundingAsTheChannelEditor) {
    const RxCase cases[] = {
        {150.0125, ChannelStep::Khz6_25, 150.0125},   {150.005, ChannelStep::Khz5, 150.005},
        {150.0025, ChannelStep::Khz2_5, 150.0025},    {150.003, ChannelStep::Khz6_25, 150.0},
        {150.009, ChannelStep::Khz6_25, 150.0125},    {449.9, ChannelStep::Khz6_25, 449.9},
        {150.00625, ChannelStep::Khz6_25, 150.00625},
    };
    for (const RxCase& c : cases) {
        const FittedRx fitted = FitRxFrequency(c.entry);
        EXPECT_EQ(c.step, fitted.step) << c.entry;
        EXPECT_DOUBLE_EQ(c.fitted, fitted.mhz) << c.entry;
    }
    EXPECT_DOUBLE_EQ(150.005, FitTxFrequency(150.0074, ChannelStep::Khz5));
    // The result is not the nearest multiple of 6.25 kHz, which would be 150.01875. With the step
    // not set, the same value comes back unchanged.
    EXPECT_DOUBLE_EQ(150.0125, FitTxFrequency(150.0174, ChannelStep::Khz6_25));
    EXPECT_DOUBLE_EQ(150.0174, FitTxFrequency(150.0174, ChannelStep::NotSet));
}

// Both edges belong to the band: 490.0, 146.0 and 174.0 are inside. The E model starts at 146,
// where the WQ510 still refuses 147.9875. A number that is no model has no band, so even 150.0 is
// outside.
TEST(FrequencyRulesTest, ModelBands) {
    EXPECT_FALSE(IsInModelBand(Model::WQ640, 449.9));
    EXPECT_TRUE(IsInModelBand(Model::WQ640, 490.0));
    EXPECT_TRUE(IsInModelBand(Model::WQ610E, 146.0));
    EXPECT_FALSE(IsInModelBand(Model::WQ510, 147.9875));
    EXPECT_TRUE(IsInModelBand(Model::WQ610, 174.0));
    EXPECT_FALSE(IsInModelBand(static_cast<Model>(6), 150.0));
}

} // namespace
