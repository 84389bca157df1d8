// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a document and decoding its image gives the document back, except
// where the radio's format cannot carry a value.
#include "ImageTestSupport.h"
#include "NumberField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Compares every field the image carries.
void ExpectSameCarriedFields(const CWQ500Doc& want, const CWQ500Doc& got) {
    static const struct {
        NumberField<CWQ500Doc> field;
        const char* name;
    } kFields[] = {
        {&CWQ500Doc::m_bSquelch, "m_bSquelch"},
        {&CWQ500Doc::m_bBusyPortCheck, "m_bBusyPortCheck"},
        {&CWQ500Doc::m_bPowerSave, "m_bPowerSave"},
        {&CWQ500Doc::m_nPowerSaveDelay, "m_nPowerSaveDelay"},
        {&CWQ500Doc::m_nPowerSaveOn, "m_nPowerSaveOn"},
        {&CWQ500Doc::m_nPowerSaveOff, "m_nPowerSaveOff"},
        {&CWQ500Doc::m_nTxTimeOut, "m_nTxTimeOut"},
        {&CWQ500Doc::m_bTxTimeOutOn, "m_bTxTimeOutOn"},
        {&CWQ500Doc::m_bHangOn, "m_bHangOn"},
        {&CWQ500Doc::m_nHangOnTime, "m_nHangOnTime"},
        {&CWQ500Doc::m_bHangBeep, "m_bHangBeep"},
        {&CWQ500Doc::m_bTxToneGen, "m_bTxToneGen"},
        {&CWQ500Doc::m_bBusyLockout, "m_bBusyLockout"},
        {&CWQ500Doc::m_bMarkedIdle, "m_bMarkedIdle"},
        {&CWQ500Doc::m_bTxDelay, "m_bTxDelay"},
        {&CWQ500Doc::m_nScanDelay, "m_nScanDelay"},
        {&CWQ500Doc::m_nScanSpeed, "m_nScanSpeed"},
        {&CWQ500Doc::m_bGps, "m_bGps"},
        {&CWQ500Doc::m_nGpsCycle, "m_nGpsCycle"},
        {&CWQ500Doc::m_nGpsTxTime, "m_nGpsTxTime"},
        {&CWQ500Doc::m_nGpsDelay, "m_nGpsDelay"},
        {&CWQ500Doc::m_bGMSK, "m_bGMSK"},
        {&CWQ500Doc::m_bFFSK, "m_bFFSK"},
        {&CWQ500Doc::m_bAFSK, "m_bAFSK"},
        {&CWQ500Doc::m_bBell202, "m_bBell202"},
        {&CWQ500Doc::m_bModem, "m_bModem"},
        {&CWQ500Doc::m_nBaudS, "m_nBaudS"},
        {&CWQ500Doc::m_nBaudN, "m_nBaudN"},
        {&CWQ500Doc::m_bBaseBlockOn, "m_bBaseBlockOn"},
        {&CWQ500Doc::m_nBaseBlock, "m_nBaseBlock"},
        {&CWQ500Doc::m_nPreamble, "m_nPreamble"},
        {&CWQ500Doc::m_nWaitBusy, "m_nWaitBusy"},
        {&CWQ500Doc::m_nFlowControl, "m_nFlowControl"},
        {&CWQ500Doc::m_nTxDelay1, "m_nTxDelay1"},
        {&CWQ500Doc::m_nTxDelay2, "m_nTxDelay2"},
        {&CWQ500Doc::m_nStartBitErrors, "m_nStartBitErrors"},
        {&CWQ500Doc::m_nMode, "m_nMode"},
        {&CWQ500Doc::m_bTxForcing, "m_bTxForcing"},
        {&CWQ500Doc::m_bInitDataForHT, "m_bInitDataForHT"},
        {&CWQ500Doc::m_nTxOffDelay, "m_nTxOffDelay"},
        {&CWQ500Doc::m_nTxOnDelay, "m_nTxOnDelay"},
        {&CWQ500Doc::m_nRxOnDelay, "m_nRxOnDelay"},
    };
    EXPECT_EQ(got.m_nModel, want.m_nModel) << "m_nModel";
    for (const auto& f : kFields)
        EXPECT_EQ(f.field.Get(got), f.field.Get(want)) << f.name;
    for (int k = 0; k < CWQ500Doc::kFactoryBytes; ++k)
        EXPECT_EQ(got.m_abFactory[k], want.m_abFactory[k]) << "m_abFactory[" << k << "]";
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got.m_anPassThru[k][g], want.m_anPassThru[k][g]) << k << "," << g;
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        SCOPED_TRACE("channel index " + std::to_string(i));
        const CChannel& w = want.m_Channel[i];
        const CChannel& g = got.m_Channel[i];
        EXPECT_NEAR(g.m_dRxFreq, w.m_dRxFreq, 1e-9);
        EXPECT_NEAR(g.m_dTxFreq, w.m_dTxFreq, 1e-9);
        EXPECT_EQ(g.m_bScan, w.m_bScan);
        EXPECT_EQ(g.m_bWide, w.m_bWide);
        EXPECT_EQ(g.m_bPowerHigh, w.m_bPowerHigh);
        EXPECT_EQ(g.m_nRxOpt, w.m_nRxOpt);
        EXPECT_EQ(g.m_nTxOpt, w.m_nTxOpt);
        if (w.m_dRxFreq == 0)
            continue;
        EXPECT_EQ(g.m_nStep, w.m_nStep);
        if (w.m_nRxOpt == Signalling::Ctcss) {
            EXPECT_EQ(g.m_dRxCtcss, w.m_dRxCtcss);
        }
        if (w.m_nRxOpt == Signalling::Dcs) {
            EXPECT_EQ(g.m_nRxDcs, w.m_nRxDcs);
        }
        if (w.m_nTxOpt == Signalling::Ctcss) {
            EXPECT_EQ(g.m_dTxCtcss, w.m_dTxCtcss);
        }
        if (w.m_nTxOpt == Signalling::Dcs) {
            EXPECT_EQ(g.m_nTxDcs, w.m_nTxDcs);
        }
        if (w.m_nRxOpt == Signalling::TwoTone) {
            EXPECT_EQ(g.m_nToneGroup, w.m_nToneGroup);
            EXPECT_EQ(g.m_dToneAFreq, w.m_dToneAFreq);
            EXPECT_EQ(g.m_dToneADur, w.m_dToneADur);
            EXPECT_EQ(g.m_dToneBFreq, w.m_dToneBFreq);
            EXPECT_EQ(g.m_dToneBDur, w.m_dToneBDur);
        }
    }
}

