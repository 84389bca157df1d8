// SPDX-License-Identifier: GPL-3.0-or-later
// The one configuration document: model, 16 channels, options, radio
// parameter bytes and the pass-through block, the radio's configuration and
// nothing else. Every editor reads and writes the public fields directly;
// undo and the modified mark are kept in CDocumentHistory. What the windows
// share while editing lives with them (the view's CEditingState), the
// remembered port in CPortMemory.
#pragma once

#include "model/AtomicFile.h"
#include "model/CoreResult.h"
#include "model/Flag.h"
#include "model/ModelTable.h"

#include <cstdint>
#include <string>

// A channel's signalling, as the RX and TX option lists place it (the TX
// list has no two tone). A file may hold any other value; it stays as it is.
enum class Signalling : int32_t { None, Ctcss, Dcs, TwoTone };

// One channel record. Entry i of m_Channel is shown as channel i + 1.
struct CChannel {
    double m_dRxFreq = 0.0; // MHz; 0 = empty channel
    double m_dTxFreq = 0.0; // MHz; 0 = none
    Flag m_bScan{};
    int32_t m_nStep = 0; // 1 = 6.25 kHz, 2 = 5 kHz, 3 = 2.5 kHz, 0 = not set
    Flag m_bWide{};
    Signalling m_nRxOpt = Signalling::None;
    Signalling m_nTxOpt = Signalling::None;
    double m_dRxCtcss = 0.0;
    double m_dTxCtcss = 0.0;
    int32_t m_nRxDcs = 0; // octal digits read as decimal: 23 is code 023
    int32_t m_nTxDcs = 0;
    int32_t m_nToneGroup = 0; // 0 Tone A, 1 Tone B, 2 Both
    double m_dToneAFreq = 0.0;
    double m_dToneADur = 0.0;
    double m_dToneBFreq = 0.0;
    double m_dToneBDur = 0.0;
    Flag m_bPowerHigh{};
};

class CWQ500Doc {
public:
    static constexpr int kChannels = 16;
    static constexpr int kFactoryBytes = 14;
    static constexpr Model kStartModel = Model::WQ540; // the model of a new document
    static constexpr const char* kTitle = "WQ500/600/600E Data Radio PC Programmer";

    CWQ500Doc();

    // Resets the configuration to the defaults of the current m_nModel.
    void SetDefaults();

    // Any title asked for becomes the program's fixed title.
    void SetTitle(const std::string& requested);
    const std::string& GetTitle() const { return m_strTitle; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) { m_bModified = modified; }

    // The configuration file (.dat). A failure comes back as "Cannot Open
    // File!" / "Cannot Save File!" with the reason, for the caller to show.
    // The window opens it for update (a read-only file is refused); the
    // command-line tool's commands that only read it open it read-only.
    CoreResult OnOpenDocument(const std::string& path, ReadAccess access = ReadAccess::ForUpdate);
    CoreResult OnSaveDocument(const std::string& path);

    // Model and hardware.
    Model m_nModel = Model::WQ510;
    uint8_t m_nPllIc = 0; // 1 = MB15A02SL, 0 = MB15E03SL
    uint8_t m_abFactory[kFactoryBytes] = {};

    // Receive, transmit, scan and GPS options.
    Flag m_bSquelch{};
    Flag m_bBusyPortCheck{};
    Flag m_bPowerSave{};
    int32_t m_nPowerSaveDelay = 0;
    int32_t m_nPowerSaveOn = 0;
    int32_t m_nPowerSaveOff = 0;
    int32_t m_nTxTimeOut = 0;
    Flag m_bTxTimeOutOn{};
    Flag m_bHangOn{};
    int32_t m_nHangOnTime = 0;
    Flag m_bHangBeep{};
    Flag m_bTxToneGen{};
    Flag m_bBusyLockout{};
    Flag m_bMarkedIdle{};
    Flag m_bTxDelay{};
    int32_t m_nScanDelay = 0;
    int32_t m_nScanSpeed = 0;
    Flag m_bGps{};
    int32_t m_nGpsCycle = 0;
    int32_t m_nGpsTxTime = 0;
    int32_t m_nGpsDelay = 0;
    Flag m_bTestMode{};

    // Modem options.
    Flag m_bGMSK{};
    Flag m_bFFSK{};
    Flag m_bAFSK{};
    Flag m_bBell202{};
    Flag m_bModem{};
    int32_t m_nBaudS = 0;
    int32_t m_nBaudN = 0;
    Flag m_bBaseBlockOn{};
    int32_t m_nBaseBlock = 0;
    int32_t m_nPreamble = 0;
    int32_t m_nWaitBusy = 0;
    int32_t m_nSizeOpt = 0;
    int32_t m_nFlowControl = 0;
    int32_t m_nTxDelay1 = 0;
    int32_t m_nTxDelay2 = 0;
    int32_t m_nStartBitErrors = 0;
    int32_t m_nMode = 0; // 1 = Dumb Mode, 2 = Auto Mode
    Flag m_bTxForcing{};
    Flag m_bInitDataForHT{};
    int32_t m_nTxOffDelay = 0;
    int32_t m_nTxOnDelay = 0;
    int32_t m_nRxOnDelay = 0;

    CChannel m_Channel[kChannels];

    // Image bytes 416 + 4*i + k live in m_anPassThru[k][i], i = 0..7.
    int32_t m_anPassThru[4][16] = {};

    // Kept in the configuration file without other meaning.
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    int32_t m_nSpare3 = 0;
    int32_t m_nSpare4 = 0;
    int32_t m_nConsoleScanCmd = 0;
    int32_t m_nLastDcs = 0;
    double m_dLastTone = 0.0;

private:
    std::string m_strTitle = kTitle;
    bool m_bModified = false;
};
