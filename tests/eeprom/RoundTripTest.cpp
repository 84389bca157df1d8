// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a document and decoding its image gives the document back, except
// where the radio's format cannot carry a value.
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// A full WQ640 configuration on the step grid, with values the format carries.
CWQ500Doc FullConfiguration() {
    CWQ500Doc doc = NewDocument(3);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const int step = 1 + i % 2; // 2.5 kHz would lose counter bit 11 on UHF
        const double grid = step == 1 ? 0.00625 : 0.005;
        CChannel& ch = Program(doc, i, 450 + 173 * grid * (i + 1), 451 + 91 * grid * (i + 1), step);
        ch.m_bScan = (i % 3 == 0) ? 1 << (i % 8) : 0;
        ch.m_bWide = i % 2;
        ch.m_bPowerHigh = (i / 2) % 2;
        ch.m_nRxOpt = i % 4;
        ch.m_nTxOpt = i % 3;
        ch.m_dRxCtcss = 67.0;
        ch.m_dTxCtcss = 254.1;
        ch.m_nRxDcs = 754;
        ch.m_nTxDcs = 25;
        ch.m_nToneGroup = i % 3;
        ch.m_dToneAFreq = 1000;
        ch.m_dToneADur = 300;
        ch.m_dToneBFreq = 2000;
        ch.m_dToneBDur = 1000;
    }
    doc.m_Channel[1].m_dRxCtcss = 123.0;
    doc.m_bBusyPortCheck = doc.m_bHangOn = doc.m_bTxTimeOutOn = 1;
    doc.m_nTxTimeOut = 990;
    doc.m_nHangOnTime = 520;
    doc.m_bHangBeep = doc.m_bTxToneGen = doc.m_bBusyLockout = doc.m_bMarkedIdle = 1;
    doc.m_bTxDelay = 1;
    doc.m_bPowerSave = 1;
    doc.m_nPowerSaveDelay = 3;
    doc.m_nPowerSaveOn = 400;
    doc.m_nPowerSaveOff = 270;
    doc.m_nScanDelay = 14;
    doc.m_nScanSpeed = 2000;
    doc.m_bGps = 1;
    doc.m_nGpsCycle = 23;
    doc.m_nGpsTxTime = 10;
    doc.m_nGpsDelay = 300;
    doc.m_bModem = doc.m_bFFSK = 1;
    doc.m_nBaudS = 2;
    doc.m_nBaudN = 1;
    doc.m_nBaseBlock = 5;
    doc.m_nPreamble = 15;
    doc.m_nWaitBusy = 15;
    doc.m_nStartBitErrors = 3;
    doc.m_bBell202 = 1;
    doc.m_nFlowControl = 2;
    doc.m_nTxDelay1 = 15;
    doc.m_nTxDelay2 = 5;
    doc.m_nMode = 1;
    doc.m_bTxForcing = 1;
    doc.m_nTxOffDelay = 16;
    doc.m_nTxOnDelay = 254;
    doc.m_nRxOnDelay = 126;
    doc.m_bSquelch = 0;
    const uint8_t factory[14] = {3, 0x55, 0x2A, 0x1D, 1, 2, 0x11, 0x0F, 9, 8, 7, 6, 0x20, 0xEE};
    std::memcpy(doc.m_abFactory, factory, sizeof factory);
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            doc.m_anPassThru[k][g] = 31 * g + k;
    return doc;
}

// Compares every field the image carries.
void ExpectSameCarriedFields(const CWQ500Doc& want, const CWQ500Doc& got) {
    static const struct {
        int32_t CWQ500Doc::*field;
        const char* name;
    } kFields[] = {
        {&CWQ500Doc::m_nModel, "m_nModel"},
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
    for (const auto& f : kFields)
        EXPECT_EQ(got.*f.field, want.*f.field) << f.name;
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
        if (w.m_nRxOpt == 1) {
            EXPECT_EQ(g.m_dRxCtcss, w.m_dRxCtcss);
        }
        if (w.m_nRxOpt == 2) {
            EXPECT_EQ(g.m_nRxDcs, w.m_nRxDcs);
        }
        if (w.m_nTxOpt == 1) {
            EXPECT_EQ(g.m_dTxCtcss, w.m_dTxCtcss);
        }
        if (w.m_nTxOpt == 2) {
            EXPECT_EQ(g.m_nTxDcs, w.m_nTxDcs);
        }
        if (w.m_nRxOpt == 3) {
            EXPECT_EQ(g.m_nToneGroup, w.m_nToneGroup);
            EXPECT_EQ(g.m_dToneAFreq, w.m_dToneAFreq);
            EXPECT_EQ(g.m_dToneADur, w.m_dToneADur);
            EXPECT_EQ(g.m_dToneBFreq, w.m_dToneBFreq);
            EXPECT_EQ(g.m_dToneBDur, w.m_dToneBDur);
        }
    }
}

CWQ500Doc RoundTrip(CWQ500Doc doc) {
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
             ch.m_nRxOpt = 3;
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
             d.m_nModel = 2;
             d.m_bBaseBlockOn = 1;
         },
         [](const CWQ500Doc& d) { EXPECT_EQ(d.m_nModel, 4); }},
        {"E family reads back with base block size in use", [](CWQ500Doc& d) { d.m_nModel = 5; },
         [](const CWQ500Doc& d) {
             EXPECT_EQ(d.m_nModel, 5);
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
