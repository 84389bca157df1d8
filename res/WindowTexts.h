// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts that are not in a template or the menu tables: the
// messages the sink shows and the captions a window sets while it runs.
// With the templates and the menu tables they are everything the window
// translates; tools/translations makes the translation files from them
// (docs/TRANSLATIONS.md).
#pragma once

#include "ui/DialogTemplate.h"

#include <string>
#include <vector>

// Every dialog, form and page template.
extern const std::vector<const DialogTemplate*> g_allTemplates;

// The messages of the sink (context "Message"), fixed texts and patterns:
// %1, %2 ... stand for a part that changes, %d for a number.
extern const std::vector<const char*> g_messageTexts;

struct WindowText {
    const char* context; // "Template146" for a template's window, else the window's name
    const char* text;
};
// Texts the windows set at run time.
extern const std::vector<WindowText> g_windowTexts;

struct TranslatableText {
    std::string context;
    std::string text;
    bool operator<(const TranslatableText& other) const {
        return context != other.context ? context < other.context : text < other.text;
    }
};
// Everything the window translates, each (context, text) once, sorted:
// the templates' captions and control texts, the menus, the commands'
// prompts and tool tips, the messages and the texts above.
std::vector<TranslatableText> TranslatableTexts();
