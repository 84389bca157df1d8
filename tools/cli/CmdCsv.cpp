// SPDX-License-Identifier: GPL-3.0-or-later
// The channel interchange commands: export and import of a channel list in
// the generic CSV layout of radio programming tools.
#include "CliCommon.h"
#include "CmdText.h"

#include "model/ChannelCsv.h"
#include "model/CoreResult.h"
#include "model/Document.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {
// A whole number from 0 on, read without the locale.
bool ReadWholeNumber(const std::string& text, long& value) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars skips no blanks and stops at the first character that doesn't fit, so end must
    // reach last: "12x" is refused. It does accept a minus sign, hence the test for value >= 0.
    return !text.empty() && error == std::errc() && end == last && value >= 0;
}

// Leaves text untouched when the read fails; kMaxChannelListBytes is the limit passed for the
// input.
bool ReadChannelList(const std::string& path, std::string& text) {
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(path, kMaxChannelListBytes, "a channel list", bytes))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}
} // namespace

int CmdExport(const ParsedArgs& parsed) {
    const std::string format = parsed.Has("--format") ? parsed.Value("--format") : "csv";
    // These two formats are handed over whole to ExportText, before any configuration is loaded
    // here.
    if (format == "yaml" || format == "json")
        return ExportText(parsed, format);
    if (format != "csv")
        return UsageError("--format takes csv, yaml or json, not \"" + format + "\"");
    Document doc;
    if (const int status = LoadConfigArgument(parsed, doc); status != kExitOk)
        return status;
    const std::string csv = ExportChannelCsv(doc);
    // The CSV is complete in memory before the output is opened, so a configuration that fails to
    // load never reaches this write.
    return WriteOutputFile(parsed.Value("-o"), csv.data(), csv.size()) ? kExitOk : kExitFailure;
}

namespace {
// "3,5,9-12": the Location values --rows names; false when it is no such list.
bool ParseRowList(const std::string& text, std::vector<std::pair<long, long>>& ranges) {
    size_t start = 0;
    // The <= lets an empty item at the end be seen and refused: "3," has size 2, and the second
    // pass starts at 2 with an empty item. An empty text fails the same way.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const size_t dash = item.find('-');
        long first = 0;
        long last = 0;
        // Without a dash, npos makes substr take the whole item for both ends, so "5" becomes 5 to
        // 5. "9-12" gives 9 and 12; "12-9", "-5" and "1-2-3" are refused.
        if (!ReadWholeNumber(item.substr(0, dash), first) ||
            !ReadWholeNumber(
                dash == std::string::npos ? item.substr(0, dash) : item.substr(dash + 1), last) ||
            last < first)
            return false;
        ranges.emplace_back(first, last);
        // After the last item comma equals the size, so start passes it and the loop ends.
        start = comma + 1;
    }
    return true;
}

// The rows of the list whose Location is in the ranges.
std::vector<bool> ChosenRows(const CsvListCheck& check,
                             const std::vector<std::pair<long, long>>& ranges) {
    // One flag per checked row, in the order of check.rows; both ends of a range count as inside.
    std::vector<bool> chosen;
    for (const CsvRowCheck& row : check.rows)
        chosen.push_back(std::any_of(ranges.begin(), ranges.end(), [&](const auto& range) {
            return row.location >= range.first && row.location <= range.second;
        }));
    return chosen;
}

// Channel numbers separated by single blanks, as "1 2 5"; empty for no channels.
std::string ChannelList(const std::vector<int>& channels) {
    std::string list;
    for (const int channel : channels)
        list += (list.empty() ? "" : " ") + std::to_string(channel);
    return list;
}
} // namespace

// Works on a document in memory and saves it once, after the checks and the import have passed.
// Every earlier return leaves the configuration file as it was.
int CmdImport(const ParsedArgs& parsed) {
    const std::string format = parsed.Has("--format") ? parsed.Value("--format") : "csv";
    if (format == "yaml")
        return parsed.Value("--into") == kStdStream || parsed.Value("-o") == kStdStream
                   ? UsageError("--format yaml writes a configuration file, not -")
                   : ImportText(parsed);
    if (format != "csv")
        return UsageError("--format takes csv or yaml, not \"" + format + "\"");
    const std::string& csvPath = parsed.positional[0];
    const std::string datPath = parsed.Value("--into");
    // The list itself may come from stdin, but the configuration needs a path to be written back
    // to.
    if (datPath == kStdStream)
        return UsageError("--into cannot be -: the configuration is read and rewritten in place");
    std::vector<std::pair<long, long>> ranges;
    // Parsed before any file is read, so a mistyped list ends as a usage error.
    if (parsed.Has("--rows") && !ParseRowList(parsed.Value("--rows"), ranges))
        return UsageError("--rows takes Location values as 1-16 or 3,5,9-12, not \"" +
                          parsed.Value("--rows") + "\"");
    Document doc;
    std::string text;
    // The configuration comes first: if it cannot be loaded, the channel list is not read at all.
    if (!LoadForImage(doc, datPath, 0, ReadAccess::ForUpdate) || !ReadChannelList(csvPath, text))
        return kExitFailure;
    const std::string listName = csvPath == kStdStream ? "stdin" : csvPath;
    CsvImportChoice choice;
    choice.skipInvalid = parsed.Has("--skip-invalid");
    if (parsed.Has("--rows")) {
        // The flags go by row position, so the check and the import below must be given the same
        // text.
        choice.rows = ChosenRows(CheckChannelCsv(text, doc), ranges);
        // Stops here with a message of its own, rather than running an import with no row chosen.
        if (std::none_of(choice.rows.begin(), choice.rows.end(), [](bool b) { return b; })) {
            ShowMessage("Cannot import " + listName, MsgButtons::Ok,
                        "no row has a Location in --rows " + parsed.Value("--rows"));
            return kExitFailure;
        }
    }
    CsvImportReport report;
    const bool imported = ImportChannelCsv(text, doc, choice, report);
    if (report.fileError.line != 0) {
        ShowMessage("Cannot import " + listName, MsgButtons::Ok,
                    "line " + std::to_string(report.fileError.line) + ": " +
                        report.fileError.reason);
        return kExitFailure;
    }
    {
        const HeldMessages held; // a list near its size limit refuses thousands of rows
        // With imported true these rows were merely left out; with false they are why the whole
        // list was turned down.
        for (const CsvRowError& refused : report.refused)
            ShowMessage((imported ? "Row not imported from " : "Cannot import ") + listName,
                        MsgButtons::Ok,
                        "line " + std::to_string(refused.line) + ": " + refused.reason);
    }
    // An import that filled no channel while refusing rows counts as failed, even with
    // --skip-invalid. A list with neither goes on, and reports "0 channels filled".
    if (!imported || (report.channels.empty() && !report.refused.empty())) {
        std::fprintf(stderr, "%s: %zu row(s) refused; nothing imported%s\n", kProgramName,
                     report.refused.size(),
                     choice.skipInvalid ? "" : " (--skip-invalid imports the rows that fit)");
        return kExitFailure;
    }
    // Without -o the file named by --into is replaced.
    const std::string out = parsed.Has("-o") ? parsed.Value("-o") : datPath;
    if (!ShowIfFailed(SaveConfiguration(doc, out)))
        return kExitFailure;
    const size_t count = report.channels.size();
    const std::string filled = std::to_string(count) + (count == 1 ? " channel" : " channels") +
                               " filled" + (count ? ": " + ChannelList(report.channels) : "") +
                               "\n";
    // The configuration is already saved by now, so a failure here concerns the report on stdout
    // alone.
    return WriteStdout(filled) ? kExitOk : kExitFailure;
}
