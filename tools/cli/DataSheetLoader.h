// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF data sheet through the data-sheet module, loaded when print asks
// for it: the module links QtGui, the tool does not.
#pragma once

#include "model/Document.h"

#include "model/CoreResult.h"

#include <string>

// Loads the module from its place beside the program's folder (the same
// path in the build tree and installed) and makes both pages as one PDF.
// A failure carries its reason (the loader's when the module cannot be
// loaded).
CoreValue<std::string> DataSheetPdfFromModule(const Document& doc);
