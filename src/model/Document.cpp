// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CWQ500Doc.h"

#include "model/ModelTable.h"

CWQ500Doc::CWQ500Doc() {
    m_nModel = kStartModel;
    SetDefaults();
}

void CWQ500Doc::SetTitle(const std::string& /*requested*/) {
    m_strTitle = kTitle;
}

void CWQ500Doc::SetDefaults() {
    const bool vhf = IsVhfModel(m_nModel);

    m_nStartBitErrors = 0;
    m_bGMSK = 0;
    m_bFFSK = 0;
    m_bBusyPortCheck = 0;
    m_bBusyLockout = 0;
    m_bAFSK = 0;
    m_bBell202 = 0;

    for (CChannel& ch : m_Channel) {
        const int32_t step = ch.m_nStep; // the step survives a reset
        ch = CChannel{};
        ch.m_nStep = step;
        ch.m_dRxCtcss = ch.m_dTxCtcss = 67.0;
        ch.m_nRxDcs = ch.m_nTxDcs = 23;
        ch.m_nToneGroup = 2;
        ch.m_dToneAFreq = ch.m_dToneADur = ch.m_dToneBFreq = ch.m_dToneBDur = 300.0;
    }

    m_nHangOnTime = 180;
    m_nPowerSaveDelay = 4;
    m_nPowerSaveOn = 200;
    m_nPowerSaveOff = 50;
    m_nScanSpeed = 100;
    m_nScanDelay = 3;
    m_nTxTimeOut = 0;
    m_bTxTimeOutOn = 0;
    m_bHangOn = 0;
    m_bTxDelay = 0;
    m_bMarkedIdle = 0;
    m_bPowerSave = 0;
    m_bGps = 0;
    m_nGpsTxTime = 5;
    m_nGpsDelay = 50;
    m_nGpsCycle = 0;
    m_bModem = 0;
    m_nMode = 2;
    m_bTestMode = 0;
    m_nTxOffDelay = 0;
    m_nTxOnDelay = 20;
    m_nRxOnDelay = 14;
    m_nSpare4 = 0;

    m_bTxForcing = 0;
    m_bHangBeep = 0;
    m_bTxToneGen = 0;
    m_nBaseBlock = 0;
    m_nPreamble = 2;
    m_nWaitBusy = 9;
    m_nSizeOpt = 2;
    m_nFlowControl = 1;
    m_nTxDelay1 = 3;
    m_nTxDelay2 = vhf ? 4 : 1;

    m_abFactory[4] = 35;
    m_abFactory[5] = 29;
    m_abFactory[2] = vhf ? 12 : 7;
    m_abFactory[0] = 2;
    m_abFactory[1] = 5;
    m_abFactory[8] = 6;
    m_abFactory[9] = 6;
    m_abFactory[10] = 10;
    m_abFactory[11] = 166;
    const ModelInfo* model = FindModel(m_nModel);
    m_abFactory[12] = model ? model->factoryByte12 : 32;
    m_abFactory[13] = 0;
    m_nPllIc = model ? model->pllIc : 0;

    m_bInitDataForHT = 0;
    m_bSquelch = 1;
    m_bBaseBlockOn = 0;
}
