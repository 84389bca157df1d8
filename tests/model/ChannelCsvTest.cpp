// SPDX-License-Identifier: GPL-3.0-or-later
// Channel lists in the generic CSV layout: export then import gives back
// every field the layout carries, a list saved by a spreadsheet program
// imports, and each bad row is refused with its line, changing nothing.
#include "model/ChannelCsv.h"
#include "model/CWQ500Doc.h"
#include "model/FrequencyRules.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

void ExpectSameChannel(const CChannel& a, const CChannel& b, int index) {
    SCOPED_TRACE("channel " + std::to_string(index + 1));
    EXPECT_DOUBLE_EQ(a.m_dRxFreq, b.m_dRxFreq);
    EXPECT_DOUBLE_EQ(a.m_dTxFreq, b.m_dTxFreq);
    EXPECT_EQ(a.m_nStep, b.m_nStep);
    EXPECT_EQ(a.m_bScan, b.m_bScan);
    EXPECT_EQ(a.m_bWide, b.m_bWide);
    EXPECT_EQ(a.m_nRxOpt, b.m_nRxOpt);
    EXPECT_EQ(a.m_nTxOpt, b.m_nTxOpt);
    EXPECT_DOUBLE_EQ(a.m_dRxCtcss, b.m_dRxCtcss);
    EXPECT_DOUBLE_EQ(a.m_dTxCtcss, b.m_dTxCtcss);
    EXPECT_EQ(a.m_nRxDcs, b.m_nRxDcs);
    EXPECT_EQ(a.m_nTxDcs, b.m_nTxDcs);
    EXPECT_EQ(a.m_nToneGroup, b.m_nToneGroup);
    EXPECT_DOUBLE_EQ(a.m_dToneAFreq, b.m_dToneAFreq);
    EXPECT_DOUBLE_EQ(a.m_dToneADur, b.m_dToneADur);
    EXPECT_EQ(a.m_bPowerHigh, b.m_bPowerHigh);
}

void ExpectSameChannels(const CWQ500Doc& a, const CWQ500Doc& b) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        ExpectSameChannel(a.m_Channel[i], b.m_Channel[i], i);
}

TEST(ChannelCsvTest, ExportThenImportGivesBackEveryChannel) {
    const CWQ500Doc original = EveryChannelKindDocument();
    const std::string csv = ExportChannelCsv(original);

    // Imported over channels that hold another frequency, no options and no
    // tones, the other power flag and their own two-tone data: the list sets
    // what it carries, the rest stays.
    CWQ500Doc target = original;
    for (CChannel& ch : target.m_Channel) {
        const CChannel kept = ch;
        ch = CChannel();
        ch.m_dRxFreq = ch.m_dTxFreq = 160.0;
        ch.m_bScan = ch.m_bWide = 1;
        ch.m_bPowerHigh = !kept.m_bPowerHigh;
        ch.m_nRxOpt = kept.m_nRxOpt == Signalling::TwoTone ? Signalling::TwoTone : Signalling::None;
        ch.m_nToneGroup = 1;
        ch.m_dToneAFreq = 999.5;
    }
    const CWQ500Doc before = target;
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv(csv, target, error)) << error.line << ": " << error.reason;

    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        CChannel expected = original.m_Channel[i];
        if (expected.m_dRxFreq == 0)
            expected = before.m_Channel[i]; // no row
        // Not carried by the list: two-tone data, the tones and codes the
        // channel's options do not use. Power is carried (as a wattage).
        const CChannel& other = before.m_Channel[i];
        expected.m_nToneGroup = other.m_nToneGroup;
        expected.m_dToneAFreq = other.m_dToneAFreq;
        expected.m_dToneADur = other.m_dToneADur;
        if (expected.m_nRxOpt != Signalling::Ctcss)
            expected.m_dRxCtcss = other.m_dRxCtcss;
        if (expected.m_nRxOpt != Signalling::Dcs)
            expected.m_nRxDcs = other.m_nRxDcs;
        if (expected.m_nTxOpt != Signalling::Ctcss)
            expected.m_dTxCtcss = other.m_dTxCtcss;
        if (expected.m_nTxOpt != Signalling::Dcs)
            expected.m_nTxDcs = other.m_nTxDcs;
        ExpectSameChannel(expected, target.m_Channel[i], i);
    }
}

