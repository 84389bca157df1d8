// Hook of the modem page: replaced by `return new CMyPage3(...)`.
#include "app/DialogHooks.h"

CModemPageBase* CreateMyPage3(CWQ500View& /*view*/, const QFont& /*sheetFont*/,
                              QWidget* /*parent*/) {
    return nullptr;
}
