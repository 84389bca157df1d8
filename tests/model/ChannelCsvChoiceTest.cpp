// SPDX-License-Identifier: GPL-3.0-or-later
// Channel lists as people have them: CHIRP's stock lists, lists numbered
// from 0 or longer than 16, chosen rows, the rows that fit, comments,
// frequencies with a unit and the Power column; and an export that imports
// back to the same .dat file byte for byte.
#include "model/ChannelCsv.h"
#include "model/Document.h"
#include "model/FrequencyRules.h"

#include "SampleDocuments.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::string StockList(const std::string& name) {
    return ReadText(TestDataFile("chirp-csv/" + name));
}

// The document as its .dat file holds it.
std::vector<uint8_t> DatBytes(Document doc) {
    ScratchDir dir;
    EXPECT_TRUE(doc.OnSaveDocument(dir.File("doc.dat")));
    return ReadBytes(dir.File("doc.dat"));
}

std::vector<bool> RowsWithLocations(const CsvListCheck& check, long first, long last) {
    std::vector<bool> chosen;
    for (const CsvRowCheck& row : check.rows)
        chosen.push_back(row.location >= first && row.location <= last);
    return chosen;
}

TEST(ChannelCsvChoice, TheStockListsImportIntoTheModelThatFitsThem) {
    struct Case {
        const char* file;
        int model;
        long firstRow, lastRow; // the Locations chosen; -1: every row
        bool skipInvalid;
        bool imported;
        size_t channels, refused;
    } cases[] = {
        {"US_MURS_Channels.csv", 2, -1, -1, false, true, 5, 0}, // WQ610, VHF
        {"US_MURS_Channels.csv", 3, -1, -1, true, true, 0, 5},  // WQ640: UHF, none fits
        {"US_FRS_and_GMRS_Channels.csv", 3, -1, -1, false, false, 0, 36},
        {"US_FRS_and_GMRS_Channels.csv", 3, -1, -1, true, true, 16, 36},
        {"US_FRS_and_GMRS_Channels.csv", 5, 1, 16, false, true, 16, 0},
        {"US_FRS_and_GMRS_Channels.csv", 3, 20, 30, false, true, 11, 0},
        {"US_Aviation_Frequencies.csv", 2, -1, -1, true, true, 0, 42}, // AM, 118-137 MHz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " model " + std::to_string(c.model));
        const std::string text = StockList(c.file);
        Document doc = NewDocument(c.model);
        const Document before = doc;
        CsvImportChoice choice;
        choice.skipInvalid = c.skipInvalid;
        if (c.firstRow >= 0)
            choice.rows = RowsWithLocations(CheckChannelCsv(text, doc), c.firstRow, c.lastRow);
        CsvImportReport report;
        EXPECT_EQ(c.imported, ImportChannelCsv(text, doc, choice, report));
        EXPECT_EQ(c.channels, report.channels.size());
        EXPECT_EQ(c.refused, report.refused.size());
        EXPECT_EQ(0, report.fileError.line) << report.fileError.reason;
        if (report.channels.empty()) {
            EXPECT_EQ(DatBytes(before), DatBytes(doc));
        }
    }
}

TEST(ChannelCsvChoice, FrsChannelsComeInLocationOrderWithTheirPowerAndWidth) {
    Document doc = NewDocument(3);
    CsvImportChoice choice;
    choice.skipInvalid = true;
    CsvImportReport report;
    ASSERT_TRUE(ImportChannelCsv(StockList("US_FRS_and_GMRS_Channels.csv"), doc, choice, report));
    // FRS 1: 462.5625, NFM, 2W (low); FRS 8: 467.5625, 0.5W.
    EXPECT_DOUBLE_EQ(462.5625, doc.m_channel[0].m_rxFreq);
    EXPECT_DOUBLE_EQ(462.5625, doc.m_channel[0].m_txFreq);
    EXPECT_EQ(0, doc.m_channel[0].m_wide);
    EXPECT_EQ(0, doc.m_channel[0].m_powerHigh);
    EXPECT_DOUBLE_EQ(467.5625, doc.m_channel[7].m_rxFreq);
    EXPECT_EQ(0, doc.m_channel[7].m_powerHigh);
    // The rows past the 16th are each listed with their line.
    ASSERT_EQ(36u, report.refused.size());
    EXPECT_EQ(18, report.refused.front().line);
    EXPECT_EQ("more than 16 channels: the radio has 16", report.refused.front().reason);
    EXPECT_EQ(53, report.refused.back().line);
}