TEST(ChannelCsvTest, ExportWritesTheGenericHeaderAndOneRowPerChannel) {
    const std::string csv = ExportChannelCsv(EveryChannelKindDocument());
    EXPECT_EQ(0u,
              csv.find("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                       "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,"
                       "URCALL,RPT1CALL,RPT2CALL\r\n"));
    EXPECT_NE(std::string::npos,
              csv.find("\r\n2,,150.005000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,"
                       "5.00,S,1.0W,,,,\r\n"));
    EXPECT_NE(std::string::npos, csv.find("\r\n6,,153.000000,,0.000000,Cross,88.5,88.5,723,NN,"
                                          "025,DTCS->DTCS,NFM,6.25,S,1.0W,,,,\r\n"));
    EXPECT_NE(std::string::npos, csv.find("RX Two Tone"));
}

TEST(ChannelCsvTest, AListSavedByASpreadsheetImports) {
    // Byte order mark, CR LF, every cell quoted, other column order, an extra
    // column, the optional ones missing, a blank row and a quoted comma.
    const std::string csv = "\xEF\xBB\xBF\"Name\",\"Skip\",\"Frequency\",\"Location\",\"Duplex\","
                            "\"Offset\",\"Tone\",\"rToneFreq\",\"Remarks\"\r\n"
                            "\"Yard, north\",\"S\",\"155.5\",\"3\",\"-\",\"0.5\",\"Tone\","
                            "\"123.0\",\"x\"\r\n"
                            ",,,,,,,,\r\n"
                            "\"\",\"\",\"150.003\",\"16\",\"\",\"\",\"\",\"\",\"\"\r\n";
    CWQ500Doc doc = NewDocument(2);
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv(csv, doc, error)) << error.line << ": " << error.reason;
    const CChannel& three = doc.m_Channel[2];
    EXPECT_DOUBLE_EQ(155.5, three.m_dRxFreq);
    EXPECT_DOUBLE_EQ(155.0, three.m_dTxFreq);
    EXPECT_EQ(0, three.m_bScan);
    EXPECT_EQ(1, three.m_bWide); // no Mode column: FM
    EXPECT_EQ(Signalling::None, three.m_nRxOpt);
    EXPECT_EQ(Signalling::Ctcss, three.m_nTxOpt);
    EXPECT_DOUBLE_EQ(123.0, three.m_dTxCtcss);
    // Rounded to 12.5 kHz as the channel editor rounds an entry off every grid.
    const CChannel& sixteen = doc.m_Channel[15];
    EXPECT_DOUBLE_EQ(150.0, sixteen.m_dRxFreq);
    EXPECT_DOUBLE_EQ(150.0, sixteen.m_dTxFreq);
    EXPECT_EQ(kStep6250, sixteen.m_nStep);
    EXPECT_EQ(1, sixteen.m_bScan);
}

TEST(ChannelCsvTest, AnEmptyFrequencyEmptiesTheChannelAndKeepsPowerAndTones) {
    CWQ500Doc doc = EveryChannelKindDocument();
    const CChannel before = doc.m_Channel[1];
    CsvRowError error;
    ASSERT_TRUE(ImportChannelCsv("Location,Frequency\n2,\n", doc, error)) << error.reason;
    const CChannel& ch = doc.m_Channel[1];
    EXPECT_EQ(0.0, ch.m_dRxFreq);
    EXPECT_EQ(0.0, ch.m_dTxFreq);
    EXPECT_EQ(0, ch.m_bWide);
    EXPECT_EQ(Signalling::None, ch.m_nTxOpt);
    EXPECT_EQ(before.m_bPowerHigh, ch.m_bPowerHigh);
    EXPECT_EQ(before.m_dTxCtcss, ch.m_dTxCtcss);
}

struct BadRow {
    int model;
    bool modemOn;
    std::string rows; // after the header line; the bad row starts on line 3
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const BadRow& row) {
    return out << row.rows;
}

