// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel page, the channel editor, WARNING, NOTICE and the modem
// page share while the user edits: no part of the configuration, so never in
// a file, in undo or in the recovery copy. The view owns it and hands it to
// the editors through IEditorHost.
#pragma once

#include <cstdint>

struct CEditingState {
    int32_t m_nCurChannel = 0; // the channel being edited, 1..16
    // The channel editor's fitted frequencies, which NOTICE keeps or drops.
    double m_dPendingRxFreq = 0.0;
    double m_dPendingTxFreq = 0.0;
    int32_t m_bOutOfBand = 0; // the pending receive frequency is outside the model's band
    // The question WARNING settles: scan wanted for m_nCurChannel, or the
    // modem wanted while channels scan; a refused scan is reported back.
    int32_t m_bScanRequest = 0;
    int32_t m_bModemRequest = 0;
    int32_t m_bRequestRefused = 0;
    int32_t m_nModemCondition = 0; // 1 = NO MODEM, 2 = MODEM, 0 = not chosen
    // The channel editor's notices are shown once per switched-on modem.
    int32_t m_bGmskNoticeShown = 0;
    int32_t m_bFfskNoticeShown = 0;

    // A fresh configuration (New, another model) drops the requests, the
    // out-of-band mark and the notices; the channel, the pending pair and the
    // modem condition stay.
    void ResetWithDefaults() {
        m_bOutOfBand = 0;
        m_bRequestRefused = 0;
        m_bGmskNoticeShown = 0;
        m_bFfskNoticeShown = 0;
        m_bScanRequest = 0;
        m_bModemRequest = 0;
    }
};
