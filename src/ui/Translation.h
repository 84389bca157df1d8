// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the user's language. Every text of the window is
// looked up here, under a context per window ("Template150", "Menu",
// "Message", ...), so the translation files can be made from the same tables
// the window is built from (docs/TRANSLATIONS.md). Without a translation
// installed, every lookup gives the English text unchanged.
#pragma once

#include "ui/DialogTemplate.h"

#include <QString>
#include <string>
#include <utility>
#include <vector>

// The context of a dialog, form or page built from template id.
QByteArray TemplateContext(int templateId);
// The context of the window host belongs to: its template's, or its own
// objectName's when it is no template.
QByteArray ContextOf(const class QWidget& host);

// Whether a text has words to translate (numbers and signs stay as they are).
bool NeedsTranslation(const char* text);

// A template's caption (a window's title, a page's tab) in the chosen language.
QString TemplateCaption(const DialogTemplate& tpl);

// text in the chosen language.
QString Translated(const char* context, const char* text);
QString Translated(const QByteArray& context, const char* text);

// A message of the sink in the chosen language. A message that is not a
// fixed text is matched against the patterns (SetMessagePatterns), where %1,
// %2 ... stand for the parts that change ("Fail to open PORT%1").
QString TranslatedMessage(const std::string& text);
// The detail of a message box: each line that is a message of the tables
// (a fixed text or a pattern's) in the chosen language, every other line
// (a file's line, the system's reason) as it is.
QString TranslatedDetail(const std::string& detail);
void SetMessagePatterns(const std::vector<const char*>* patterns);

// The language the window speaks: "en", "de" or "fr". option is --language's
// value (empty when not given); otherwise LANGUAGE and the locale decide as
// for every other program (LANGUAGE counts only when the locale is not C).
QString ChooseLanguage(const QString& option, const char* languageEnv, const char* localeEnv);
// The locale variable in effect: LC_ALL, LC_MESSAGES, then LANG.
const char* MessagesLocaleEnv();
// The languages the window can speak.
const std::vector<QString>& Languages();

// Installs the translations of language ("en" removes them): the program's
// own and Qt's for the standard buttons and dialogs. Returns false when a
// translation could not be loaded (the window then stays English).
bool InstallLanguage(const QString& language);

namespace TranslationSeam {
// Every (context, text) looked up since the last Reset, for the test that
// finds a text of the window missing from the translation files.
const std::vector<std::pair<QByteArray, QString>>& Lookups();
void Reset();
} // namespace TranslationSeam
