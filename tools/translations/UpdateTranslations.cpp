// SPDX-License-Identifier: GPL-3.0-or-later
// Brings translation files up to the window's texts (res/WindowTexts.h):
//   tpq482e-update-translations res/translations/tpq482e_de.ts ...
// Each text of the window gets an entry; an entry whose text the window no
// longer has is dropped; a new one is left unfinished for the translator.
// Translations already made are kept. The translation test fails on any
// unfinished entry, so a new text cannot ship untranslated.
#include "TsFile.h"
#include "WindowTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>

namespace {
bool WriteTranslations(const QString& path, const std::map<TsKey, TsEntry>& old) {
    const QString language = QFileInfo(path).completeBaseName().section('_', -1);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    QString context;
    int added = 0;
    for (const TranslatableText& text : TranslatableTexts()) {
        const QString name = QString::fromStdString(text.context);
        if (name != context) {
            if (!context.isEmpty())
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), name);
            context = name;
        }
        const QString source = QString::fromStdString(text.text);
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), source);
        xml.writeStartElement(QStringLiteral("translation"));
        const auto found = old.find({name, source});
        if (found == old.end() || found->second.translation.isEmpty()) {
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            ++added;
        } else {
            xml.writeCharacters(found->second.translation);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!context.isEmpty())
        xml.writeEndElement();
    xml.writeEndDocument();
    std::printf("%s: %d text(s) to translate\n", qPrintable(path), added);
    return file.commit();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList paths = QCoreApplication::arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: tpq482e-update-translations FILE.ts...\n");
        return 2;
    }
    for (const QString& path : paths) {
        QString error;
        const std::map<TsKey, TsEntry> old = ReadTsFile(path, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "tpq482e-update-translations: %s: %s\n", qPrintable(path),
                         qPrintable(error));
            return 1;
        }
        if (!WriteTranslations(path, old)) {
            std::fprintf(stderr, "tpq482e-update-translations: cannot write %s\n",
                         qPrintable(path));
            return 1;
        }
    }
    return 0;
}
