// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrintDialogSeam.h"

#include "ui/SeamAnswers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
// A PDF file to print into; empty is Cancel.
SeamAnswers<QString> g_answers;
} // namespace

bool ExecPrintDialog(QPrintDialog& dialog) {
    QString path;
    // Take returns false only when no answer is queued and unattended mode is off; then the real
    // dialog asks.
    if (!g_answers.Take(path, QString()))
        return dialog.exec() == QDialog::Accepted;
    if (path.isEmpty())
        return false;
    // The caller prints through the dialog's own printer, so setting it up here redirects the
    // output without showing the dialog.
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(path);
    return true;
}

namespace PrintDialogSeam {
// An empty path counts as Cancel.
void SetNextAnswerPdf(const QString& path) {
    g_answers.SetNext(path);
}
void SetNextAnswerCancel() {
    g_answers.SetNext(QString());
}
void SetUnattended(bool on) {
    g_answers.SetUnattended(on);
}
int AskedCount() {
    return g_answers.AskedCount();
}
void Reset() {
    g_answers.Reset();
}
} // namespace PrintDialogSeam
