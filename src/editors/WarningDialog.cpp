// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CWarningDlg.h"

#include "Templates.h"
#include "editors/CMyPage1.h"
#include "editors/CMyPage3.h"
#include "editors/CMySheet.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/CWQ500Doc.h"

CWarningDlg::CWarningDlg(IEditorHost& host)
    : CTemplateDialog(g_WarningTemplate, host.DialogParent()), m_host(host) {}

void CWarningDlg::SwitchModemOff() {
    m_host.GetDocument().m_bModem = 0;
    if (CMyPage3* page = m_host.Sheet() ? m_host.Sheet()->CreatedPage3() : nullptr)
        page->ShowModemDisabled();
}

void CWarningDlg::OnOK() {
    CWQ500Doc& doc = m_host.GetDocument();
    CEditingState& editing = m_host.Editing();
    CMyPage1* channels = m_host.Sheet() ? &m_host.Sheet()->Page1() : nullptr;
    if (editing.m_bScanRequest) {
        SwitchModemOff();
        const int current = editing.m_nCurChannel;
        if (current >= 1 && current <= CWQ500Doc::kChannels) {
            doc.m_Channel[current - 1].m_bScan = 1;
            if (channels)
                channels->SetCellText(current, CMyPage1::ColScan, "S");
        }
    }
    if (editing.m_bModemRequest) {
        for (int channel = 1; channel <= CWQ500Doc::kChannels; ++channel) {
            CChannel& ch = doc.m_Channel[channel - 1];
            ch.m_bScan = 0;
            if (channels && ch.m_dRxFreq != 0.0)
                channels->SetCellText(channel, CMyPage1::ColScan, "OFF");
        }
    }
    editing.m_bScanRequest = 0;
    editing.m_bModemRequest = 0;
    EndDialog(Accepted);
}

void CWarningDlg::OnCancel() {
    CEditingState& editing = m_host.Editing();
    if (editing.m_bScanRequest)
        editing.m_bRequestRefused = 1;
    if (editing.m_bModemRequest)
        SwitchModemOff();
    editing.m_bScanRequest = 0;
    editing.m_bModemRequest = 0;
    EndDialog(Rejected);
}
