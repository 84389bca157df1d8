// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberField.h"
#include "model/CWQ500Doc.h"
#include "model/ModelTable.h"

#include <gtest/gtest.h>

namespace {
// An empty channel with the defaults of SetDefaults; its step is kept, not reset.
void ExpectDefaultChannel(const CChannel& ch, int32_t step) {
    EXPECT_EQ(ch.m_dRxFreq, 0.0);
    EXPECT_EQ(ch.m_dTxFreq, 0.0);
    EXPECT_EQ(ch.m_bScan, 0);
    EXPECT_EQ(ch.m_nStep, step);
    EXPECT_EQ(ch.m_bWide, 0);
    EXPECT_EQ(ch.m_nRxOpt, Signalling::None);
    EXPECT_EQ(ch.m_nTxOpt, Signalling::None);
    EXPECT_EQ(ch.m_dRxCtcss, 67.0);
    EXPECT_EQ(ch.m_dTxCtcss, 67.0);
    EXPECT_EQ(ch.m_nRxDcs, 23);
    EXPECT_EQ(ch.m_nTxDcs, 23);
    EXPECT_EQ(ch.m_nToneGroup, 2);
    EXPECT_EQ(ch.m_dToneAFreq, 300.0);
    EXPECT_EQ(ch.m_dToneADur, 300.0);
    EXPECT_EQ(ch.m_dToneBFreq, 300.0);
    EXPECT_EQ(ch.m_dToneBDur, 300.0);
    EXPECT_EQ(ch.m_bPowerHigh, 0);
}
} // namespace

TEST(Document, ConstructedHoldsWq540Defaults) {
    CWQ500Doc doc;
    EXPECT_EQ(doc.m_nModel, Model::WQ540);
    EXPECT_EQ(doc.m_nTxDelay2, 1);
    EXPECT_EQ(doc.m_abFactory[2], 7);
    EXPECT_EQ(doc.m_abFactory[12], 32);
    EXPECT_EQ(doc.m_nPllIc, 1);
    EXPECT_EQ(doc.m_bSquelch, 1);
    for (const CChannel& ch : doc.m_Channel)
        ExpectDefaultChannel(ch, 0);
}

TEST(Document, DefaultsFollowTheModel) {
    struct Case {
        int model;
        int factory12, txDelay2, pllIc, factory2;
    } cases[] = {{0, 32, 4, 1, 12}, {1, 32, 1, 1, 7},  {2, 33, 4, 1, 12},
                 {3, 32, 1, 1, 7},  {4, 32, 4, 0, 12}, {5, 32, 1, 0, 7}};
    for (const Case& c : cases) {
        CWQ500Doc doc;
        doc.m_nModel = ModelAt(c.model);
        doc.SetDefaults();
        EXPECT_EQ(doc.m_abFactory[12], c.factory12) << c.model;
        EXPECT_EQ(doc.m_nTxDelay2, c.txDelay2) << c.model;
        EXPECT_EQ(doc.m_nPllIc, c.pllIc) << c.model;
        EXPECT_EQ(doc.m_abFactory[2], c.factory2) << c.model;
    }
}

TEST(Document, DefaultsKeepStepAndBaud) {
    CWQ500Doc doc;
    doc.m_Channel[3].m_nStep = 2;
    doc.m_Channel[3].m_dRxFreq = 460.0;
    doc.m_nBaudS = 1;
    doc.m_nBaudN = 1;
    doc.m_abFactory[3] = 9;
    doc.SetDefaults();
    EXPECT_EQ(doc.m_Channel[3].m_nStep, 2);
    EXPECT_EQ(doc.m_Channel[3].m_dRxFreq, 0.0);
    EXPECT_EQ(doc.m_nBaudS, 1);
    EXPECT_EQ(doc.m_nBaudN, 1);
    EXPECT_EQ(doc.m_abFactory[3], 9);
}

