// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a Qt translation file (.ts): for each context and English
// text, the translation and its type ("unfinished", "obsolete", "vanished",
// or empty for a finished one). Read by the update tool and the test that
// checks the files.
#pragma once

#include <QString>
#include <map>
#include <utility>

struct TsEntry {
    QString translation;
    QString type;
};
using TsKey = std::pair<QString, QString>; // context, English text

// The file's entries; error gets the reason when the file cannot be read
// whole (a file that does not exist gives no entries and no error).
std::map<TsKey, TsEntry> ReadTsFile(const QString& path, QString& error);
