#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

const char* const kDatFilter = "Data Files (*.dat)";

namespace {
QQueue<QString> g_nextAnswers;
bool g_bUnattended = false;
int g_nAsked = 0;

// The seam's answer when there is one; false when a real dialog must ask.
bool SeamAnswer(QString& path) {
    ++g_nAsked;
    if (!g_nextAnswers.isEmpty()) {
        path = g_nextAnswers.dequeue();
        return true;
    }
    if (g_bUnattended) {
        path.clear();
        return true;
    }
    return false;
}

QString RunDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "open" : "save");
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(kDatFilter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix("dat");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}
} // namespace

QString WithDatExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    if (path.endsWith('.'))
        return path + "dat";
    return path + ".dat";
}

QString AskOpenFileName(QWidget* parent) {
    QString path;
    if (!SeamAnswer(path))
        path = RunDialog(parent, QFileDialog::AcceptOpen);
    if (!path.isEmpty() && !QFileInfo::exists(path) && QFileInfo::exists(WithDatExtension(path)))
        path = WithDatExtension(path);
    return path;
}

QString AskSaveFileName(QWidget* parent) {
    QString path;
    if (!SeamAnswer(path))
        path = RunDialog(parent, QFileDialog::AcceptSave);
    return WithDatExtension(path);
}

namespace FileDialogSeam {
void SetNextAnswer(const QString& path) {
    g_nextAnswers.enqueue(path);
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
} // namespace FileDialogSeam
