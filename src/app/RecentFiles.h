// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's recent-file list: four full paths, newest first, kept in
// the window settings under "Recent File List" (File1 ... File4). Every
// Open and Save As puts its file first; a file that cannot be opened from
// the list is dropped.
#pragma once

#include <QString>
#include <QStringList>

namespace RecentFiles {
constexpr int kEntries = 4;

QStringList List();
// Puts path (made absolute) first, without a second entry for it.
void Add(const QString& path);
void Remove(const QString& path);
} // namespace RecentFiles