// Every field SetDefaults resets, with its value after the reset (the
// model-dependent ones are in DefaultsFollowTheModel), and every stored or
// shared value it must leave alone.
TEST(Document, DefaultsResetTheirListAndKeepEverythingElse) {
    using D = CWQ500Doc;
    struct Reset {
        NumberField<D> field;
        int32_t value;
    };
    // clang-format off
    const Reset kReset[] = {
        {&D::m_nStartBitErrors, 0},  {&D::m_bGMSK, 0},
        {&D::m_bFFSK, 0},            {&D::m_bBusyPortCheck, 0},   {&D::m_bBusyLockout, 0},
        {&D::m_bAFSK, 0},            {&D::m_bBell202, 0},         {&D::m_nHangOnTime, 180},
        {&D::m_nPowerSaveDelay, 4},  {&D::m_nPowerSaveOn, 200},   {&D::m_nPowerSaveOff, 50},
        {&D::m_nScanSpeed, 100},     {&D::m_nScanDelay, 3},       {&D::m_nTxTimeOut, 0},
        {&D::m_bTxTimeOutOn, 0},     {&D::m_bHangOn, 0},          {&D::m_bTxDelay, 0},
        {&D::m_bMarkedIdle, 0},      {&D::m_bPowerSave, 0},       {&D::m_bGps, 0},
        {&D::m_nGpsTxTime, 5},       {&D::m_nGpsDelay, 50},       {&D::m_nGpsCycle, 0},
        {&D::m_bModem, 0},           {&D::m_nMode, 2},            {&D::m_bTestMode, 0},
        {&D::m_nTxOffDelay, 0},      {&D::m_nTxOnDelay, 20},      {&D::m_nRxOnDelay, 14},
        {&D::m_nSpare4, 0},
        {&D::m_bTxForcing, 0},       {&D::m_bHangBeep, 0},
        {&D::m_bTxToneGen, 0},       {&D::m_nBaseBlock, 0},       {&D::m_nPreamble, 2},
        {&D::m_nWaitBusy, 9},        {&D::m_nSizeOpt, 2},         {&D::m_nFlowControl, 1},
        {&D::m_nTxDelay1, 3},        {&D::m_bInitDataForHT, 0},   {&D::m_bSquelch, 1},
        {&D::m_bBaseBlockOn, 0},
    };
    int32_t D::*const kKept[] = {
        &D::m_nBaudS,         &D::m_nBaudN,        &D::m_nSpare3,       &D::m_nConsoleScanCmd,
        &D::m_nLastDcs,
    };
    double D::*const kKeptDoubles[] = {&D::m_dSpare1, &D::m_dSpare2, &D::m_dLastTone};
    const struct {
        int index;
        uint8_t value;
    } kFactory[] = {{0, 2}, {1, 5}, {4, 35}, {5, 29}, {8, 6}, {9, 6}, {10, 10}, {11, 166}, {13, 0}};
    // clang-format on
    constexpr int32_t kDirty = 77;

    CWQ500Doc doc;
    for (const Reset& r : kReset)
        r.field.Set(doc, kDirty);
    for (int32_t D::*field : kKept)
        doc.*field = kDirty;
    for (double D::*field : kKeptDoubles)
        doc.*field = kDirty;
    for (uint8_t& byte : doc.m_abFactory)
        byte = kDirty;
    doc.m_anPassThru[3][7] = kDirty;
    for (CChannel& ch : doc.m_Channel)
        ch = CChannel{460.5,
                      461.5,
                      1,
                      2,
                      1,
                      Signalling::TwoTone,
                      Signalling::Dcs,
                      88.5,
                      88.5,
                      754,
                      754,
                      1,
                      1000,
                      50,
                      2000,
                      60,
                      1};

    doc.SetDefaults();

    for (const Reset& r : kReset)
        EXPECT_EQ(r.field.Get(doc), r.value) << "reset field " << (&r - kReset);
    for (int32_t D::*const& field : kKept)
        EXPECT_EQ(doc.*field, kDirty) << "kept field " << (&field - kKept);
    for (double D::*const& field : kKeptDoubles)
        EXPECT_EQ(doc.*field, kDirty) << "kept double " << (&field - kKeptDoubles);
    for (const auto& f : kFactory)
        EXPECT_EQ(doc.m_abFactory[f.index], f.value) << "m_abFactory[" << f.index << "]";
    for (int kept : {3, 6, 7})
        EXPECT_EQ(doc.m_abFactory[kept], kDirty) << "m_abFactory[" << kept << "]";
    EXPECT_EQ(doc.m_anPassThru[3][7], kDirty);
    for (const CChannel& ch : doc.m_Channel)
        ExpectDefaultChannel(ch, 2);
}

TEST(Document, TitleIsAlwaysTheProgramTitle) {
    CWQ500Doc doc;
    doc.SetTitle("Untitled");
    EXPECT_EQ(doc.GetTitle(), "WQ500/600/600E Data Radio PC Programmer");
}

TEST(ModelTable, OutOfRangeModelsHaveNoRow) {
    EXPECT_EQ(FindModel(static_cast<Model>(-1)), nullptr);
    EXPECT_EQ(FindModel(static_cast<Model>(6)), nullptr);
    EXPECT_STREQ(FindModel(Model::WQ640E)->listText, "WQ640 E ");
    EXPECT_STREQ(FindModel(Model::WQ610E)->bandText, "VHF 146 - 174 Mhz");
}

// What sets each model apart, asked of the model table; a value a damaged
// file holds has none of the properties.
TEST(ModelTable, PropertiesOfEachModel) {
    const struct {
        Model model;
        bool vhf, uhf, wq500, eFamily, power, busyPort;
    } cases[] = {
        {Model::WQ510, true, false, true, false, false, true},
        {Model::WQ540, false, true, true, false, false, true},
        {Model::WQ610, true, false, false, false, true, true},
        {Model::WQ640, false, true, false, false, true, true},
        {Model::WQ610E, true, false, false, true, true, false},
        {Model::WQ640E, false, true, false, true, true, false},
        {static_cast<Model>(6), false, false, false, false, false, false},
        {static_cast<Model>(-1), false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const int n = ModelPosition(c.model);
        EXPECT_EQ(IsVhfModel(c.model), c.vhf) << n;
        EXPECT_EQ(IsUhfModel(c.model), c.uhf) << n;
        EXPECT_EQ(IsFamily(c.model, Family::WQ500), c.wq500) << n;
        EXPECT_EQ(IsFamily(c.model, Family::WQ600E), c.eFamily) << n;
        EXPECT_EQ(HasPowerSetting(c.model), c.power) << n;
        EXPECT_EQ(HasBusyPortCheck(c.model), c.busyPort) << n;
    }
    EXPECT_EQ(ModelAt(4), Model::WQ610E);
    EXPECT_EQ(ModelTag(static_cast<Model>(6)), "unknown");
}
