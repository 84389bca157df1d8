// SPDX-License-Identifier: GPL-3.0-or-later
// The standard print dialog behind a seam: tests set the next answer (print
// into a PDF file, or Cancel); in unattended mode a dialog without a set
// answer is cancelled.
#pragma once

#include <QString>

class QPrintDialog;

// True when the user chose to print; the dialog's printer is then set up.
bool ExecPrintDialog(QPrintDialog& dialog);

namespace PrintDialogSeam {
void SetNextAnswerPdf(const QString& path); // one use: print into this PDF file
void SetNextAnswerCancel();                 // one use
void SetUnattended(bool on);
int AskedCount();
void Reset();
} // namespace PrintDialogSeam
