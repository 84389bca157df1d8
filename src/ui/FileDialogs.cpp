// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDialogs.h"

#include "ui/SeamAnswers.h"

#include <QFileDialog>
#include <QFileInfo>

// Asks for the paths to open and save, running a Qt dialog only when g_answers supplies no answer.
// An empty path means Cancel and passes unchanged through the later steps. Extensions are
// completed after the answer is in, so one set by a test is treated like one from the dialog.
const char* const kDatFilter = "Data Files (*.dat)";

namespace {
// Empty is Cancel.
SeamAnswers<QString> g_answers;

constexpr const char kChannelListFilter[] = "Channel Lists (*.csv *.CSV);;All Files (*)";

QString RunDialog(QWidget* parent, QFileDialog::AcceptMode mode, const char* filter = kDatFilter,
                  const char* suffix = "dat") {
    QFileDialog dialog(parent);
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "open" : "save");
    dialog.setAcceptMode(mode);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}
} // namespace

// "radio" and "radio." both become "radio.dat", while "radio.cfg" is kept. An empty path must stay
// empty, or Cancel would turn into a file named ".dat".
QString WithDatExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    if (path.endsWith('.'))
        return path + "dat";
    return path + ".dat";
}

QString AskOpenFileName(QWidget* parent) {
    QString path;
    if (!g_answers.Take(path, QString()))
        path = RunDialog(parent, QFileDialog::AcceptOpen);
    // The name as given wins if it exists. If neither form exists it is returned unchanged, so
    // callers can receive a path to no file.
    if (!path.isEmpty() && !QFileInfo::exists(path) && QFileInfo::exists(WithDatExtension(path)))
        path = WithDatExtension(path);
    return path;
}

QString AskOpenChannelList(QWidget* parent) {
    QString path;
    if (!g_answers.Take(path, QString()))
        path = RunDialog(parent, QFileDialog::AcceptOpen, kChannelListFilter);
    return path;
}

QString AskSaveChannelList(QWidget* parent) {
    QString path;
    if (!g_answers.Take(path, QString()))
        path = RunDialog(parent, QFileDialog::AcceptSave, kChannelListFilter, "csv");
    // The default suffix acts only inside the dialog, so a bare name from g_answers gets its
    // extension here.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + ".csv";
}

QString AskSaveFileName(QWidget* parent) {
    QString path;
    if (!g_answers.Take(path, QString()))
        path = RunDialog(parent, QFileDialog::AcceptSave);
    return WithDatExtension(path);
}

namespace FileDialogSeam {
void SetNextAnswer(const QString& path) {
    g_answers.SetNext(path);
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
} // namespace FileDialogSeam
