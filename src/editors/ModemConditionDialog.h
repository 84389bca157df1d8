// SPDX-License-Identifier: GPL-3.0-or-later
// SELECT MODEM CONDITION (template 147): whether the radio has a data modem.
// The choice goes straight into the editing state's m_modemCondition; OK lays
// the modem page out for it.
#pragma once

#include "editors/EditingState.h"
#include "ui/TemplateDialog.h"

class IEditorHost;

class ModemConditionDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit ModemConditionDialog(IEditorHost& host);

    // The radio clicked in this dialog; NotChosen until one is.
    ModemCondition Chosen() const { return m_chosen; }
    void OnOK() override;

private:
    void Choose(ModemCondition condition);
    IEditorHost& m_host;
    ModemCondition m_chosen = ModemCondition::NotChosen;
};
