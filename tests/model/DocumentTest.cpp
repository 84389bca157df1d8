// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/ModelTable.h"

#include <gtest/gtest.h>

namespace {
// An empty channel with the defaults of SetDefaults; its step is kept, not reset.
void ExpectDefaultChannel(const ChannelSettings& ch, ChannelStep step) {
    // The caller passes the step because `SetDefaults` leaves it alone: a new document has
    // `NotSet`, while a channel used before keeps its own.
    EXPECT_EQ(ch.m_rxFreq, 0.0);
    EXPECT_EQ(ch.m_txFreq, 0.0);
    EXPECT_EQ(ch.m_scan, 0);
    EXPECT_EQ(ch.m_step, step);
    EXPECT_EQ(ch.m_wide, 0);
    EXPECT_EQ(ch.m_rxOpt, Signalling::None);
    EXPECT_EQ(ch.m_txOpt, Signalling::None);
    // The tone and code fields hold real values even while both options are `None`, so choosing an
    // option later starts from 67.0 Hz or code 23.
    EXPECT_EQ(ch.m_rxCtcss, 67.0);
    EXPECT_EQ(ch.m_txCtcss, 67.0);
    EXPECT_EQ(ch.m_rxDcs, 23);
    EXPECT_EQ(ch.m_txDcs, 23);
    EXPECT_EQ(ch.m_toneGroup, ToneGroup::Both);
    EXPECT_EQ(ch.m_toneAFreq, 300.0);
    EXPECT_EQ(ch.m_toneADur, 300.0);
    EXPECT_EQ(ch.m_toneBFreq, 300.0);
    EXPECT_EQ(ch.m_toneBDur, 300.0);
    EXPECT_EQ(ch.m_powerHigh, 0);
}
} // namespace

// The constructor must give the same result as `SetDefaults` for this model; the values match row
// 1 of the table in `DefaultsFollowTheModel`.
TEST(Document, ConstructedHoldsWq540Defaults) {
    Document doc;
    EXPECT_EQ(doc.m_model, Model::WQ540);
    EXPECT_EQ(doc.m_txDelay2, 1);
    EXPECT_EQ(doc.m_factory[2], 7);
    EXPECT_EQ(doc.m_factory[12], 32);
    EXPECT_EQ(doc.m_pllIc, PllIc::MB15A02SL);
    EXPECT_EQ(doc.m_squelch, 1);
    for (const ChannelSettings& ch : doc.m_channel)
        ExpectDefaultChannel(ch, ChannelStep::NotSet);
}

TEST(Document, DefaultsFollowTheModel) {
    // By position, the VHF models 0, 2 and 4 have `txDelay2` 4 and `factory2` 12, and the UHF
    // models 1, 3 and 5 have 1 and 7. `factory12` is 33 for position 2 alone, and `pllIc` is 0 for
    // the two E models, 4 and 5.
    struct Case {
        int model;
        int factory12, txDelay2, pllIc, factory2;
    } cases[] = {{0, 32, 4, 1, 12}, {1, 32, 1, 1, 7},  {2, 33, 4, 1, 12},
                 {3, 32, 1, 1, 7},  {4, 32, 4, 0, 12}, {5, 32, 1, 0, 7}};
    for (const Case& c : cases) {
        // A new document for each case keeps the values of one model from hiding a field that the
        // next one fails to set.
        Document doc;
        doc.m_model = ModelAt(c.model);
        doc.SetDefaults();
        EXPECT_EQ(doc.m_factory[12], c.factory12) << c.model;
        EXPECT_EQ(doc.m_txDelay2, c.txDelay2) << c.model;
        EXPECT_EQ(static_cast<int>(doc.m_pllIc), c.pllIc) << c.model;
        EXPECT_EQ(doc.m_factory[2], c.factory2) << c.model;
    }
}

