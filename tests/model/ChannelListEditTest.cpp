// SPDX-License-Identifier: GPL-3.0-or-later
// The channel grid's commands on the document: each names its step, moves
// the channels it says, and refuses what the 16 channels cannot take with
// the document as it was; channels copied as CSV paste back from any
// channel on, with or without the header, all or nothing.
#include "model/ChannelListEdit.h"
#include "model/ChannelCsv.h"
#include "model/ConfigFileBytes.h"
#include "model/Document.h"

#include "SampleDocuments.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// A WQ640 whose channel n (1..filled) receives on 450 + n MHz.
Document Numbered(int filled) {
    // Each channel gets its own frequency inside the 450 - 490 band, so a channel can still be
    // recognised after it has moved. Channels after the filled ones stay empty; filled must not
    // exceed 16.
    Document doc = NewDocument(3);
    for (int n = 1; n <= filled; ++n) {
        ChannelSettings& ch = doc.m_channel[n - 1];
        ch.m_rxFreq = ch.m_txFreq = 450.0 + n;
        ch.m_step = ChannelStep::Khz6_25;
        ch.m_wide = 1;
    }
    return doc;
}

// The RX frequencies' MHz above 450, channel by channel (0 for an empty one).
std::vector<int> Order(const Document& doc) {
    // Turns the document into a list of small numbers, so that a test can state an expected order
    // directly: channel 3 of Numbered shows as 3 wherever it ends up.
    std::vector<int> order;
    for (const ChannelSettings& ch : doc.m_channel)
        order.push_back(ch.m_rxFreq == 0 ? 0 : static_cast<int>(std::lround(ch.m_rxFreq - 450.0)));
    return order;
}
// Channels from..from+count-1 of Order.
std::vector<int> Order(const Document& doc, int from, int count) {
    // The range starts at a channel number counted from 1 and must end at channel 16 or before, as
    // nothing here checks it.
    const std::vector<int> all = Order(doc);
    return std::vector<int>(all.begin() + from - 1, all.begin() + from - 1 + count);
}
} // namespace

// A single channel is named by its number, several by their count. In the last case 2 and 3 move
// as a block past 4, and 5 changes places with 6, which gives 1, 4, 2, 3, 6, 5.
TEST(ChannelListEditTest, MovesNameTheirStepAndKeepABlockTogether) {
    struct Case {
        std::vector<int> channels;
        bool up;
        const char* name;
        std::vector<int> order; // first six channels afterwards
        // The numbers the moved channels have afterwards, in the order of the channels given.
        std::vector<int> now;
    };
    const Case cases[] = {
        {{4}, true, "Move channel 4 up", {1, 2, 4, 3, 5, 6}, {3}},
        {{4}, false, "Move channel 4 down", {1, 2, 3, 5, 4, 6}, {5}},
        {{2, 3, 4}, true, "Move 3 channels up", {2, 3, 4, 1, 5, 6}, {1, 2, 3}},
        {{2, 3, 5}, false, "Move 3 channels down", {1, 4, 2, 3, 6, 5}, {3, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc = Numbered(6);
        const ChannelEdit edit = MoveChannels(doc, c.channels, c.up);
        EXPECT_EQ(c.name, edit.stepName);
        EXPECT_EQ(c.now, edit.channels);
        EXPECT_EQ(c.order, Order(doc, 1, 6));
    }
}

// All the refused commands run on the same document and the bytes are compared once at the end, so
// a change made by any of them would show.
TEST(ChannelListEditTest, RefusalsLeaveTheDocumentAsItWas) {
    Document doc = Numbered(16);
    const std::vector<uint8_t> before = ConfigFileBytes(doc);
    // Channel 5 could move up, but channel 1 cannot, so the whole move is refused.
    EXPECT_FALSE(MoveChannels(doc, {1, 5}, true).refusal.empty());
    EXPECT_FALSE(MoveChannels(doc, {16}, false).refusal.empty());
    // Inserting shifts the later channels down by one, which would push the used channel 16 off
    // the end.
    const ChannelEdit insert = InsertEmptyChannel(doc, 3);
    EXPECT_NE(std::string::npos, insert.refusal.find("Channel 16 is not empty"));
    // A refused edit carries a refusal and no step name.
    EXPECT_TRUE(insert.stepName.empty());
    EXPECT_FALSE(EmptyChannels(doc, {}, "Delete").refusal.empty());
    EXPECT_EQ(before, ConfigFileBytes(doc));
}

// The steps build on each other, so each expected order starts from the one before it.
TEST(ChannelListEditTest, InsertRemoveAndDeleteShiftOrEmptyChannels) {
    Document doc = Numbered(5);
    // Marks channel 3 so that it can be followed: the insert takes it to channel 4, the removal
    // back to channel 3.
    doc.m_channel[2].m_powerHigh = 1;
    EXPECT_EQ("Insert empty channel 2", InsertEmptyChannel(doc, 2).stepName);
    EXPECT_EQ((std::vector<int>{1, 0, 2, 3, 4, 5, 0}), Order(doc, 1, 7));
    EXPECT_EQ(1, doc.m_channel[3].m_powerHigh); // the channel moved whole
    EXPECT_EQ("Remove channel 1", RemoveChannel(doc, 1).stepName);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 0}), Order(doc, 1, 6));
    // Delete leaves gaps where Remove closes them up: 4 and 5 stay in their places. The channels
    // may be given in any order.
    EXPECT_EQ("Delete 2 channels", EmptyChannels(doc, {3, 2}, "Delete").stepName);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 4, 5, 0}), Order(doc, 1, 6));
    Document emptied = doc;
    // Channel 3 is the one with the power flag set. Comparing with a fresh ChannelSettings shows
    // that Delete clears every stored value, unlike a CSV row with an empty frequency, which keeps
    // power and tones.
    emptied.m_channel[2] = ChannelSettings{};
    EXPECT_EQ(ConfigFileBytes(emptied), ConfigFileBytes(doc)); // power gone too

    Document full = Numbered(16);
    // The last channel has none after it to move up, so it must simply become empty.
    RemoveChannel(full, 16);
    EXPECT_EQ(0, Order(full)[15]);
}

