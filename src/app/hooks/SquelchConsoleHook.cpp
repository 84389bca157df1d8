// Hook of the squelch and calibration console: replaced by the console's own call.
#include "app/DialogHooks.h"

void RunSquelchConsole(CWQ500View& /*view*/) {}
