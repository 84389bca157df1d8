// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CWarningDlg.h"

#include "Templates.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "editors/CMyPage1.h"
#include "editors/CMySheet.h"
#include "ui/CSheetPage.h"

namespace {
const DialogPreview kPreview(134, [](CWQ500View& view) { return new CWarningDlg(view); });
}

CWarningDlg::CWarningDlg(CWQ500View& view) : CTemplateDialog(g_Template134, &view), m_view(view) {}

void CWarningDlg::SwitchModemOff() {
    m_view.GetDocument().m_bModem = 0;
    if (CModemPageBase* page = m_view.Sheet() ? m_view.Sheet()->CreatedPage3() : nullptr)
        page->ShowModemDisabled();
}

void CWarningDlg::OnOK() {
    CWQ500Doc& doc = m_view.GetDocument();
    CMyPage1* channels = m_view.Sheet() ? &m_view.Sheet()->Page1() : nullptr;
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
            if (channels && ch.m_dRxFreq != 0.0)
                channels->SetCellText(channel, CMyPage1::ColScan, "OFF");
        }
    }
    doc.m_bScanRequest = 0;
    doc.m_bModemRequest = 0;
    EndDialog(Accepted);
}

void CWarningDlg::OnCancel() {
    CWQ500Doc& doc = m_view.GetDocument();
    if (doc.m_bScanRequest)
        doc.m_bRequestRefused = 1;
    if (doc.m_bModemRequest)
        SwitchModemOff();
    doc.m_bScanRequest = 0;
    doc.m_bModemRequest = 0;
    EndDialog(Rejected);
}
