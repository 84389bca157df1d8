// SPDX-License-Identifier: GPL-3.0-or-later
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

// On a parse error the entries read so far are still returned, so callers must check error before
// using them. If a context and text occur twice, the last one wins.
std::map<TsKey, TsEntry> ReadTsFile(const QString& path, QString& error) {
    std::map<TsKey, TsEntry> entries;
    QFile file(path);
    if (!file.exists())
        return entries;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    // Both carry over between elements: one name serves all messages after it, and a translation
    // is filed under the latest source.
    QString context;
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Taken before readElementText, which moves the reader on to the end tag, where the
            // attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entries[{context, source}] = {xml.readElementText(), type};
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return entries;
}