TEST(ChannelCsvChoice, AListNumberedFromZeroFillsChannelsInLocationOrder) {
    Document doc = NewDocument(2);
    CsvImportReport report;
    ASSERT_TRUE(ImportChannelCsv("Location,Frequency\n2,152.0\n0,150.0\n1,151.0\n", doc,
                                 CsvImportChoice(), report));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), report.channels);
    EXPECT_DOUBLE_EQ(150.0, doc.m_channel[0].m_rxFreq);
    EXPECT_DOUBLE_EQ(151.0, doc.m_channel[1].m_rxFreq);
    EXPECT_DOUBLE_EQ(152.0, doc.m_channel[2].m_rxFreq);
}

TEST(ChannelCsvChoice, CommentsUnitsAndWattagesAreRead) {
    Document doc = NewDocument(2);
    doc.m_channel[2].m_powerHigh = 1;
    const std::string text = "# exported for the north yard\r\n"
                             "Location,Frequency,Duplex,Offset,Power\r\n"
                             "1,150.0125 MHz,+,600 kHz,50W\r\n"
                             "# the spare\r\n"
                             "2,150012.5 kHz,,,0.5 W\r\n"
                             "3,150.025,,,\r\n"
                             "4,150.0375,,,5.0W\r\n"
                             "5,150.05,,,2.0W\r\n"
                             "6,150.0625,,,High\r\n";
    CsvImportReport report;
    ASSERT_TRUE(ImportChannelCsv(text, doc, CsvImportChoice(), report))
        << report.refused.front().line << ": " << report.refused.front().reason;
    EXPECT_DOUBLE_EQ(150.0125, doc.m_channel[0].m_rxFreq);
    EXPECT_DOUBLE_EQ(150.6125, doc.m_channel[0].m_txFreq);
    EXPECT_DOUBLE_EQ(150.0125, doc.m_channel[1].m_rxFreq);
    const int32_t power[] = {1, 0, 1 /* no Power: kept */, 1, 0, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(power[i], doc.m_channel[i].m_powerHigh) << "channel " << i + 1;

    // Line numbers count the comment lines.
    CsvImportReport refused;
    EXPECT_FALSE(ImportChannelCsv("# a\r\nLocation,Frequency,Power\r\n# b\r\n1,150.0,lots\r\n", doc,
                                  CsvImportChoice(), refused));
    ASSERT_EQ(1u, refused.refused.size());
    EXPECT_EQ(4, refused.refused[0].line);
    EXPECT_EQ("Power \"lots\" is not a wattage such as 5.0W", refused.refused[0].reason);
}

TEST(ChannelCsvChoice, EveryRefusedRowIsListedAndSkipInvalidImportsTheOthers) {
    const std::string text = "Location,Frequency,Duplex,Mode\n"
                             "1,150.0,,FM\n"
                             "2,121.5,,AM\n"
                             "3,151.0,off,FM\n"
                             "4,152.0,,NFM\n";
    Document doc = NewDocument(2);
    const Document before = doc;
    CsvImportReport report;
    EXPECT_FALSE(ImportChannelCsv(text, doc, CsvImportChoice(), report));
    ASSERT_EQ(2u, report.refused.size());
    EXPECT_EQ(3, report.refused[0].line);
    EXPECT_EQ(4, report.refused[1].line);
    EXPECT_NE(std::string::npos, report.refused[1].reason.find("Duplex \"off\" (receive only)"));
    EXPECT_EQ(DatBytes(before), DatBytes(doc));

    CsvImportChoice skip;
    skip.skipInvalid = true;
    ASSERT_TRUE(ImportChannelCsv(text, doc, skip, report));
    EXPECT_EQ((std::vector<int>{1, 4}), report.channels);
    EXPECT_EQ(2u, report.refused.size());

    // The check shows each row with its reason, for a list to choose from.
    const CsvListCheck check = CheckChannelCsv(text, NewDocument(2));
    ASSERT_EQ(4u, check.rows.size());
    EXPECT_TRUE(check.byLocation);
    EXPECT_TRUE(check.rows[0].Fits());
    EXPECT_NE(std::string::npos, check.rows[1].reason.find("121.500000 MHz is outside the band"));
    EXPECT_EQ("151.0", check.rows[2].frequency);
}

TEST(ChannelCsvChoice, PlacesShowWhereEachChosenRowGoesOrWhyNot) {
    const Document doc = NewDocument(2);
    struct Case {
        const char* list;
        std::vector<bool> chosen;
        std::vector<int> channels;
        std::vector<std::string> reasons; // "" for a row placed or not chosen
    } cases[] = {
        // By Location; a row left out takes no channel and gives no reason.
        {"3,150.0\n1,151.0\n3,152.0\n",
         {true, false, true},
         {3, 0, 0},
         {"", "", "channel 3 is given twice (also on line 2)"}},
        {"3,150.0\n1,151.0\n3,152.0\n", {false, true, true}, {0, 1, 3}, {"", "", ""}},
        // Numbered from 0: channels in Location order, whatever the file order.
        {"5,150.0\n0,151.0\n2,152.0\n", {}, {3, 1, 2}, {"", "", ""}},
        // A row the radio cannot take keeps its own reason and no channel.
        {"1,121.5\n2,150.0\n", {}, {0, 2}, {"?", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const CsvListCheck check =
            CheckChannelCsv(std::string("Location,Frequency\n") + c.list, doc);
        const std::vector<CsvRowPlace> places = PlaceCsvRows(check, c.chosen);
        ASSERT_EQ(c.channels.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(c.channels[i], places[i].channel) << "row " << i;
            if (c.reasons[i] == "?")
                EXPECT_EQ(check.rows[i].reason, places[i].reason);
            else
                EXPECT_EQ(c.reasons[i], places[i].reason) << "row " << i;
        }
    }
    // Past the 16th by Location order: the last by Location is refused, not
    // the last in the file.
    std::string longList = "Location,Frequency\n17,150.0\n";
    for (int location = 1; location <= 16; ++location)
        longList += std::to_string(location) + ",151.0\n";
    const std::vector<CsvRowPlace> places = PlaceCsvRows(CheckChannelCsv(longList, doc), {});
    EXPECT_EQ("more than 16 channels: the radio has 16", places[0].reason);
    EXPECT_EQ(16, places[16].channel);
}

TEST(ChannelCsvChoice, AnExportImportsBackToTheSameFileByteForByte) {
    // A WQ640E with every channel in use, each with other values than the next.
    Document original = NewDocument(5);
    for (int i = 0; i < Document::kChannels; ++i) {
        ChannelSettings& ch = original.m_channel[i];
        // As the channel editor stores an entry.
        const FittedRx rx = FitRxFrequency(460.0125 + 0.0125 * i);
        ch.m_rxFreq = rx.mhz;
        ch.m_step = rx.step;
        ch.m_txFreq = FitTxFrequency(rx.mhz + (i % 3 == 0 ? 5.0 : 0.0), rx.step);
        ch.m_scan = i % 2;
        ch.m_wide = i % 3 == 1;
        ch.m_powerHigh = i % 4 < 2;
        ch.m_rxOpt = static_cast<Signalling>(i % 3);
        ch.m_txOpt = static_cast<Signalling>((i + 1) % 3);
        ch.m_rxCtcss = 100.0;
        ch.m_txCtcss = 123.0;
        ch.m_rxDcs = 754;
        ch.m_txDcs = 445;
    }
    // The same file with every value the list carries changed.
    Document target = original;
    for (ChannelSettings& ch : target.m_channel) {
        ch.m_rxFreq = ch.m_txFreq = 470.0;
        ch.m_scan = !ch.m_scan;
        ch.m_wide = !ch.m_wide;
        ch.m_powerHigh = !ch.m_powerHigh;
        ch.m_rxOpt = ch.m_txOpt = Signalling::None;
    }
    CsvImportReport report;
    ASSERT_TRUE(ImportChannelCsv(ExportChannelCsv(original), target, CsvImportChoice(), report));
    EXPECT_EQ(DatBytes(original), DatBytes(target));
}

} // namespace
