// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet commands: show (the sheet's texts on the terminal) and
// print (the sheet as a PDF file).
#include "CliCommon.h"

#include "model/CWQ500Doc.h"
#include "print/DataSheet.h"
#include "print/SheetText.h"

#include <cstdio>
#include <cstdlib>

#ifdef TPQ_HAVE_PDF
#include "print/qt/DataSheetPdf.h"

#include <QGuiApplication>
#endif

int CmdShow(const CliArgs& args) {
    ParsedArgs parsed;
    CWQ500Doc doc;
    if (const int status = ParseAndLoadConfig(args, {1, {}}, parsed, doc); status != kExitOk)
        return status;
    for (const std::string& line : DataSheetLines(LayoutDataSheet(doc)))
        std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}

#ifdef TPQ_HAVE_PDF
int CmdPrint(const CliArgs& args) {
    ParsedArgs parsed;
    CWQ500Doc doc;
    if (const int status = ParseAndLoadConfig(args, {1, {{"-o", true, true}}}, parsed, doc);
        status != kExitOk)
        return status;
    // Fonts need a GUI application; without a display it runs off-screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "tpq482e-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    std::string reason;
    if (!WriteDataSheetPdf(parsed.Value("-o"), doc, &reason)) {
        ShowMessage("Cannot Save File!", MsgButtons::Ok, reason);
        return kExitFailure;
    }
    return kExitOk;
}
#endif
