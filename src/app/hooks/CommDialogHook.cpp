// SPDX-License-Identifier: GPL-3.0-or-later
// Hook of the communication dialog: W/R and Read/Write open it modally.
#include "app/CCommDlg.h"
#include "app/DialogHooks.h"

bool RunCommDialog(CWQ500View& view) {
    CCommDlg dialog(view);
    return dialog.DoModal() == QDialog::Accepted;
}
