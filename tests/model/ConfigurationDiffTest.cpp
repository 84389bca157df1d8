// SPDX-License-Identifier: GPL-3.0-or-later
// The differences of two configurations in the window's words, never a
// member name.
#include "model/ConfigurationDiff.h"
#include "SampleDocuments.h"

#include <gtest/gtest.h>

#include <cmath>

// Each test here builds two documents, changes one, and compares the text that `DifferenceLines`
// or `CompareConfigurations` gives. The expected list fixes the order as well as the wording:
// general settings come first, then the channels in ascending order, whatever order the edits were
// made in. Channels are counted from 1 in the text, so `m_channel[2]` is reported as Channel 3.
TEST(ConfigurationDiff, NamesFieldsAsTheWindowDoes) {
    Document a = NewDocument(3);
    Program(a, 2, 460.0125, 460.0125, ChannelStep::Khz6_25);
    a.m_channel[7].m_scan = 1;
    Program(a, 7, 461.0, 461.0, ChannelStep::Khz6_25);
    Document b = a;
    b.m_channel[2].m_rxFreq = 460.025;
    b.m_channel[7].m_scan = 0;
    // The seconds shown are one more than the stored number: the default 3 reads as 4 s, and the 4
    // set here reads as 5 s.
    b.m_scanDelay = 4;
    b.m_flowControl = FlowControl::RtsCts;
    b.m_channel[2].m_rxOpt = Signalling::Ctcss;
    b.m_channel[2].m_rxCtcss = 88.5;
    EXPECT_EQ(DifferenceLines(a, b), (std::vector<std::string>{
                                         "Scan delay time 4 → 5 s",
                                         "Flow control Xon / Xoff → RTS / CTS",
                                         "Channel 3: RX frequency 460.0125 → 460.0250 MHz",
                                         "Channel 3: RX option None → CTCSS",
                                         "Channel 3: RX CTCSS 67.0 → 88.5 Hz",
                                         "Channel 8: Scan ON → OFF",
                                     }));
}

TEST(ConfigurationDiff, AModelChangeIsLabelledByTheModels) {
    Document a = NewDocument(3);
    Document b = a;
    b.m_model = Model::WQ540;
    const std::vector<FieldDifference> d = CompareConfigurations(a, b);
    // Stops the test unless there is exactly one difference, because the lines below index `d[0]`.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, "Model WQ640 → WQ540");
    EXPECT_EQ(d[0].key, "model");
    EXPECT_EQ(d[0].from, "WQ640");
    EXPECT_EQ(d[0].to, "WQ540");
}

TEST(ConfigurationDiff, DamagedValuesShowAsTheyAre) {
    Document a = NewDocument(1);
    Document b = a;
    // The casts give numbers that no enumerator has, so the expected text shows the bare number in
    // place of a name.
    b.m_model = static_cast<Model>(9);
    b.m_flowControl = static_cast<FlowControl>(7);
    b.m_channel[0].m_rxFreq = std::nan("");
    EXPECT_EQ(DifferenceLines(a, b), (std::vector<std::string>{
                                         "Model WQ540 → 9",
                                         "Flow control Xon / Xoff → 7",
                                         "Channel 1: RX frequency 0.0000 → NaN MHz",
                                     }));
}

// The function is called twice, so two separately built documents are compared, not one object
// with itself.
TEST(ConfigurationDiff, EqualConfigurationsHaveNoLines) {
    EXPECT_TRUE(DifferenceLines(FullConfiguration(), FullConfiguration()).empty());
}
