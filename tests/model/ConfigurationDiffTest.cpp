// SPDX-License-Identifier: GPL-3.0-or-later
// The differences of two configurations in the window's words, never a
// member name.
#include "model/ConfigurationDiff.h"
#include "SampleDocuments.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ConfigurationDiff, NamesFieldsAsTheWindowDoes) {
    CWQ500Doc a = NewDocument(3);
    Program(a, 2, 460.0125, 460.0125, 1);
    a.m_Channel[7].m_bScan = 1;
    Program(a, 7, 461.0, 461.0, 1);
    CWQ500Doc b = a;
    b.m_Channel[2].m_dRxFreq = 460.025;
    b.m_Channel[7].m_bScan = 0;
    b.m_nScanDelay = 4;
    b.m_nFlowControl = 2;
    b.m_Channel[2].m_nRxOpt = Signalling::Ctcss;
    b.m_Channel[2].m_dRxCtcss = 88.5;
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
    CWQ500Doc a = NewDocument(3);
    CWQ500Doc b = a;
    b.m_nModel = Model::WQ540;
    const std::vector<FieldDifference> d = CompareConfigurations(a, b);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, "Model WQ640 → WQ540");
    EXPECT_EQ(d[0].key, "model");
    EXPECT_EQ(d[0].from, "WQ640");
    EXPECT_EQ(d[0].to, "WQ540");
}

TEST(ConfigurationDiff, DamagedValuesShowAsTheyAre) {
    CWQ500Doc a = NewDocument(1);
    CWQ500Doc b = a;
    b.m_nModel = static_cast<Model>(9);
    b.m_nFlowControl = 7;
    b.m_Channel[0].m_dRxFreq = std::nan("");
    EXPECT_EQ(DifferenceLines(a, b), (std::vector<std::string>{
                                         "Model WQ540 → 9",
                                         "Flow control Xon / Xoff → 7",
                                         "Channel 1: RX frequency 0.0000 → NaN MHz",
                                     }));
}

TEST(ConfigurationDiff, EqualConfigurationsHaveNoLines) {
    EXPECT_TRUE(DifferenceLines(FullConfiguration(), FullConfiguration()).empty());
}
