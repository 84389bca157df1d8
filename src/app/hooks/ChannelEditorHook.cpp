// Hook of the channel editor: replaced by the editor's own call.
#include "app/DialogHooks.h"

void RunChannelEditor(CWQ500View& /*view*/) {}
