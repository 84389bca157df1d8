// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: --language LANG (en, de or fr), else the user's
// LANGUAGE and locale (ui/Translation.h). The data sheet, the files and the
// command-line tool stay English whatever is chosen.
#pragma once

#include <QString>
#include <QStringList>

// Takes --language LANG or --language=LANG out of arguments into language.
// False, with the reason on stderr, when LANG is missing or not a language
// of the window.
bool TakeLanguageOption(QStringList& arguments, QString& language);

// Installs the language the option names, or the user's when option is empty.
void StartLanguage(const QString& option);
