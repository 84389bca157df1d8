// SPDX-License-Identifier: GPL-3.0-or-later
// Hook of the channel editor: the page's double-click opens it.
#include "app/DialogHooks.h"

#include "editors/CChannelDlg.h"

void RunChannelEditor(CWQ500View& view) {
    CChannelDlg dlg(view);
    dlg.DoModal();
}
