// SPDX-License-Identifier: GPL-3.0-or-later
// The channel interchange commands: export and import of a channel list in
// the generic CSV layout of radio programming tools.
#include "CliCommon.h"

#include "model/AtomicFile.h"
#include "model/CWQ500Doc.h"
#include "model/ChannelCsv.h"

#include <sys/stat.h>

namespace {
// A channel list of 16 rows is a few kilobytes; a larger file is not one.
constexpr long long kMaxCsvBytes = 1024 * 1024;

bool ReadChannelList(const std::string& path, std::string& text) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kMaxCsvBytes) {
        ShowMessage(path + " is not a channel list", MsgButtons::Ok,
                    std::to_string(st.st_size) + " bytes, a channel list has at most " +
                        std::to_string(kMaxCsvBytes));
        return false;
    }
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadWholeFile(path, bytes, &reason)) {
        ShowMessage("Cannot Open File!", MsgButtons::Ok, reason);
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}
} // namespace

int CmdExport(const CliArgs& args) {
    ParsedArgs parsed;
    CWQ500Doc doc;
    if (const int status = ParseAndLoadConfig(args, {1, {{"-o", true, true}}}, parsed, doc);
        status != kExitOk)
        return status;
    const std::string csv = ExportChannelCsv(doc);
    return WriteOutputFile(parsed.Value("-o"), csv.data(), csv.size()) ? kExitOk : kExitFailure;
}

int CmdImport(const CliArgs& args) {
    ParsedArgs parsed;
    if (!ParseArgs(args, {1, {{"--into", true, true}}}, parsed))
        return kExitUsage;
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
