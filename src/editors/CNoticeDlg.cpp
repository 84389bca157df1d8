// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CNoticeDlg.h"

#include "Templates.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"

namespace {
const DialogPreview kPreview(136, [](CWQ500View& view) { return new CNoticeDlg(view); });
}

CNoticeDlg::CNoticeDlg(CWQ500View& view) : CTemplateDialog(g_Template136, &view), m_view(view) {}

CChannel* CNoticeDlg::CurrentChannel() {
    CWQ500Doc& doc = m_view.GetDocument();
    if (doc.m_nCurChannel < 1 || doc.m_nCurChannel > CWQ500Doc::kChannels)
        return nullptr;
    return &doc.m_Channel[doc.m_nCurChannel - 1];
}

void CNoticeDlg::OnOK() {
    const CWQ500Doc& doc = m_view.GetDocument();
    if (CChannel* ch = CurrentChannel()) {
        ch->m_dRxFreq = doc.m_dPendingRxFreq;
        ch->m_dTxFreq = doc.m_dPendingTxFreq;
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
