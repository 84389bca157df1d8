// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDocuments.h"

#include <cstring>

CWQ500Doc NewDocument(int model) {
    CWQ500Doc doc;
    doc.m_nModel = model;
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
