// SPDX-License-Identifier: GPL-3.0-or-later
// WARNING (template 134): settles a switched-on modem against scanning
// channels. The opener sets the editing state's m_bScanRequest (scan wanted
// for m_nCurChannel) or m_bModemRequest (modem wanted); the answer is carried
// out here, a refused scan request reported in m_bRequestRefused.
#pragma once

#include "ui/CTemplateDialog.h"

class IEditorHost;

class CWarningDlg : public CTemplateDialog {
    Q_OBJECT
public:
    explicit CWarningDlg(IEditorHost& host);
    void OnOK() override;     // YES
    void OnCancel() override; // NO, also Escape and the close box

private:
    void SwitchModemOff();
    IEditorHost& m_host;
};
