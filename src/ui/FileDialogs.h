// SPDX-License-Identifier: GPL-3.0-or-later
// The standard open and save dialogs for configuration files, behind a seam:
// tests set the next answer (a path, or an empty one for Cancel); in
// unattended mode a dialog without a set answer is cancelled.
#pragma once

#include <QString>
#include <QWidget>

// The filter of both dialogs.
extern const char* const kDatFilter; // "Data Files (*.dat)"

// An existing file's full path, or empty on Cancel. A name typed without an
// extension that does not exist as typed is looked for with ".dat".
QString AskOpenFileName(QWidget* parent);
// The full path to save to, or empty on Cancel. A name typed without an
// extension gets ".dat"; an existing file is replaced without a question.
QString AskSaveFileName(QWidget* parent);

// An existing channel list's full path (CSV), or empty on Cancel.
QString AskOpenChannelList(QWidget* parent);
// The channel list's path to write, or empty on Cancel; a name without an
// extension gets ".csv", an existing file is replaced.
QString AskSaveChannelList(QWidget* parent);

// ".dat" appended when the file name has no extension at all.
QString WithDatExtension(const QString& path);

namespace FileDialogSeam {
void SetNextAnswer(const QString& path); // one use; several queue up
void SetUnattended(bool on);
int AskedCount(); // dialogs asked so far
void Reset();
} // namespace FileDialogSeam
