// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace {
// Looks up the window's texts through Qt's installed translators and notes every pair of context
// and text it asks for. Messages take a longer way: the pattern table is searched for the same
// text, then for a pattern that matches, and the changing parts are put back into the translated
// pattern. Choosing a language and installing it are separate steps, and InstallLanguage alone
// changes the two translators held here. The table has to be set before messages are translated,
// or each one is looked up as it stands.
const std::vector<const char*>* g_messagePatterns = nullptr;
std::unique_ptr<QTranslator> g_own;
std::unique_ptr<QTranslator> g_qt;

// Held by Record and Reset, which change the set and the list together.
std::mutex g_lookupsMutex;
std::set<std::pair<QByteArray, QString>> g_lookupSet;
std::vector<std::pair<QByteArray, QString>> g_lookups;

void Record(const QByteArray& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(g_lookupsMutex);
    // insert reports true only for a new pair, so the list keeps the order of first use and has no
    // duplicates.
    if (g_lookupSet.insert({context, text}).second)
        g_lookups.emplace_back(context, text);
}

// "Fail to open PORT%1" as an anchored expression whose groups are the
// placeholders (%1 ... %9, or %d for a number), named in order.
QRegularExpression PatternExpression(const QString& pattern, QStringList& placeholders) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9d]"));
    QString expression = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The fixed text between placeholders is escaped, so a dot or bracket in a message matches
        // only itself.
        expression += QRegularExpression::escape(pattern.mid(at, match.capturedStart() - at));
        placeholders << match.captured();
        // A part needs at least one character and takes as few as it can; the closing $ still
        // makes a last part reach the end, so PORT%1 takes "12" whole from "PORT12".
        expression += placeholders.back() == QLatin1String("%d") ? QStringLiteral("(-?\\d+)")
                                                                 : QStringLiteral("(.+?)");
        at = match.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(at)) + QStringLiteral("$");
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The language part of a locale or LANGUAGE entry ("de" of "de_DE.UTF-8").
QString LanguagePart(const QString& entry) {
    static const QRegularExpression separators(QStringLiteral("[_.@-]"));
    return entry.section(separators, 0, 0).toLower();
}

bool IsCLocale(const QString& locale) {
    // No locale at all counts as C, and so does "C.UTF-8".
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}
} // namespace

QByteArray TemplateContext(int templateId) {
    return "Template" + QByteArray::number(templateId);
}

QByteArray ContextOf(const QWidget& host) {
    bool isNumber = false;
    // A host named "150" gives "Template150", while one named "Menu" keeps its name as the
    // context.
    const int id = host.objectName().toInt(&isNumber);
    return isNumber ? TemplateContext(id) : host.objectName().toUtf8();
}

