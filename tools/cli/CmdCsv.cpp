// SPDX-License-Identifier: GPL-3.0-or-later
// The channel interchange commands: export and import of a channel list in
// the generic CSV layout of radio programming tools.
#include "CliCommon.h"

#include "model/CWQ500Doc.h"
#include "model/ChannelCsv.h"

namespace {
// A channel list of 16 rows is a few kilobytes; a larger file is not one.
constexpr size_t kMaxCsvBytes = 1024 * 1024;

bool ReadChannelList(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(path, kMaxCsvBytes, "a channel list", bytes))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}
} // namespace

int CmdExport(const ParsedArgs& parsed) {
    CWQ500Doc doc;
    if (const int status = LoadConfigArgument(parsed, doc); status != kExitOk)
        return status;
    const std::string csv = ExportChannelCsv(doc);
    return WriteOutputFile(parsed.Value("-o"), csv.data(), csv.size()) ? kExitOk : kExitFailure;
}

int CmdImport(const ParsedArgs& parsed) {
    const std::string& csvPath = parsed.positional[0];
    const std::string datPath = parsed.Value("--into");
    CWQ500Doc doc;
    std::string text;
    if (!LoadForImage(doc, datPath) || !ReadChannelList(csvPath, text))
        return kExitFailure;
    CsvRowError error;
    if (!ImportChannelCsv(text, doc, error)) {
        ShowMessage("Cannot import " + csvPath, MsgButtons::Ok,
                    "line " + std::to_string(error.line) + ": " + error.reason);
        return kExitFailure;
    }
    return doc.OnSaveDocument(datPath) ? kExitOk : kExitFailure;
}
