// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CModemCondDlg.h"

#include "Templates.h"
#include "editors/CMyPage3.h"
#include "editors/CMySheet.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "model/Messages.h"

#include <QRadioButton>

CModemCondDlg::CModemCondDlg(IEditorHost& host)
    : CTemplateDialog(g_ModemCondTemplate, host.DialogParent()), m_host(host) {
    connect(Control<QRadioButton>(ModemCondDlgId::NoModem), &QRadioButton::clicked, this,
            [this] { Choose(kNoModem); });
    connect(Control<QRadioButton>(ModemCondDlgId::Modem), &QRadioButton::clicked, this,
            [this] { Choose(kModem); });
}

void CModemCondDlg::Choose(int condition) {
    m_nCondition = condition;
    m_host.Editing().m_nModemCondition = condition;
}

void CModemCondDlg::OnOK() {
    const int condition = m_host.Editing().m_nModemCondition;
    if (condition != kNoModem && condition != kModem) {
        ShowMessage("Select Modem condition!");
        return;
    }
    if (CMyPage3* page = m_host.Sheet() ? m_host.Sheet()->CreatedPage3() : nullptr) {
        page->ApplyNoModem();
        page->SettleUnsetDelays();
        page->Refresh();
    }
    EndDialog(Accepted);
}