bool NeedsTranslation(const char* text) {
    // A null text ends the loop at once, and only ASCII letters count: "12.5" needs no
    // translation, "5 W" does.
    for (const char* c = text; c && *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z'))
            return true;
    return false;
}

QString Translated(const QByteArray& context, const char* text) {
    if (!NeedsTranslation(text))
        return QString::fromUtf8(text ? text : "");
    // Noted before the lookup, so a text is listed even when no translator knows it.
    Record(context, QString::fromUtf8(text));
    return QCoreApplication::translate(context.constData(), text);
}

QString TemplateCaption(const DialogTemplate& tpl) {
    return Translated(TemplateContext(tpl.id), tpl.caption);
}

QString Translated(const char* context, const char* text) {
    return Translated(QByteArray(context), text);
}

namespace {
const QByteArray kMessageContext("Message");

// The translation of a message that is a fixed text of the table.
std::optional<QString> FixedTranslation(const QString& english) {
    if (g_messagePatterns)
        for (const char* pattern : *g_messagePatterns)
            if (english == QString::fromUtf8(pattern))
                return Translated(kMessageContext, pattern);
    return std::nullopt;
}

// The translation by the first pattern the message matches, its parts kept.
std::optional<QString> PatternTranslation(const QString& english) {
    if (!g_messagePatterns)
        return std::nullopt;
    for (const char* pattern : *g_messagePatterns) {
        QStringList placeholders;
        // The table's order decides when several patterns match, so a narrow pattern has to stand
        // before a wide one.
        const QRegularExpressionMatch match =
            PatternExpression(QString::fromUtf8(pattern), placeholders).match(english);
        // Patterns without placeholders are plain texts, which FixedTranslation compares.
        if (placeholders.isEmpty() || !match.hasMatch())
            continue;
        QString translated = Translated(kMessageContext, pattern);
        // Group 0 is the whole match, so placeholder i belongs to group i + 1. Parts are found by
        // name in the translation, which may therefore put %2 before %1.
        for (int i = 0; i < placeholders.size(); ++i)
            translated.replace(placeholders[i], match.captured(i + 1));
        return translated;
    }
    return std::nullopt;
}
} // namespace

QString TranslatedMessage(const std::string& text) {
    const QString english = QString::fromStdString(text);
    // The whole text is tried before it is split, so a fixed message of the table may itself
    // contain line breaks.
    if (const std::optional<QString> fixed = FixedTranslation(english))
        return *fixed;
    // A heading and its reasons, one a line: each line is a message of its
    // own, so a pattern never takes a line break into a part.
    if (const size_t lineBreak = text.find('\n'); lineBreak != std::string::npos)
        return TranslatedMessage(text.substr(0, lineBreak)) + QLatin1Char('\n') +
               TranslatedMessage(text.substr(lineBreak + 1));
    if (const std::optional<QString> matched = PatternTranslation(english))
        return *matched;
    // A message the table does not know is still looked up and noted, unlike an unknown line in
    // TranslatedDetail.
    return Translated(kMessageContext, text.c_str());
}

QString TranslatedDetail(const std::string& detail) {
    QStringList lines = QString::fromStdString(detail).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        std::optional<QString> known = FixedTranslation(line);
        if (!known)
            known = PatternTranslation(line);
        line = known.value_or(line);
    }
    return lines.join(QLatin1Char('\n'));
}

void SetMessagePatterns(const std::vector<const char*>* patterns) {
    // Only the pointer is kept, so the table must outlive every later translation; nullptr
    // switches the matching off.
    g_messagePatterns = patterns;
}

const std::vector<QString>& Languages() {
    static const std::vector<QString> languages{QStringLiteral("en"), QStringLiteral("de"),
                                                QStringLiteral("fr")};
    return languages;
}

QString ChooseLanguage(const QString& option, const char* languageEnv, const char* localeEnv) {
    QStringList wishes;
    if (!option.isEmpty()) {
        wishes << option;
    } else {
        const QString locale = QString::fromUtf8(localeEnv ? localeEnv : "");
        // Tested before LANGUAGE is looked at, so LANGUAGE=de under LANG=C still gives English.
        if (IsCLocale(locale))
            return QStringLiteral("en");
        // LANGUAGE's entries go first, in their order, and the locale last: "it:fr" with
        // de_DE.UTF-8 passes over "it" and gives "fr".
        wishes << QString::fromUtf8(languageEnv ? languageEnv : "").split(':', Qt::SkipEmptyParts)
               << locale;
    }
    for (const QString& wish : wishes) {
        const QString language = LanguagePart(wish);
        for (const QString& known : Languages())
            if (language == known)
                return known;
    }
    return QStringLiteral("en");
}

const char* MessagesLocaleEnv() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return nullptr;
}

bool InstallLanguage(const QString& language) {
    // Both old translators go before anything is loaded, so a failed load leaves English and not
    // the previous language.
    for (std::unique_ptr<QTranslator>* translator : {&g_own, &g_qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    if (language == QLatin1String("en"))
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/translations/tpq482e_") + language + QStringLiteral(".qm")))
        return false;
    // The application does not take ownership of a translator, so the global keeps it alive while
    // it is installed.
    g_own = std::move(own);
    QCoreApplication::installTranslator(g_own.get());
    // Qt's own texts (the standard buttons, the file and print dialogs), where
    // the system has them.
    auto qt = std::make_unique<QTranslator>();
    // Qt's own file may be missing without making the call fail; only the program's file decides
    // the result.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = std::move(qt);
        QCoreApplication::installTranslator(g_qt.get());
    }
    return true;
}

namespace TranslationSeam {
const std::vector<std::pair<QByteArray, QString>>& Lookups() {
    return g_lookups;
}
void Reset() {
    const std::lock_guard<std::mutex> lock(g_lookupsMutex);
    // The set is emptied with the list, or a text seen earlier would not be listed again.
    g_lookupSet.clear();
    g_lookups.clear();
}
} // namespace TranslationSeam
