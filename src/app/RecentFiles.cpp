// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
constexpr const char* kGroup = "Recent File List";

QString Key(int index) {
    return QString("File%1").arg(index + 1);
}

void Store(const QStringList& files) {
    QSettings settings;
    settings.beginGroup(kGroup);
    for (int i = 0; i < RecentFiles::kEntries; ++i) {
        if (i < files.size())
            settings.setValue(Key(i), files[i]);
        else
            settings.remove(Key(i));
    }
}
} // namespace

namespace RecentFiles {
QStringList List() {
    QSettings settings;
    settings.beginGroup(kGroup);
    QStringList files;
    for (int i = 0; i < kEntries; ++i) {
        const QString file = settings.value(Key(i)).toString();
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

void Add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList files = List();
    files.removeAll(full);
    files.prepend(full);
    Store(files.mid(0, kEntries));
}

void Remove(const QString& path) {
    QStringList files = List();
    files.removeAll(path);
    Store(files);
}
} // namespace RecentFiles