TEST(ChannelListEditTest, SortPutsEmptyChannelsLastAndKeepsEqualOnesInOrder) {
    Document doc = Numbered(0);
    const double rx[] = {0, 455, 451, 0, 451, 453};
    for (int i = 0; i < 6; ++i)
        doc.m_channel[i].m_rxFreq = rx[i];
    // The two 451s look the same to Order, so the scan flag tells them apart: it must end up on
    // channel 1, which shows that equal frequencies keep their order.
    doc.m_channel[2].m_scan = 1; // the first of the two 451s
    const ChannelEdit edit = SortChannelsByRxFrequency(doc);
    EXPECT_EQ("Sort by RX frequency", edit.stepName);
    EXPECT_EQ((std::vector<int>{1, 1, 3, 5, 0, 0}), Order(doc, 1, 6));
    EXPECT_EQ(1, doc.m_channel[0].m_scan);
    // A sort that would change nothing is refused and not reported as a step.
    EXPECT_FALSE(SortChannelsByRxFrequency(doc).refusal.empty()); // in order now
}

TEST(ChannelListEditTest, CopiedChannelsPasteFromAnyChannelWithOrWithoutHeader) {
    Document source = Numbered(4);
    source.m_channel[1].m_txOpt = Signalling::Ctcss;
    source.m_channel[1].m_txCtcss = 88.5;
    const std::string csv = CopyChannelCsv(source, {2, 3, 7});
    // Just past the CR LF of the header, so the text from here on is the rows alone.
    const size_t headerEnd = csv.find("\r\n") + 2;
    EXPECT_EQ(0u, csv.find("Location,Name,Frequency,Duplex,Offset,Tone,"));
    EXPECT_NE(std::string::npos, csv.find("\r\n7,,,,")); // an empty channel: its Location alone

    // Both forms of the text have to give the same result.
    for (const std::string& text : {csv, csv.substr(headerEnd)}) {
        Document target = Numbered(14);
        CsvImportReport report;
        ASSERT_TRUE(PasteChannelCsv(text, target, 10, report));
        // Rows go to consecutive channels from 10 on; the Locations 2, 3 and 7 they were copied
        // with do not leave gaps.
        EXPECT_EQ((std::vector<int>{10, 11, 12}), report.channels);
        // The row of the empty channel 7 clears channel 12, while 9 and 13 on either side stay as
        // they were.
        EXPECT_EQ((std::vector<int>{9, 2, 3, 0, 13}), Order(target, 9, 5));
        EXPECT_EQ(Signalling::Ctcss, target.m_channel[9].m_txOpt);
        EXPECT_DOUBLE_EQ(88.5, target.m_channel[9].m_txCtcss);
    }
}

TEST(ChannelListEditTest, APasteThatDoesNotFitChangesNothingAndListsEveryRow) {
    const std::string rows = "1,Yard,450.5,,,,,,,,,,NFM\r\n"
                             "2,Tower,121.5,,,,,,,,,,AM\r\n"
                             "3,Gate,451.0,,,,,,,,,,FM\r\n";
    Document doc = Numbered(3);
    const std::vector<uint8_t> before = ConfigFileBytes(doc);
    CsvImportReport report;
    // From channel 15 on, Yard would go to 15, Tower to 16 and Gate to 17. Tower is refused for
    // its frequency but still takes up its place, so Gate is one past the end.
    EXPECT_FALSE(PasteChannelCsv(rows, doc, 15, report));
    ASSERT_EQ(2u, report.refused.size());
    EXPECT_EQ(2, report.refused[0].line); // lines of the text as pasted, no header
    EXPECT_NE(std::string::npos, report.refused[0].reason.find("outside the band"));
    EXPECT_EQ("line 3: channel 17 does not exist: the radio has 16",
              CsvLineText(report.refused[1]));
    // Yard fits channel 15, yet nothing is reported as pasted, because one refused row stops the
    // whole paste.
    EXPECT_TRUE(report.channels.empty());
    EXPECT_EQ(before, ConfigFileBytes(doc));

    // A text with no rows is a fault of the text and not of a row, so it is reported in fileError,
    // where a line other than 0 marks an error.
    EXPECT_FALSE(PasteChannelCsv("", doc, 1, report));
    EXPECT_NE(0, report.fileError.line);
}