TEST(Document, DefaultsKeepStepAndBaud) {
    Document doc;
    doc.m_channel[3].m_step = ChannelStep::Khz5;
    // Set in the same channel as the step to show the contrast: the reset clears the frequency to
    // 0.0 and keeps the step.
    doc.m_channel[3].m_rxFreq = 460.0;
    doc.m_baudS = 1;
    doc.m_baudN = 1;
    doc.m_factory[3] = 9;
    doc.SetDefaults();
    EXPECT_EQ(doc.m_channel[3].m_step, ChannelStep::Khz5);
    EXPECT_EQ(doc.m_channel[3].m_rxFreq, 0.0);
    EXPECT_EQ(doc.m_baudS, 1);
    EXPECT_EQ(doc.m_baudN, 1);
    EXPECT_EQ(doc.m_factory[3], 9);
}

// Every field SetDefaults resets, with its value after the reset (the
// model-dependent ones are in DefaultsFollowTheModel), and every stored or
// shared value it must leave alone.
TEST(Document, DefaultsResetTheirListAndKeepEverythingElse) {
    using D = Document;
    // `IntegerMember` lets one table hold plain integers and enumerations such as `m_flowControl`,
    // which are written and read through `SetStoredValue` and `StoredValue`.
    struct Reset {
        IntegerMember<D> field;
        int32_t value;
    };
    // clang-format off
    const Reset kReset[] = {
        {&D::m_startBitErrors, 0},  {&D::m_gmsk, 0},
        {&D::m_ffsk, 0},            {&D::m_busyPortCheck, 0},   {&D::m_busyLockout, 0},
        {&D::m_afsk, 0},            {&D::m_bell202, 0},         {&D::m_hangOnTime, 180},
        {&D::m_powerSaveDelay, 4},  {&D::m_powerSaveOn, 200},   {&D::m_powerSaveOff, 50},
        {&D::m_scanSpeed, 100},     {&D::m_scanDelay, 3},       {&D::m_txTimeOut, 0},
        {&D::m_txTimeOutOn, 0},     {&D::m_hangOn, 0},          {&D::m_txDelay, 0},
        {&D::m_markedIdle, 0},      {&D::m_powerSave, 0},       {&D::m_gps, 0},
        {&D::m_gpsTxTime, 5},       {&D::m_gpsDelay, 50},       {&D::m_gpsCycle, 0},
        {&D::m_modem, 0},           {&D::m_mode, 2},            {&D::m_testMode, 0},
        {&D::m_txOffDelay, 0},      {&D::m_txOnDelay, 20},      {&D::m_rxOnDelay, 14},
        {&D::m_spare4, 0},
        {&D::m_txForcing, 0},       {&D::m_hangBeep, 0},
        {&D::m_txToneGen, 0},       {&D::m_baseBlock, 0},       {&D::m_preamble, 2},
        {&D::m_waitBusy, 9},        {&D::m_sizeOpt, 2},         {&D::m_flowControl, 1},
        {&D::m_txDelay1, 3},        {&D::m_initDataForHt, 0},   {&D::m_squelch, 1},
        {&D::m_baseBlockOn, 0},
    };
    // A field belongs either here or in `kReset`. When `SetDefaults` begins or stops resetting
    // one, it has to move between the tables.
    int32_t D::*const kKept[] = {
        &D::m_baudS,         &D::m_baudN,        &D::m_spare3,       &D::m_consoleScanCmd,
        &D::m_lastDcs,
    };
    double D::*const kKeptDoubles[] = {&D::m_spare1, &D::m_spare2, &D::m_lastTone};
    // Bytes 2 and 12 are left out because they depend on the model, and 3, 6 and 7 because they
    // are kept; they are checked further down. Together these account for indexes 0 to 13.
    const struct {
        int index;
        uint8_t value;
    } kFactory[] = {{0, 2}, {1, 5}, {4, 35}, {5, 29}, {8, 6}, {9, 6}, {10, 10}, {11, 166}, {13, 0}};
    // clang-format on
    constexpr int32_t kDirty = 77;

    Document doc;
    // No expected reset value is 77, so a field that `SetDefaults` misses still holds 77 and
    // fails, and a kept field that it touches no longer does.
    for (const Reset& r : kReset)
        SetStoredValue(r.field, doc, kDirty);
    for (int32_t D::*field : kKept)
        doc.*field = kDirty;
    for (double D::*field : kKeptDoubles)
        doc.*field = kDirty;
    for (uint8_t& byte : doc.m_factory)
        byte = kDirty;
    doc.m_passThru[3][7] = kDirty;
    // The values follow the declaration order of `ChannelSettings`, so reordering its members
    // means reordering them here. Each one except the step differs from its default.
    for (ChannelSettings& ch : doc.m_channel)
        ch = ChannelSettings{460.5,
                             461.5,
                             1,
                             ChannelStep::Khz5,
                             1,
                             Signalling::TwoTone,
                             Signalling::Dcs,
                             88.5,
                             88.5,
                             754,
                             754,
                             ToneGroup::ToneB,
                             1000,
                             50,
                             2000,
                             60,
                             1};

    doc.SetDefaults();

    // `r` refers to the array element itself, so subtracting `kReset` gives the row number for the
    // failure message.
    for (const Reset& r : kReset)
        EXPECT_EQ(StoredValue(r.field, doc), r.value) << "reset field " << (&r - kReset);
    // The loop variable must be a reference: the address of a copy would lie outside `kKept`, and
    // the subtraction in the message would be meaningless.
    for (int32_t D::*const& field : kKept)
        EXPECT_EQ(doc.*field, kDirty) << "kept field " << (&field - kKept);
    for (double D::*const& field : kKeptDoubles)
        EXPECT_EQ(doc.*field, kDirty) << "kept double " << (&field - kKeptDoubles);
    for (const auto& f : kFactory)
        EXPECT_EQ(doc.m_factory[f.index], f.value) << "m_factory[" << f.index << "]";
    for (int kept : {3, 6, 7})
        EXPECT_EQ(doc.m_factory[kept], kDirty) << "m_factory[" << kept << "]";
    EXPECT_EQ(doc.m_passThru[3][7], kDirty);
    // The step set before the reset must survive in every channel, while the other fields return
    // to their defaults.
    for (const ChannelSettings& ch : doc.m_channel)
        ExpectDefaultChannel(ch, ChannelStep::Khz5);
}

