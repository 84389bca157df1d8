// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CNoticeDlg.h"

#include "Templates.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"

CNoticeDlg::CNoticeDlg(IEditorHost& host)
    : CTemplateDialog(g_NoticeTemplate, host.DialogParent()), m_host(host) {}

CChannel* CNoticeDlg::CurrentChannel() {
    const int current = m_host.Editing().m_nCurChannel;
    if (current < 1 || current > CWQ500Doc::kChannels)
        return nullptr;
    return &m_host.GetDocument().m_Channel[current - 1];
}

void CNoticeDlg::OnOK() {
    const CEditingState& editing = m_host.Editing();
    if (CChannel* ch = CurrentChannel()) {
        ch->m_dRxFreq = editing.m_dPendingRxFreq;
        ch->m_dTxFreq = editing.m_dPendingTxFreq;
    }
    EndDialog(Accepted);
}

void CNoticeDlg::OnCancel() {
    if (CChannel* ch = CurrentChannel()) {
        ch->m_dRxFreq = 0.0;
        ch->m_dTxFreq = 0.0;
    }
    EndDialog(Rejected);
}
