// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDocuments.h"

#include "eeprom/Image.h"
#include "model/FrequencyRules.h"

#include <cstring>

std::vector<uint8_t> EncodedBytes(const CWQ500Doc& doc) {
    const EepromImage image = EncodeImage(doc);
    return std::vector<uint8_t>(image.begin(), image.end());
}

CWQ500Doc NewDocument(int model) {
    CWQ500Doc doc;
    doc.m_nModel = ModelAt(model);
    doc.SetDefaults();
    return doc;
}

CChannel& Program(CWQ500Doc& doc, int channel, double rxMhz, double txMhz, int step) {
    CChannel& ch = doc.m_Channel[channel];
    ch.m_dRxFreq = rxMhz;
    ch.m_dTxFreq = txMhz;
    ch.m_nStep = step;
    return ch;
}

CWQ500Doc FullConfiguration() {
    CWQ500Doc doc = NewDocument(3);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const int step = 1 + i % 2; // 2.5 kHz would lose counter bit 11 on UHF
        const double grid = step == 1 ? 0.00625 : 0.005;
        CChannel& ch = Program(doc, i, 450 + 173 * grid * (i + 1), 451 + 91 * grid * (i + 1), step);
        ch.m_bScan = (i % 3 == 0) ? 1 << (i % 8) : 0;
        ch.m_bWide = i % 2;
        ch.m_bPowerHigh = (i / 2) % 2;
        ch.m_nRxOpt = static_cast<Signalling>(i % 4);
        ch.m_nTxOpt = static_cast<Signalling>(i % 3);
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

CWQ500Doc TwoChannelUhfDocument() {
    CWQ500Doc doc = NewDocument(3);
    doc.m_Channel[0].m_dRxFreq = 450.125;
    doc.m_Channel[0].m_dTxFreq = 455.125;
    doc.m_Channel[1].m_dRxFreq = 460.0;
    doc.m_Channel[1].m_dTxFreq = 460.0;
    return doc;
}

CWQ500Doc VariedVhfDocument() {
    CWQ500Doc doc = NewDocument(2);
    Program(doc, 0, 150.0125, 150.0125, 1);
    Program(doc, 5, 156.5, 157.25, 2).m_bScan = 1;
    doc.m_bGps = 1;
    for (int k = 0; k < 4; ++k)
        for (int g = 0; g < 8; ++g)
            doc.m_anPassThru[k][g] = 0x40 + 4 * g + k;
    return doc;
}

CWQ500Doc VhfRadioDocument() {
    CWQ500Doc doc = NewDocument(2);
    doc.m_Channel[0].m_dRxFreq = 151.25;
    doc.m_Channel[0].m_dTxFreq = 151.25;
    return doc;
}

CWQ500Doc ChannelsInUseDocument(int model) {
    CWQ500Doc doc = NewDocument(model);
    const double rx = model % 2 ? 460.0125 : 150.0125;
    for (int i = 0; i < 6; ++i) {
        const double rxMhz = rx + 0.0125 * i;
        CChannel& ch = Program(doc, i, rxMhz, rxMhz + 0.5, 1);
        ch.m_bScan = i % 2;
        ch.m_bWide = i % 3 == 0;
        ch.m_nRxOpt = static_cast<Signalling>(i % 4);
        ch.m_nTxOpt = static_cast<Signalling>(i % 3);
        ch.m_dRxCtcss = 100.0;
        ch.m_nTxDcs = 754;
    }
    return doc;
}

CWQ500Doc EveryChannelKindDocument() {
    struct ChannelSetting {
        double rx, tx;
        int32_t step, scan, wide, rxOpt, txOpt;
        double rxTone, txTone;
        int32_t rxCode, txCode;
    };
    // clang-format off
    const ChannelSetting settings[] = {
        {150.0125, 150.0125, kStep6250, 1, 0, 0, 0, 67.0, 67.0, 23, 23},
        {150.005, 150.605, kStep5000, 0, 1, 0, 1, 67.0, 100.0, 23, 23},
        {150.0025, 149.0025, kStep2500, 1, 1, 1, 1, 88.5, 88.5, 23, 23},
        {151.0, 152.0, kStep6250, 0, 0, 1, 1, 71.9, 254.1, 23, 23},
        {152.0, 152.0, kStep6250, 0, 0, 2, 2, 67.0, 67.0, 754, 754},
        {153.0, 153.0, kStep6250, 0, 0, 2, 2, 67.0, 67.0, 25, 723},
        {154.0, 154.0, kStep6250, 0, 0, 2, 1, 67.0, 162.2, 31, 23},
        {155.0, 155.0, kStep6250, 0, 0, 1, 2, 203.5, 67.0, 23, 445},
        {156.0, 156.0, kStep6250, 0, 0, 1, 0, 79.7, 67.0, 23, 23},
        {157.0, 157.0, kStep6250, 0, 0, 2, 0, 67.0, 67.0, 632, 23},
        {158.0, 158.0, kStep6250, 0, 0, 0, 2, 67.0, 67.0, 23, 51},
        {173.995, 148.0, kStep5000, 1, 0, 3, 1, 67.0, 118.8, 23, 23},
    };
    // clang-format on
    CWQ500Doc doc = NewDocument(2);
    int i = 0;
    for (const ChannelSetting& s : settings) {
        CChannel& ch = doc.m_Channel[i++];
        ch = {s.rx,
              s.tx,
              s.scan,
              s.step,
              s.wide,
              static_cast<Signalling>(s.rxOpt),
              static_cast<Signalling>(s.txOpt),
              s.rxTone,
              s.txTone,
              s.rxCode,
              s.txCode,
              2,
              1234.5,
              250.0,
              1500.0,
              100.0,
              i % 2};
    }
    return doc;
}

CWQ500Doc DataSheetDocument() {
    CWQ500Doc doc = NewDocument(3);
    CChannel& ch1 = doc.m_Channel[0];
    ch1.m_dRxFreq = 451.125;
    ch1.m_dTxFreq = 456.125;
    ch1.m_nRxOpt = Signalling::Ctcss;
    ch1.m_dRxCtcss = 88.5;
    ch1.m_nTxOpt = Signalling::Dcs;
    ch1.m_nTxDcs = 754;
    ch1.m_bScan = 1;
    ch1.m_bPowerHigh = 1;
    doc.m_Channel[1].m_nRxOpt = Signalling::TwoTone;
    doc.m_Channel[1].m_nToneGroup = 1;
    doc.m_bModem = doc.m_bGMSK = 1;
    doc.m_nBaudS = 1;
    doc.m_nPreamble = 11;
    return doc;
}

CWQ500Doc ToneChannelDocument() {
    CWQ500Doc doc = NewDocument(2);
    CChannel& ch = Program(doc, 0, 162.55, 162.55, kStep6250);
    ch.m_nRxOpt = Signalling::Ctcss;
    ch.m_dRxCtcss = 69.3;
    return doc;
}

CWQ500Doc DocumentUnlikeAnEmptyImage() {
    CWQ500Doc doc = NewDocument(3);
    doc.m_bModem = 1;
    doc.m_bGMSK = doc.m_bFFSK = doc.m_bAFSK = 1;
    doc.m_nBaudS = doc.m_nBaudN = 7;
    for (CChannel& ch : doc.m_Channel) {
        ch.m_nStep = 2;
        ch.m_nRxOpt = ch.m_nTxOpt = Signalling::Dcs;
        ch.m_nToneGroup = 1;
        ch.m_dToneAFreq = ch.m_dToneBFreq = 1234;
        ch.m_dToneADur = ch.m_dToneBDur = 5670;
    }
    return doc;
}

CWQ500Doc DocumentUnlikeTheDefaults(int model) {
    CWQ500Doc doc = NewDocument(model);
    doc.m_Channel[0].m_dRxFreq = 440.125;
    doc.m_dSpare2 = -1.5;
    return doc;
}
