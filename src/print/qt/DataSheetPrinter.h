// SPDX-License-Identifier: GPL-3.0-or-later
// File>Print: the standard print dialog, then the data sheet on the chosen
// printer as one job named "TPQ482E DATA SHEET". On Linux the dialog also
// offers printing to a PDF file.
#pragma once

#include "model/CoreResult.h"
#include "model/Document.h"

#include <functional>

class QPrintDialog;
class QPrinter;
class QWidget;

// Shows the print dialog through runDialog (true when the user chose to print;
// the window passes its dialog seam) and prints both pages on the printer
// chosen there. Cancelling prints nothing and is no failure. Printing to a
// PDF file saves it like every file of the program (atomically, through a
// symbolic link to the file it names); a file that cannot be saved is
// "Cannot Save File!" with the reason, a job the printer refuses "Cannot
// Print!", for the caller to show.
CoreResult PrintDataSheet(QWidget* parent, const Document& doc,
                          const std::function<bool(QPrintDialog&)>& runDialog);

// The dialog as File>Print shows it: no selection, no page range, the copy
// count left to the printer driver.
void ConfigureDataSheetDialog(QPrintDialog& dialog);

// The job itself, on a printer already chosen (or set up by a test). Copies
// are the driver's business: the job holds the two pages once.
bool PrintDataSheetTo(QPrinter& printer, const Document& doc);