const std::string kHeader = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                            "DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip\r\n";
// Channel 1 in the model's band.
std::string GoodRow(int model) {
    return std::string("1,") + (model % 2 ? "450.0125" : "150.0125") + ",,,,,,,,,,NFM,S\r\n";
}

std::string SeventeenRows() {
    std::string rows;
    for (int i = 2; i <= 17; ++i)
        rows += std::to_string(i > 16 ? 5 : i) + ",150.0\r\n";
    return rows;
}

class ChannelCsvBadRowTest : public ::testing::TestWithParam<BadRow> {};

TEST_P(ChannelCsvBadRowTest, IsRefusedWithItsLineAndChangesNothing) {
    const BadRow& bad = GetParam();
    CWQ500Doc doc = EveryChannelKindDocument();
    doc.m_nModel = ModelAt(bad.model);
    doc.m_bModem = bad.modemOn ? 1 : 0;
    const CWQ500Doc before = doc;
    CsvRowError error;
    EXPECT_FALSE(ImportChannelCsv(kHeader + GoodRow(bad.model) + bad.rows, doc, error));
    EXPECT_EQ(bad.rows == SeventeenRows() ? 18 : 3, error.line);
    EXPECT_NE(std::string::npos, error.reason.find(bad.reason)) << error.reason;
    ExpectSameChannels(before, doc);
}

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
        const std::string& rows = info.param.rows;
        return "Row" + std::to_string(info.index) + "_" +
               ParamName(rows.substr(0, rows.find('\r')));
    });

TEST(ChannelCsvTest, AMultiLineQuotedCellCountsItsLines) {
    CWQ500Doc doc = EveryChannelKindDocument();
    CsvRowError error;
    EXPECT_FALSE(
        ImportChannelCsv("Location,Comment,Frequency\n1,\"two\nlines\",150.0\n2,,1\n", doc, error));
    EXPECT_EQ(4, error.line);
}

TEST(ChannelCsvTest, AListWithoutLocationOrFrequencyIsRefused) {
    CWQ500Doc doc;
    CsvRowError error;
    EXPECT_FALSE(ImportChannelCsv("Name,Frequency\r\nA,450.0\r\n", doc, error));
    EXPECT_EQ(1, error.line);
    EXPECT_EQ("the header has no Location column", error.reason);
    EXPECT_FALSE(ImportChannelCsv("", doc, error));
    EXPECT_EQ(1, error.line);
}

struct RxCase {
    double entry;
    int32_t step;
    double fitted;
};

TEST(FrequencyRulesTest, RxStepAndRoundingAsTheChannelEditor) {
    const RxCase cases[] = {
        {150.0125, kStep6250, 150.0125},   {150.005, kStep5000, 150.005},
        {150.0025, kStep2500, 150.0025},   {150.003, kStep6250, 150.0},
        {150.009, kStep6250, 150.0125},    {449.9, kStep6250, 449.9},
        {150.00625, kStep6250, 150.00625},
    };
    for (const RxCase& c : cases) {
        const FittedRx fitted = FitRxFrequency(c.entry);
        EXPECT_EQ(c.step, fitted.stepCode) << c.entry;
        EXPECT_DOUBLE_EQ(c.fitted, fitted.mhz) << c.entry;
    }
    EXPECT_DOUBLE_EQ(150.005, FitTxFrequency(150.0074, kStep5000));
    EXPECT_DOUBLE_EQ(150.0125, FitTxFrequency(150.0174, kStep6250));
    EXPECT_DOUBLE_EQ(150.0174, FitTxFrequency(150.0174, 0));
}

TEST(FrequencyRulesTest, ModelBands) {
    EXPECT_FALSE(IsInModelBand(Model::WQ640, 449.9));
    EXPECT_TRUE(IsInModelBand(Model::WQ640, 490.0));
    EXPECT_TRUE(IsInModelBand(Model::WQ610E, 146.0));
    EXPECT_FALSE(IsInModelBand(Model::WQ510, 147.9875));
    EXPECT_TRUE(IsInModelBand(Model::WQ610, 174.0));
    EXPECT_FALSE(IsInModelBand(static_cast<Model>(6), 150.0));
}

} // namespace
