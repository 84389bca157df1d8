// SPDX-License-Identifier: GPL-3.0-or-later
// WARNING (template 134): settles a switched-on modem against scanning
// channels. The opener sets the editing state's m_scanRequest (scan wanted
// for m_currentChannel) or m_modemRequest (modem wanted); the answer is carried
// out here, a refused scan request reported in m_requestRefused.
#pragma once

#include "ui/TemplateDialog.h"

class IEditorHost;

class WarningDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit WarningDialog(IEditorHost& host);
    void OnOK() override;     // YES
    void OnCancel() override; // NO, also Escape and the close box

private:
    void SwitchModemOff();
    IEditorHost& m_host;
};
