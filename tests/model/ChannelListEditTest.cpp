// SPDX-License-Identifier: GPL-3.0-or-later
// The channel grid's commands on the document: each names its step, moves
// the channels it says, and refuses what the 16 channels cannot take with
// the document as it was; channels copied as CSV paste back from any
// channel on, with or without the header, all or nothing.
#include "model/ChannelListEdit.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelCsv.h"
#include "model/ConfigFileBytes.h"

#include "SampleDocuments.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// A WQ640 whose channel n (1..filled) receives on 450 + n MHz.
CWQ500Doc Numbered(int filled) {
    CWQ500Doc doc = NewDocument(3);
    for (int n = 1; n <= filled; ++n) {
        CChannel& ch = doc.m_Channel[n - 1];
        ch.m_dRxFreq = ch.m_dTxFreq = 450.0 + n;
        ch.m_nStep = 1;
        ch.m_bWide = 1;
    }
    return doc;
}

// The RX frequencies' MHz above 450, channel by channel (0 for an empty one).
std::vector<int> Order(const CWQ500Doc& doc) {
    std::vector<int> order;
    for (const CChannel& ch : doc.m_Channel)
        order.push_back(ch.m_dRxFreq == 0 ? 0
                                          : static_cast<int>(std::lround(ch.m_dRxFreq - 450.0)));
    return order;
}
// Channels from..from+count-1 of Order.
std::vector<int> Order(const CWQ500Doc& doc, int from, int count) {
    const std::vector<int> all = Order(doc);
    return std::vector<int>(all.begin() + from - 1, all.begin() + from - 1 + count);
}
} // namespace

TEST(ChannelListEditTest, MovesNameTheirStepAndKeepABlockTogether) {
    struct Case {
        std::vector<int> channels;
        bool up;
        const char* name;
        std::vector<int> order; // first six channels afterwards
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
        CWQ500Doc doc = Numbered(6);
        const ChannelEdit edit = MoveChannels(doc, c.channels, c.up);
        EXPECT_EQ(c.name, edit.stepName);
        EXPECT_EQ(c.now, edit.channels);
        EXPECT_EQ(c.order, Order(doc, 1, 6));
    }
}

TEST(ChannelListEditTest, RefusalsLeaveTheDocumentAsItWas) {
    CWQ500Doc doc = Numbered(16);
    const std::vector<uint8_t> before = ConfigFileBytes(doc);
    EXPECT_FALSE(MoveChannels(doc, {1, 5}, true).refusal.empty());
    EXPECT_FALSE(MoveChannels(doc, {16}, false).refusal.empty());
    const ChannelEdit insert = InsertEmptyChannel(doc, 3);
    EXPECT_NE(std::string::npos, insert.refusal.find("Channel 16 is not empty"));
    EXPECT_TRUE(insert.stepName.empty());
    EXPECT_FALSE(EmptyChannels(doc, {}, "Delete").refusal.empty());
    EXPECT_EQ(before, ConfigFileBytes(doc));
}

TEST(ChannelListEditTest, InsertRemoveAndDeleteShiftOrEmptyChannels) {
    CWQ500Doc doc = Numbered(5);
    doc.m_Channel[2].m_bPowerHigh = 1;
    EXPECT_EQ("Insert empty channel 2", InsertEmptyChannel(doc, 2).stepName);
    EXPECT_EQ((std::vector<int>{1, 0, 2, 3, 4, 5, 0}), Order(doc, 1, 7));
    EXPECT_EQ(1, doc.m_Channel[3].m_bPowerHigh); // the channel moved whole
    EXPECT_EQ("Remove channel 1", RemoveChannel(doc, 1).stepName);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 0}), Order(doc, 1, 6));
    EXPECT_EQ("Delete 2 channels", EmptyChannels(doc, {3, 2}, "Delete").stepName);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 4, 5, 0}), Order(doc, 1, 6));
    CWQ500Doc emptied = doc;
    emptied.m_Channel[2] = CChannel{};
    EXPECT_EQ(ConfigFileBytes(emptied), ConfigFileBytes(doc)); // power gone too

    CWQ500Doc full = Numbered(16);
    RemoveChannel(full, 16);
    EXPECT_EQ(0, Order(full)[15]);
}

TEST(ChannelListEditTest, SortPutsEmptyChannelsLastAndKeepsEqualOnesInOrder) {
    CWQ500Doc doc = Numbered(0);
    const double rx[] = {0, 455, 451, 0, 451, 453};
    for (int i = 0; i < 6; ++i)
        doc.m_Channel[i].m_dRxFreq = rx[i];
    doc.m_Channel[2].m_bScan = 1; // the first of the two 451s
    const ChannelEdit edit = SortChannelsByRxFrequency(doc);
    EXPECT_EQ("Sort by RX frequency", edit.stepName);
    EXPECT_EQ((std::vector<int>{1, 1, 3, 5, 0, 0}), Order(doc, 1, 6));
    EXPECT_EQ(1, doc.m_Channel[0].m_bScan);
    EXPECT_FALSE(SortChannelsByRxFrequency(doc).refusal.empty()); // in order now
}

TEST(ChannelListEditTest, CopiedChannelsPasteFromAnyChannelWithOrWithoutHeader) {
    CWQ500Doc source = Numbered(4);
    source.m_Channel[1].m_nTxOpt = Signalling::Ctcss;
    source.m_Channel[1].m_dTxCtcss = 88.5;
    const std::string csv = CopyChannelCsv(source, {2, 3, 7});
    const size_t headerEnd = csv.find("\r\n") + 2;
    EXPECT_EQ(0u, csv.find("Location,Name,Frequency,Duplex,Offset,Tone,"));
    EXPECT_NE(std::string::npos, csv.find("\r\n7,,,,")); // an empty channel: its Location alone

    for (const std::string& text : {csv, csv.substr(headerEnd)}) {
        CWQ500Doc target = Numbered(14);
        CsvImportReport report;
        ASSERT_TRUE(PasteChannelCsv(text, target, 10, report));
        EXPECT_EQ((std::vector<int>{10, 11, 12}), report.channels);
        EXPECT_EQ((std::vector<int>{9, 2, 3, 0, 13}), Order(target, 9, 5));
        EXPECT_EQ(Signalling::Ctcss, target.m_Channel[9].m_nTxOpt);
        EXPECT_DOUBLE_EQ(88.5, target.m_Channel[9].m_dTxCtcss);
    }
}

TEST(ChannelListEditTest, APasteThatDoesNotFitChangesNothingAndListsEveryRow) {
    const std::string rows = "1,Yard,450.5,,,,,,,,,,NFM\r\n"
                             "2,Tower,121.5,,,,,,,,,,AM\r\n"
                             "3,Gate,451.0,,,,,,,,,,FM\r\n";
    CWQ500Doc doc = Numbered(3);
    const std::vector<uint8_t> before = ConfigFileBytes(doc);
    CsvImportReport report;
    EXPECT_FALSE(PasteChannelCsv(rows, doc, 15, report));
    ASSERT_EQ(2u, report.refused.size());
    EXPECT_EQ(2, report.refused[0].line); // lines of the text as pasted, no header
    EXPECT_NE(std::string::npos, report.refused[0].reason.find("outside the band"));
    EXPECT_EQ("line 3: channel 17 does not exist: the radio has 16",
              CsvLineText(report.refused[1]));
    EXPECT_TRUE(report.channels.empty());
    EXPECT_EQ(before, ConfigFileBytes(doc));

    EXPECT_FALSE(PasteChannelCsv("", doc, 1, report));
    EXPECT_NE(0, report.fileError.line);
}
