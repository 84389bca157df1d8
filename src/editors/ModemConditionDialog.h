// SPDX-License-Identifier: GPL-3.0-or-later
// SELECT MODEM CONDITION (template 147): whether the radio has a data modem.
// The choice goes straight into the editing state's m_modemCondition; OK lays
// the modem page out for it.
#pragma once

#include "ui/TemplateDialog.h"

class IEditorHost;

class ModemConditionDialog : public TemplateDialog {
    Q_OBJECT
public:
    static constexpr int kNoModem = 1;
    static constexpr int kModem = 2;

    explicit ModemConditionDialog(IEditorHost& host);

    int m_condition = -1; // the radio chosen here; -1 = none yet
    void OnOK() override;

private:
    void Choose(int condition);
    IEditorHost& m_host;
};
