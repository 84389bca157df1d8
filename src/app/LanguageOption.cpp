// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageOption.h"

#include "ui/Translation.h"

#include <cstdio>
#include <cstdlib>

// Settles the window's language at start-up: one function cuts the choice out of the arguments,
// the other installs it. Without the option, language keeps its value.
bool TakeLanguageOption(QStringList& arguments, QString& language) {
    static const QString kOption = QStringLiteral("--language");
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == kOption) {
            language = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
        } else if (arguments[i].startsWith(kOption + '=')) {
            // "--language" has 10 characters, so mid(11) of "--language=de" is "de".
            language = arguments[i].mid(kOption.size() + 1);
            arguments.remove(i);
        } else {
            continue;
        }
        for (const QString& known : Languages())
            if (language == known)
                return true;
        std::fprintf(stderr, "tpq482e: --language takes en, de or fr, not \"%s\"\n",
                     qPrintable(language));
        return false;
    }
    return true;
}

// Has to run before MainWindow is constructed, which fetches its translated texts then. A missing
// translation is reported and the start goes on.
void StartLanguage(const QString& option) {
    const QString language = ChooseLanguage(option, std::getenv("LANGUAGE"), MessagesLocaleEnv());
    if (!InstallLanguage(language))
        std::fprintf(stderr, "tpq482e: the %s translation is missing; the window stays English\n",
                     qPrintable(language));
}
