// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChannelListImport.h"

#include "editors/CsvRowsDialog.h"
#include "model/AtomicFile.h"
#include "model/ChannelCsv.h"
#include "model/Messages.h"
#include "ui/FileDialogs.h"

#include <QFileInfo>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// The list's text; false after the message that says why it cannot be read.
bool ReadChannelList(const QString& path, std::string& text) {
    // Must keep the wording of the pattern "larger than a channel list (at most %d bytes)" in
    // g_messageTexts, with the number in place of %d.
    const std::string tooLarge =
        "larger than a channel list (at most " + std::to_string(kMaxChannelListBytes) + " bytes)";
    // A file too large is refused before it is read, however large it is.
    if (static_cast<unsigned long long>(QFileInfo(path).size()) > kMaxChannelListBytes) {
        ShowMessage("Cannot Open File!", MsgButtons::Ok, tooLarge);
        return false;
    }
    // QFileInfo gives size 0 for a file that does not exist, so a missing file passes the check
    // above and is reported by the read here.
    std::vector<uint8_t> bytes;
    if (!ShowIfFailed(ReadWholeFile(path.toStdString(), bytes).Named("Cannot Open File!")))
        return false;
    if (bytes.size() > kMaxChannelListBytes) { // it grew since it was measured
        ShowMessage("Cannot Open File!", MsgButtons::Ok, tooLarge);
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}
} // namespace

// Returns the number of channels filled. A cancelled dialog and a failed import both give 0, so
// the caller cannot tell them apart; the failures have already shown their message.
int ImportChannelList(QWidget* parent, Document& doc) {
    const QString path = AskOpenChannelList(parent);
    std::string text;
    if (path.isEmpty() || !ReadChannelList(path, text))
        return 0;
    const std::string title = "Cannot import " + QFileInfo(path).fileName().toStdString();
    const CsvListCheck check = CheckChannelCsv(text, doc);
    if (check.fileError.line != 0) {
        ShowMessage(title, MsgButtons::Ok, CsvLineText(check.fileError));
        return 0;
    }
    if (check.rows.empty()) {
        ShowMessage(title, MsgButtons::Ok, "the list has no channel rows, only its header");
        return 0;
    }
    CsvRowsDialog dialog(parent, check);
    if (dialog.DoModal() != QDialog::Accepted)
        return 0;
    // The import gets the whole text again with the chosen rows, not the result of the check.
    CsvImportChoice choice;
    choice.rows = dialog.Chosen();
    CsvImportReport report;
    if (!ImportChannelCsv(text, doc, choice, report)) {
        // One message lists all the refused rows, a line each.
        std::string lines;
        for (const CsvRowError& refused : report.refused)
            lines += CsvLineText(refused) + "\n";
        ShowMessage(title, MsgButtons::Ok, lines);
        return 0;
    }
    return static_cast<int>(report.channels.size());
}
