// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CNoticeDlg.h"

#include "Templates.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"

CNoticeDlg::CNoticeDlg(IEditorHost& host)
    : CTemplateDialog(g_Template136, host.DialogParent()), m_host(host) {}

// Gives null for a number outside 1..kChannels, and both buttons then close the dialog without
// changing a channel.
CChannel* CNoticeDlg::CurrentChannel() {
    CWQ500Doc& doc = m_host.GetDocument();
    if (doc.m_nCurChannel < 1 || doc.m_nCurChannel > CWQ500Doc::kChannels)
        return nullptr;
    return &doc.m_Channel[doc.m_nCurChannel - 1];
}

// Agreeing moves the pending pair from the document into the channel.
void CNoticeDlg::OnOK() {
    const CWQ500Doc& doc = m_host.GetDocument();
    if (CChannel* ch = CurrentChannel()) {
        ch->m_dRxFreq = doc.m_dPendingRxFreq;
        ch->m_dTxFreq = doc.m_dPendingTxFreq;
    }
    EndDialog(Accepted);
}

// Refusing zeroes both frequencies; it does not bring back an earlier pair.
void CNoticeDlg::OnCancel() {
    if (CChannel* ch = CurrentChannel()) {
        ch->m_dRxFreq = 0.0;
        ch->m_dTxFreq = 0.0;
    }
    EndDialog(Rejected);
}
