// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ModemConditionDialog.h"

#include "Templates.h"
#include "editors/EditingState.h"
#include "editors/EditorHost.h"
#include "editors/ModemPage.h"
#include "editors/OptionSheet.h"
#include "model/Messages.h"

#include <QRadioButton>

// Writes the clicked radio's condition into the shared editing state at once; nothing here puts
// the earlier one back. OK tests that state and not m_chosen, so a condition chosen before the
// dialog opened is accepted without a new click.
ModemConditionDialog::ModemConditionDialog(IEditorHost& host)
    : TemplateDialog(g_modemCondTemplate, host.DialogParent()), m_host(host) {
    connect(Control<QRadioButton>(ModemCondDlgId::NoModem), &QRadioButton::clicked, this,
            [this] { Choose(ModemCondition::NoModem); });
    connect(Control<QRadioButton>(ModemCondDlgId::Modem), &QRadioButton::clicked, this,
            [this] { Choose(ModemCondition::Modem); });
}

void ModemConditionDialog::Choose(ModemCondition condition) {
    m_chosen = condition;
    m_host.Editing().m_modemCondition = condition;
}

void ModemConditionDialog::OnOK() {
    const ModemCondition condition = m_host.Editing().m_modemCondition;
    if (condition != ModemCondition::NoModem && condition != ModemCondition::Modem) {
        ShowMessage("Select Modem condition!");
        return;
    }
    // Everything is disabled first, then Refresh enables what the condition allows. Refresh only
    // reads the document, so zero delays are settled before it.
    if (ModemPage* page = m_host.Sheet() ? m_host.Sheet()->ShownModemTab() : nullptr) {
        page->ApplyNoModem();
        page->SettleUnsetDelays();
        page->Refresh();
    }
    EndDialog(Accepted);
}
