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

std::vector<std::string> Refusals(const CWQ500Doc& doc, const std::string& incompleteFile,
                                  std::vector<std::string>* warnings = nullptr) {
    RadioWriteCheck check = CheckForRadio(doc);
    if (!incompleteFile.empty())
        check.refusals.insert(check.refusals.begin(), incompleteFile);
    if (warnings)
        *warnings = check.warnings;
    return check.refusals;
}

std::string Lines(const std::string& heading, const std::vector<std::string>& lines, size_t most) {
    std::string text = heading;
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        text += "\n" + lines[i];
    if (lines.size() > most)
        text += "\nand " + std::to_string(lines.size() - most) + " more";
    return text;
}
} // namespace

bool MayWriteToRadio(const CWQ500Doc& doc, const CDocumentTracker& tracker) {
    std::vector<std::string> warnings;
    const std::vector<std::string> refusals = Refusals(doc, tracker.IncompleteFile(), &warnings);
    if (!refusals.empty()) {
        ShowMessage(Lines(kMsgCannotWrite, refusals, kListedReasons));
        return false;
    }
    if (!warnings.empty())
        ShowMessage(
            Lines(warnings.front(), {warnings.begin() + 1, warnings.end()}, warnings.size()));
    return true;
}

void NoticeOpenedFile(const CWQ500Doc& doc, CDocumentTracker& tracker, const std::string& name,
                      unsigned long long size) {
    tracker.SetIncompleteFile(WholeFileProblem(name, size));
    const std::vector<std::string> refusals = Refusals(doc, tracker.IncompleteFile());
    if (!refusals.empty())
        ShowMessage(Lines(kMsgIncompleteConfiguration, refusals, kNoticeReasons));
}
