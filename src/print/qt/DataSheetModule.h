// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet as a PDF in a module of its own (tpq482e-datasheet.so),
// which the command-line tool loads only for print: every other command
// then starts without loading QtGui. This header holds no Qt; the module
// defines the entry, the tool looks it up by name.
#pragma once

#include "model/Document.h"

#include <string>

// The entry's name in the module.
constexpr const char kDataSheetPdfEntry[] = "TpqDataSheetPdf";

// Both pages as one PDF in memory, as DataSheetPdfBytes makes them, with the
// application object that fonts need (off-screen without a display). On
// failure returns false and sets reason.
using DataSheetPdfFunction = bool (*)(const Document& doc, std::string& pdf, std::string& reason);
