// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel page, the channel editor, WARNING, NOTICE and the modem
// page share while the user edits: no part of the configuration, so never in
// a file, in undo or in the recovery copy. The view owns it and hands it to
// the editors through IEditorHost.
#pragma once

#include <cstdint>

// Whether the radio has a data modem, as SELECT MODEM CONDITION was answered.
enum class ModemCondition : int32_t { NotChosen = 0, NoModem = 1, Modem = 2 };

struct EditingState {
    int32_t m_currentChannel = 0; // the channel being edited, 1..16
    // The channel editor's fitted frequencies, which NOTICE keeps or drops.
    double m_pendingRxFreq = 0.0;
    double m_pendingTxFreq = 0.0;
    bool m_outOfBand = false; // the pending receive frequency is outside the model's band
    // The question WARNING settles: scan wanted for m_currentChannel, or the
    // modem wanted while channels scan; a refused scan is reported back.
    bool m_scanRequest = false;
    bool m_modemRequest = false;
    bool m_requestRefused = false;
    ModemCondition m_modemCondition = ModemCondition::NotChosen;
    // The channel editor's notices are shown once per switched-on modem.
    bool m_gmskNoticeShown = false;
    bool m_ffskNoticeShown = false;

    // A fresh configuration (New, another model) drops the requests, the
    // out-of-band mark and the notices; the channel, the pending pair and the
    // modem condition stay.
    void ResetWithDefaults() {
        m_outOfBand = false;
        m_requestRefused = false;
        m_gmskNoticeShown = false;
        m_ffskNoticeShown = false;
        m_scanRequest = false;
        m_modemRequest = false;
    }
};
