// SPDX-License-Identifier: GPL-3.0-or-later
// The one configuration document: model, 16 channels, options, radio
// parameter bytes and the pass-through block, the radio's configuration and
// nothing else. Every editor reads and writes the public fields directly;
// undo and the modified mark are kept in DocumentHistory. What the windows
// share while editing lives with them (the view's EditingState), the
// remembered port in PortMemory.
#pragma once

#include "model/AtomicFile.h"
#include "model/CoreResult.h"
#include "model/FieldLists.h"
#include "model/Flag.h"
#include "model/ModelTable.h"

#include <cstdint>
#include <string>

// One channel record. Entry i of m_channel is shown as channel i + 1.
struct ChannelSettings {
    double m_rxFreq = 0.0; // MHz; 0 = empty channel
    double m_txFreq = 0.0; // MHz; 0 = none
    Flag m_scan{};
    ChannelStep m_step = ChannelStep::NotSet;
    Flag m_wide{};
    Signalling m_rxOpt = Signalling::None;
    Signalling m_txOpt = Signalling::None;
    double m_rxCtcss = 0.0;
    double m_txCtcss = 0.0;
    int32_t m_rxDcs = 0; // octal digits read as decimal: 23 is code 023
    int32_t m_txDcs = 0;
    ToneGroup m_toneGroup = ToneGroup::ToneA;
    double m_toneAFreq = 0.0;
    double m_toneADur = 0.0;
    double m_toneBFreq = 0.0;
    double m_toneBDur = 0.0;
    Flag m_powerHigh{};
};

class Document {
public:
    static constexpr int kChannels = 16;
    static constexpr int kFactoryBytes = 14;
    static constexpr Model kStartModel = Model::WQ540; // the model of a new document
    static constexpr const char* kTitle = "WQ500/600/600E Data Radio PC Programmer";

    Document();

    // Resets the configuration to the defaults of the current m_model.
    void SetDefaults();

    // Any title asked for becomes the program's fixed title.
    void SetTitle(const std::string& requested);
    const std::string& GetTitle() const { return m_title; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }

    // The configuration file (.dat). A failure comes back as "Cannot Open
    // File!" / "Cannot Save File!" with the reason, for the caller to show.
    // The window opens it for update (a read-only file is refused); the
    // command-line tool's commands that only read it open it read-only.
    CoreResult OnOpenDocument(const std::string& path, ReadAccess access = ReadAccess::ForUpdate);
    CoreResult OnSaveDocument(const std::string& path);

    // Model and hardware.
    Model m_model = Model::WQ510;
    PllIc m_pllIc = PllIc::MB15E03SL;
    uint8_t m_factory[kFactoryBytes] = {};

    // Receive, transmit, scan and GPS options.
    Flag m_squelch{};
    Flag m_busyPortCheck{};
    Flag m_powerSave{};
    int32_t m_powerSaveDelay = 0;
    int32_t m_powerSaveOn = 0;
    int32_t m_powerSaveOff = 0;
    int32_t m_txTimeOut = 0;
    Flag m_txTimeOutOn{};
    Flag m_hangOn{};
    int32_t m_hangOnTime = 0;
    Flag m_hangBeep{};
    Flag m_txToneGen{};
    Flag m_busyLockout{};
    Flag m_markedIdle{};
    Flag m_txDelay{};
    int32_t m_scanDelay = 0;
    int32_t m_scanSpeed = 0;
    Flag m_gps{};
    int32_t m_gpsCycle = 0;
    int32_t m_gpsTxTime = 0;
    int32_t m_gpsDelay = 0;
    Flag m_testMode{};

    // Modem options.
    Flag m_gmsk{};
    Flag m_ffsk{};
    Flag m_afsk{};
    Flag m_bell202{};
    Flag m_modem{};
    int32_t m_baudS = 0;
    int32_t m_baudN = 0;
    Flag m_baseBlockOn{};
    int32_t m_baseBlock = 0;
    int32_t m_preamble = 0;
    int32_t m_waitBusy = 0;
    int32_t m_sizeOpt = 0;
    FlowControl m_flowControl = FlowControl::None;
    int32_t m_txDelay1 = 0;
    int32_t m_txDelay2 = 0;
    int32_t m_startBitErrors = 0;
    ModemMode m_mode = ModemMode::NotSet;
    Flag m_txForcing{};
    Flag m_initDataForHt{};
    int32_t m_txOffDelay = 0;
    int32_t m_txOnDelay = 0;
    int32_t m_rxOnDelay = 0;

    ChannelSettings m_channel[kChannels];

    // Image bytes 416 + 4*i + k live in m_passThru[k][i], i = 0..7.
    int32_t m_passThru[4][16] = {};

    // Kept in the configuration file without other meaning.
    double m_spare1 = 0.0;
    double m_spare2 = 0.0;
    int32_t m_spare3 = 0;
    int32_t m_spare4 = 0;
    int32_t m_consoleScanCmd = 0;
    int32_t m_lastDcs = 0;
    double m_lastTone = 0.0;

private:
    std::string m_title = kTitle;
    bool m_modified = false;
};
