#include "ui/PrintDialogSeam.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

namespace {
// An empty path stands for Cancel.
QQueue<QString> g_nextAnswers;
bool g_bUnattended = false;
int g_nAsked = 0;
} // namespace

bool ExecPrintDialog(QPrintDialog& dialog) {
    ++g_nAsked;
    if (!g_nextAnswers.isEmpty()) {
        const QString path = g_nextAnswers.dequeue();
        if (path.isEmpty())
            return false;
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        return true;
    }
    if (g_bUnattended)
        return false;
    return dialog.exec() == QDialog::Accepted;
}

namespace PrintDialogSeam {
void SetNextAnswerPdf(const QString& path) {
    g_nextAnswers.enqueue(path);
}
void SetNextAnswerCancel() {
    g_nextAnswers.enqueue(QString());
}
void SetUnattended(bool on) {
    g_bUnattended = on;
}
int AskedCount() {
    return g_nAsked;
}
void Reset() {
    g_nextAnswers.clear();
    g_nAsked = 0;
}
} // namespace PrintDialogSeam
