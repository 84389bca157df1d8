// SPDX-License-Identifier: GPL-3.0-or-later
// NOTICE (template 136): keep the out-of-band frequencies that the channel
// editor computed (YES) or empty the channel (NO).
#pragma once

#include "ui/CTemplateDialog.h"

class IEditorHost;
struct CChannel;

class CNoticeDlg : public CTemplateDialog {
    Q_OBJECT
public:
    explicit CNoticeDlg(IEditorHost& host);
    void OnOK() override;     // YES
    void OnCancel() override; // NO, also Escape and the close box

private:
    CChannel* CurrentChannel();
    IEditorHost& m_host;
};
