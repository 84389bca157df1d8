// SPDX-License-Identifier: GPL-3.0-or-later
// Hook of the modem page.
#include "app/DialogHooks.h"
#include "editors/CMyPage3.h"

CModemPageBase* CreateMyPage3(CWQ500View& view, const QFont& sheetFont, QWidget* parent) {
    return new CMyPage3(view, sheetFont, parent);
}
