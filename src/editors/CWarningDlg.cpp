// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CWarningDlg.h"

#include "Templates.h"
#include "editors/CMyPage1.h"
#include "editors/CMyPage3.h"
#include "editors/CMySheet.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"

CWarningDlg::CWarningDlg(IEditorHost& host)
    : CTemplateDialog(g_Template134, host.DialogParent()), m_host(host) {}

// The document is updated even when the modem page has no window; only the display step is skipped
// then.
void CWarningDlg::SwitchModemOff() {
    m_host.GetDocument().m_bModem = 0;
    if (CMyPage3* page = m_host.Sheet() ? m_host.Sheet()->CreatedPage3() : nullptr)
        page->ShowModemDisabled();
}

// Agreeing grants the pending request: a scan request turns the modem off and scans the current
// channel, a modem request stops scanning on all channels.
void CWarningDlg::OnOK() {
    CWQ500Doc& doc = m_host.GetDocument();
    CMyPage1* channels = m_host.Sheet() ? &m_host.Sheet()->Page1() : nullptr;
    if (doc.m_bScanRequest) {
        SwitchModemOff();
        if (doc.m_nCurChannel >= 1 && doc.m_nCurChannel <= CWQ500Doc::kChannels) {
            doc.m_Channel[doc.m_nCurChannel - 1].m_bScan = 1;
            if (channels)
                channels->SetCellText(doc.m_nCurChannel, CMyPage1::ColScan, "S");
        }
    }
    if (doc.m_bModemRequest) {
        for (int channel = 1; channel <= CWQ500Doc::kChannels; ++channel) {
            CChannel& ch = doc.m_Channel[channel - 1];
            ch.m_bScan = 0;
            // A channel without a receive frequency gets no text in its scan cell.
            if (channels && ch.m_dRxFreq != 0.0)
                channels->SetCellText(channel, CMyPage1::ColScan, "OFF");
        }
    }
    doc.m_bScanRequest = 0;
    doc.m_bModemRequest = 0;
    EndDialog(Accepted);
}

// A refused scan request leaves m_bRequestRefused set for the caller to read; a refused modem
// request switches the modem off instead. Both request flags are cleared for the next question.
void CWarningDlg::OnCancel() {
    CWQ500Doc& doc = m_host.GetDocument();
    if (doc.m_bScanRequest)
        doc.m_bRequestRefused = 1;
    if (doc.m_bModemRequest)
        SwitchModemOff();
    doc.m_bScanRequest = 0;
    doc.m_bModemRequest = 0;
    EndDialog(Rejected);
}
