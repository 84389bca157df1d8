// SPDX-License-Identifier: GPL-3.0-or-later
// Hook of the system and GPS page.
#include "app/DialogHooks.h"
#include "editors/CMyPage2.h"

CSheetPage* CreateMyPage2(CWQ500View& view, const QFont& sheetFont, QWidget* parent) {
    return new CMyPage2(view, sheetFont, parent);
}
