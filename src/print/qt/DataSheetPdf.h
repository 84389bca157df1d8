// SPDX-License-Identifier: GPL-3.0-or-later
// The data sheet as a PDF file, without a printer: for the command-line tool
// and for anyone who wants the sheet as a file.
#pragma once

#include "model/CoreResult.h"
#include "model/Document.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

#include <string>

// Paper for a PDF sheet: the default printer's paper when there is a printer,
// else the paper of the system's locale.
QPageSize DataSheetPageSize();

// Letter in the United States and Canada, A4 elsewhere.
QPageSize PageSizeForTerritory(QLocale::Territory territory);

// Both pages as one PDF in memory, on DataSheetPageSize() with a quarter-inch
// margin; a failure carries its reason. Needs a QGuiApplication (fonts).
CoreValue<std::string> DataSheetPdfBytes(const Document& doc);

// Writes both pages on the given paper and margins (those the print dialog
// chose) to path as one PDF, atomically: a failure leaves an existing file
// as it was; a failure carries its reason.
CoreResult WriteDataSheetPdf(const std::string& path, const Document& doc,
                             const QPageLayout& layout);
