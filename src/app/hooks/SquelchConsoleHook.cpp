// SPDX-License-Identifier: GPL-3.0-or-later
// Hook of the squelch and calibration console: toolbar 32771 opens it modally.
#include "app/CSquelchDlg.h"
#include "app/DialogHooks.h"

void RunSquelchConsole(CWQ500View& view) {
    CSquelchDlg console(view);
    console.DoModal();
}
