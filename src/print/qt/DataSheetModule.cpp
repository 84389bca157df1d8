// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt/DataSheetModule.h"

#include "print/qt/DataSheetPdf.h"

#include <QGuiApplication>

#include <cstdlib>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool
TpqDataSheetPdf(const Document& doc, std::string& pdf, std::string& reason) {
    // Fonts need a GUI application; without a display it runs off-screen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "tpq482e-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // A plain signature across the module's boundary.
    const CoreValue<std::string> bytes = DataSheetPdfBytes(doc);
    pdf = bytes.Value();
    reason = bytes.Reason();
    return static_cast<bool>(bytes);
}

static_assert(std::is_same_v<decltype(&TpqDataSheetPdf), DataSheetPdfFunction>,
              "the tool calls the entry through DataSheetPdfFunction");
