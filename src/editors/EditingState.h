// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel page, the channel editor, WARNING, NOTICE and the modem
// page share while the user edits: no part of the configuration, so never in
// a file, in undo or in the recovery copy. The view owns it and hands it to
// the editors through IEditorHost.
#pragma once

#include <cstdint>

struct EditingState {
    int32_t m_currentChannel = 0; // the channel being edited, 1..16
    // The channel editor's fitted frequencies, which NOTICE keeps or drops.
    double m_pendingRxFreq = 0.0;
    double m_pendingTxFreq = 0.0;
    int32_t m_outOfBand = 0; // the pending receive frequency is outside the model's band
    // The question WARNING settles: scan wanted for m_currentChannel, or the
    // modem wanted while channels scan; a refused scan is reported back.
    int32_t m_scanRequest = 0;
    int32_t m_modemRequest = 0;
    int32_t m_requestRefused = 0;
    int32_t m_modemCondition = 0; // 1 = NO MODEM, 2 = MODEM, 0 = not chosen
    // The channel editor's notices are shown once per switched-on modem.
    int32_t m_gmskNoticeShown = 0;
    int32_t m_ffskNoticeShown = 0;

    // A fresh configuration (New, another model) drops the requests, the
    // out-of-band mark and the notices; the channel, the pending pair and the
    // modem condition stay.
    void ResetWithDefaults() {
        m_outOfBand = 0;
        m_requestRefused = 0;
        m_gmskNoticeShown = 0;
        m_ffskNoticeShown = 0;
        m_scanRequest = 0;
        m_modemRequest = 0;
    }
};
