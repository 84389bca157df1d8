// SPDX-License-Identifier: GPL-3.0-or-later
// The programmer's window.
#include "app/Application.h"
#include "app/InfoOptions.h"
#include "link/TraceLog.h"
#include "model/AtomicFile.h"

int main(int argc, char** argv) {
    if (int status = 0; AnswerInfoOptions(argc, argv, status))
        return status;
    if (!TakeTraceOption(argc, argv))
        return 2;
    KeepFileSizeLimitAnError(); // for every file written, the program's own or a library's
    Application app(argc, argv);
    return app.Run();
}
