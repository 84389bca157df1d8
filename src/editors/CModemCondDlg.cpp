// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/CModemCondDlg.h"

#include "Templates.h"
#include "app/CWQ500View.h"
#include "app/DialogPreview.h"
#include "editors/CMySheet.h"
#include "model/Messages.h"
#include "ui/CSheetPage.h"

#include <QRadioButton>

namespace {
// A file-level object, constructed during static initialisation, which ties template 147 to a
// factory for this dialog.
const DialogPreview kPreview(147, [](CWQ500View& view) { return new CModemCondDlg(view); });
}

CModemCondDlg::CModemCondDlg(CWQ500View& view)
    : CTemplateDialog(g_Template147, &view), m_view(view) {
    connect(Control<QRadioButton>(ModemCondDlgId::NoModem), &QRadioButton::clicked, this,
            [this] { Choose(kNoModem); });
    connect(Control<QRadioButton>(ModemCondDlgId::Modem), &QRadioButton::clicked, this,
            [this] { Choose(kModem); });
}

// The choice reaches the document at the click, not at OK, and OnOK reads it back from there.
void CModemCondDlg::Choose(int condition) {
    m_nCondition = condition;
    m_view.GetDocument().m_nModemCondition = condition;
}

void CModemCondDlg::OnOK() {
    const int condition = m_view.GetDocument().m_nModemCondition;
    // A condition already valid in the document passes without a new click. Otherwise the early
    // return keeps the dialog open after the message.
    if (condition != kNoModem && condition != kModem) {
        ShowMessage("Select Modem condition!");
        return;
    }
    // The modem page may not exist yet, or there may be no sheet. Then the document alone carries
    // the choice.
    if (CModemPageBase* page = m_view.Sheet() ? m_view.Sheet()->CreatedPage3() : nullptr) {
        page->ApplyNoModem();
        page->Refresh();
    }
    EndDialog(Accepted);
}