CWQ500Doc RoundTrip(const CWQ500Doc& doc) {
    CWQ500Doc read = NewDocument(0);
    DecodeImage(EncodeImage(doc), read);
    return read;
}

} // namespace

TEST(ImageRoundTrip, FullConfigurationComesBack) {
    CWQ500Doc want = FullConfiguration();
    CWQ500Doc got = RoundTrip(want);
    // Carried, but in the radio's own form.
    want.m_abFactory[3] = 0x1D;
    want.m_abFactory[6] = 0x11;
    want.m_abFactory[7] = 0x0F;
    want.m_abFactory[12] = 0x20;
    ExpectSameCarriedFields(want, got);
}

TEST(ImageRoundTrip, ValuesTheFormatChanges) {
    struct Case {
        const char* what;
        std::function<void(CWQ500Doc&)> set;
        std::function<void(const CWQ500Doc&)> expect;
    } cases[] = {
        {"frequencies off the step grid",
         [](CWQ500Doc& d) { Program(d, 0, 460.0130, 460.0160, 1); },
         [](const CWQ500Doc& d) {
             EXPECT_NEAR(d.m_Channel[0].m_dRxFreq, 460.0125, 1e-9);
             EXPECT_NEAR(d.m_Channel[0].m_dTxFreq, 460.0125, 1e-9);
         }},
        {"two-tone frequencies and durations",
         [](CWQ500Doc& d) {
             CChannel& ch = Program(d, 0, 460.0125, 460.0125, 1);
             ch.m_nRxOpt = Signalling::TwoTone;
             ch.m_nToneGroup = 2;
             ch.m_dToneAFreq = 1000;
             ch.m_dToneADur = 300;
             ch.m_dToneBFreq = 1500;
             ch.m_dToneBDur = 2048;
         },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_Channel[0].m_dToneAFreq, 1000.00);
             EXPECT_EQ(d.m_Channel[0].m_dToneADur, 300);
             EXPECT_EQ(d.m_Channel[0].m_dToneBFreq, 1500.09);
             EXPECT_EQ(d.m_Channel[0].m_dToneBDur, 2050);
         }},
        {"scan flags as bit values",
         [](CWQ500Doc& d) { d.m_Channel[3].m_bScan = d.m_Channel[12].m_bScan = 1; },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_Channel[3].m_bScan, 8);
             EXPECT_EQ(d.m_Channel[12].m_bScan, 16);
         }},
        {"initializing data for HT as 4", [](CWQ500Doc& d) { d.m_bInitDataForHT = 1; },
         [](const CWQ500Doc& d) { EXPECT_EQ(d.m_bInitDataForHT, 4); }},
        {"GMSK N-band baud",
         [](CWQ500Doc& d) {
             d.m_bModem = d.m_bGMSK = 1;
             d.m_nBaudS = d.m_nBaudN = 1;
         },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_nBaudS, 1);
             EXPECT_EQ(d.m_nBaudN, 0);
         }},
        {"AFSK bauds",
         [](CWQ500Doc& d) {
             d.m_bModem = d.m_bAFSK = 1;
             d.m_nBaudS = 2;
             d.m_nBaudN = 1;
         },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_bAFSK, 1);
             EXPECT_EQ(d.m_nBaudS, 0);
             EXPECT_EQ(d.m_nBaudN, 0);
         }},
        {"disabled hang-on time", [](CWQ500Doc& d) { d.m_nHangOnTime = 990; },
         [](const CWQ500Doc& d) { EXPECT_EQ(d.m_nHangOnTime, 180); }},
        {"power save off",
         [](CWQ500Doc& d) {
             d.m_nPowerSaveDelay = 2;
             d.m_nPowerSaveOff = 110;
         },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_nPowerSaveDelay, 0);
             EXPECT_EQ(d.m_nPowerSaveOff, 30);
         }},
        {"WQ610 with base block size reads back as WQ610E",
         [](CWQ500Doc& d) {
             d.m_nModel = Model::WQ610;
             d.m_bBaseBlockOn = 1;
         },
         [](const CWQ500Doc& d) { EXPECT_EQ(d.m_nModel, Model::WQ610E); }},
        {"E family reads back with base block size in use",
         [](CWQ500Doc& d) { d.m_nModel = Model::WQ640E; },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_nModel, Model::WQ640E);
             EXPECT_EQ(d.m_bBaseBlockOn, 1);
         }},
        {"UHF 2.5 kHz step loses counter bit 11", [](CWQ500Doc& d) { Program(d, 0, 490, 490, 3); },
         [](const CWQ500Doc& d) {
             // RX n 177960: B 2780 reads back as 732.
             EXPECT_NEAR(d.m_Channel[0].m_dRxFreq, (177960 - 2048 * 64) * 2500 / 1e6 + 45.1, 1e-9);
             // TX n 196000: B 3062 reads back as 1014.
             EXPECT_NEAR(d.m_Channel[0].m_dTxFreq, (196000 - 2048 * 64) * 2500 / 1e6, 1e-9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWQ500Doc doc = NewDocument(1);
        c.set(doc);
        c.expect(RoundTrip(doc));
    }
}
