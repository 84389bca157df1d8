// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RadioWriteCheck.h"

#include "app/DocumentTracker.h"
#include "eeprom/RadioWriteGate.h"
#include "model/Messages.h"

#include <vector>

namespace {
// The notice names this many reasons and counts the rest; a refused write
// lists more, as many as a box shows on a screen.
constexpr size_t kNoticeReasons = 3;
constexpr size_t kListedReasons = 20;

// The first `most` lines after the heading, one a line, and how many more.
std::string Lines(std::string text, const std::vector<std::string>& lines, size_t most) {
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        text += (text.empty() ? "" : "\n") + lines[i];
    if (lines.size() > most)
        text += "\nand " + std::to_string(lines.size() - most) + " more";
    return text;
}
} // namespace

bool MayWriteToRadio(const Document& doc, const DocumentTracker& tracker) {
    const RadioWriteCheck check = CheckForRadio(doc, tracker.IncompleteFile());
    if (!check.Allowed()) {
        ShowMessage(Lines(kMsgCannotWrite, check.refusals, kListedReasons));
        return false;
    }
    if (!check.warnings.empty())
        ShowMessage(Lines("", check.warnings, check.warnings.size()));
    return true;
}

void NoticeOpenedFile(const Document& doc, DocumentTracker& tracker, const std::string& name,
                      unsigned long long size) {
    tracker.SetIncompleteFile(WholeFileProblem(name, size));
    const RadioWriteCheck check = CheckForRadio(doc, tracker.IncompleteFile());
    if (!check.Allowed())
        ShowMessage(Lines(kMsgIncompleteConfiguration, check.refusals, kNoticeReasons));
}