// `SetTitle` accepts a text, but `GetTitle` must go on returning the fixed program title.
TEST(Document, TitleIsAlwaysTheProgramTitle) {
    Document doc;
    doc.SetTitle("Untitled");
    EXPECT_EQ(doc.GetTitle(), "WQ500/600/600E Data Radio PC Programmer");
}

// The valid positions are 0 to 5, so -1 and 6 are the nearest values outside. Callers that may
// hold a damaged model have to check for a null pointer before using the row.
TEST(ModelTable, OutOfRangeModelsHaveNoRow) {
    EXPECT_EQ(FindModel(static_cast<Model>(-1)), nullptr);
    EXPECT_EQ(FindModel(static_cast<Model>(6)), nullptr);
    // Compares the characters and not the pointers; the trailing space is part of the stored text.
    EXPECT_STREQ(FindModel(Model::WQ640E)->listText, "WQ640 E ");
    EXPECT_STREQ(FindModel(Model::WQ610E)->bandText, "VHF 146 - 174 Mhz");
}

// What sets each model apart, asked of the model table; a value a damaged
// file holds has none of the properties.
TEST(ModelTable, PropertiesOfEachModel) {
    // The two E models are the ones with a power setting but no busy-port check. The last two rows
    // hold values outside the table, for which every question must answer false.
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
        // Used only in the failure messages, to tell which row went wrong.
        const int n = ModelPosition(c.model);
        EXPECT_EQ(IsVhfModel(c.model), c.vhf) << n;
        EXPECT_EQ(IsUhfModel(c.model), c.uhf) << n;
        EXPECT_EQ(IsFamily(c.model, Family::WQ500), c.wq500) << n;
        EXPECT_EQ(IsFamily(c.model, Family::WQ600E), c.eFamily) << n;
        EXPECT_EQ(HasPowerSetting(c.model), c.power) << n;
        EXPECT_EQ(HasBusyPortCheck(c.model), c.busyPort) << n;
    }
    EXPECT_EQ(ModelAt(4), Model::WQ610E);
    // Unlike `FindModel`, the tag has a fallback text, so it can be used for a damaged value too.
    EXPECT_EQ(ModelTag(static_cast<Model>(6)), "unknown");
}
