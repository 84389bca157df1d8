// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Document.h"

#include "model/ModelTable.h"

// Gives a document its default settings for the model it holds. The constructor has to set m_model
// before SetDefaults, which reads it to choose the VHF values and to look up the model's table
// entry. SetDefaults keeps m_model itself, and fields it does not assign, such as the baud
// settings and m_passThru, keep their values.
Document::Document() {
    m_model = kStartModel;
    SetDefaults();
}

void Document::SetTitle(const std::string& /*requested*/) {
    m_title = kTitle;
}

void Document::SetDefaults() {
    const bool vhf = IsVhfModel(m_model);

    m_startBitErrors = 0;
    m_gmsk = 0;
    m_ffsk = 0;
    m_busyPortCheck = 0;
    m_busyLockout = 0;
    m_afsk = 0;
    m_bell202 = 0;

    for (ChannelSettings& ch : m_channel) {
        const ChannelStep step = ch.m_step; // the step survives a reset
        // This sets both frequencies to 0, which empties the channel, so the tone defaults have to
        // be assigned after it.
        ch = ChannelSettings{};
        ch.m_step = step;
        ch.m_rxCtcss = ch.m_txCtcss = 67.0;
        ch.m_rxDcs = ch.m_txDcs = 23;
        ch.m_toneGroup = ToneGroup::Both;
        ch.m_toneAFreq = ch.m_toneADur = ch.m_toneBFreq = ch.m_toneBDur = 300.0;
    }

    m_hangOnTime = 180;
    m_powerSaveDelay = 4;
    m_powerSaveOn = 200;
    m_powerSaveOff = 50;
    m_scanSpeed = 100;
    m_scanDelay = 3;
    m_txTimeOut = 0;
    m_txTimeOutOn = 0;
    m_hangOn = 0;
    m_txDelay = 0;
    m_markedIdle = 0;
    m_powerSave = 0;
    m_gps = 0;
    m_gpsTxTime = 5;
    m_gpsDelay = 50;
    m_gpsCycle = 0;
    m_modem = 0;
    m_mode = ModemMode::Auto;
    m_testMode = 0;
    m_txOffDelay = 0;
    m_txOnDelay = 20;
    m_rxOnDelay = 14;
    m_spare4 = 0;

    m_txForcing = 0;
    m_hangBeep = 0;
    m_txToneGen = 0;
    m_baseBlock = 0;
    m_preamble = 2;
    m_waitBusy = 9;
    m_sizeOpt = 2;
    m_flowControl = FlowControl::XonXoff;
    m_txDelay1 = 3;
    m_txDelay2 = vhf ? 4 : 1;

    // Entries 3, 6 and 7 are not assigned here: they are 0 in a new document and otherwise keep
    // what they held.
    m_factory[4] = 35;
    m_factory[5] = 29;
    m_factory[2] = vhf ? 12 : 7;
    m_factory[0] = 2;
    m_factory[1] = 5;
    m_factory[8] = 6;
    m_factory[9] = 6;
    m_factory[10] = 10;
    m_factory[11] = 166;
    const ModelInfo* model = FindModel(m_model);
    // FindModel can give null; byte 12 then becomes 32 and the chip MB15E03SL.
    m_factory[12] = model ? model->factoryByte12 : 32;
    m_factory[13] = 0;
    m_pllIc = model ? model->pllIc : PllIc::MB15E03SL;

    m_initDataForHt = 0;
    m_squelch = 1;
    m_baseBlockOn = 0;
}
