#include "model/CWQ500Doc.h"
#include "model/ModelTable.h"

#include <gtest/gtest.h>

TEST(Document, ConstructedHoldsWq540Defaults) {
    CWQ500Doc doc;
    EXPECT_EQ(doc.m_nModel, 1);
    EXPECT_EQ(doc.m_nTxDelay2, 1);
    EXPECT_EQ(doc.m_abFactory[2], 7);
    EXPECT_EQ(doc.m_abFactory[12], 32);
    EXPECT_EQ(doc.m_nPllIc, 1);
    EXPECT_EQ(doc.m_bSquelch, 1);
    for (const CChannel& ch : doc.m_Channel) {
        EXPECT_EQ(ch.m_dRxFreq, 0.0);
        EXPECT_EQ(ch.m_nStep, 0);
        EXPECT_EQ(ch.m_dRxCtcss, 67.0);
        EXPECT_EQ(ch.m_nRxDcs, 23);
        EXPECT_EQ(ch.m_nToneGroup, 2);
        EXPECT_EQ(ch.m_dToneBDur, 300.0);
    }
}

TEST(Document, DefaultsFollowTheModel) {
    struct Case {
        int model;
        int factory12, txDelay2, pllIc, factory2;
    } cases[] = {{0, 32, 4, 1, 12}, {1, 32, 1, 1, 7}, {2, 33, 4, 1, 12},
                 {3, 32, 1, 1, 7},  {4, 32, 4, 0, 12}, {5, 32, 1, 0, 7}};
    for (const Case& c : cases) {
        CWQ500Doc doc;
        doc.m_nModel = c.model;
        doc.SetDefaults();
        EXPECT_EQ(doc.m_abFactory[12], c.factory12) << c.model;
        EXPECT_EQ(doc.m_nTxDelay2, c.txDelay2) << c.model;
        EXPECT_EQ(doc.m_nPllIc, c.pllIc) << c.model;
        EXPECT_EQ(doc.m_abFactory[2], c.factory2) << c.model;
    }
}

TEST(Document, DefaultsKeepStepBaudAndPort) {
    CWQ500Doc doc;
    doc.m_Channel[3].m_nStep = 2;
    doc.m_Channel[3].m_dRxFreq = 460.0;
    doc.m_nBaudS = 1;
    doc.m_nBaudN = 1;
    doc.m_nPort = 5;
    doc.m_abFactory[3] = 9;
    doc.SetDefaults();
    EXPECT_EQ(doc.m_Channel[3].m_nStep, 2);
    EXPECT_EQ(doc.m_Channel[3].m_dRxFreq, 0.0);
    EXPECT_EQ(doc.m_nBaudS, 1);
    EXPECT_EQ(doc.m_nBaudN, 1);
    EXPECT_EQ(doc.m_nPort, 5);
    EXPECT_EQ(doc.m_abFactory[3], 9);
}

TEST(Document, TitleIsAlwaysTheProgramTitle) {
    CWQ500Doc doc;
    doc.SetTitle("Untitled");
    EXPECT_EQ(doc.GetTitle(), "WQ500/600/600E Data Radio PC Programmer");
}

TEST(ModelTable, OutOfRangeModelsHaveNoRow) {
    EXPECT_EQ(FindModel(-1), nullptr);
    EXPECT_EQ(FindModel(6), nullptr);
    EXPECT_STREQ(FindModel(5)->listText, "WQ640 E ");
    EXPECT_STREQ(FindModel(4)->bandText, "VHF 146 - 174 Mhz");
}
