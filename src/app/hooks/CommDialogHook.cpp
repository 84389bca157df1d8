// Hook of the communication dialog: replaced by the dialog's own call.
#include "app/DialogHooks.h"

bool RunCommDialog(CWQ500View& /*view*/) {
    return false;
}
