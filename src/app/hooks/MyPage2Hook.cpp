// Hook of the system and GPS page: replaced by `return new CMyPage2(...)`.
#include "app/DialogHooks.h"

CSheetPage* CreateMyPage2(CWQ500View& /*view*/, const QFont& /*sheetFont*/, QWidget* /*parent*/) {
    return nullptr;
}
