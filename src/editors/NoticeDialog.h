// SPDX-License-Identifier: GPL-3.0-or-later
// NOTICE (template 136): keep the out-of-band frequencies that the channel
// editor computed (YES) or empty the channel (NO).
#pragma once

#include "ui/TemplateDialog.h"

class IEditorHost;
struct ChannelSettings;

class NoticeDialog : public TemplateDialog {
    Q_OBJECT
public:
    explicit NoticeDialog(IEditorHost& host);
    void OnOK() override;     // YES
    void OnCancel() override; // NO, also Escape and the close box

private:
    ChannelSettings* CurrentChannel();
    IEditorHost& m_host;
};
