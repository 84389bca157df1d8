// SPDX-License-Identifier: GPL-3.0-or-later
// The log command: the service log of every transfer with a radio, as a
// table or as JSON, from a date on. The log is read and printed a record at
// a time, so a log of any size needs no more memory than a small one.
#include "CliCommon.h"

#include "model/NumberFormat.h"
#include "model/ServiceLog.h"
#include "model/Utf8Text.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

namespace {

// "6.9": tenths of a second from milliseconds, with no locale in the way.
std::string Seconds(int64_t ms) {
    return PrintfText("%" PRId64 ".%" PRId64, ms / 1000, ms % 1000 / 100);
}

// A field of the table: "-" for none, control characters and bytes that are
// no UTF-8 escaped, so that no name or message can act on the terminal.
std::string Shown(const std::string& text, const char* none = "") {
    return text.empty() ? none : EscapedForTerminal(text);
}

void PrintTableRow(const char* time, const char* operation, const char* port, const char* radio,
                   const char* model, const char* result, const char* seconds, const char* file,
                   const char* message) {
    std::printf("%-25s %-12s %-14s %-7s %-7s %-6s %6s  %-20s %s\n", time, operation, port, radio,
                model, result, seconds, file, message);
}

void PrintRecordRow(const ServiceRecord& r) {
    PrintTableRow(Shown(r.time).c_str(), Shown(r.operation).c_str(), Shown(r.port).c_str(),
                  Shown(r.radioVersion, "-").c_str(), Shown(r.model, "-").c_str(),
                  r.ok ? "ok" : "failed", Seconds(r.durationMs).c_str(), Shown(r.file, "-").c_str(),
                  Shown(r.message).c_str());
}

} // namespace

int CmdLog(const ParsedArgs& parsed) {
    std::optional<std::time_t> since;
    if (parsed.Has("--since")) {
        since = ParseIsoTime(parsed.Value("--since"));
        if (!since) {
            return UsageError("--since needs a date as 2026-12-31 or 2026-12-31T08:00, not \"" +
                              parsed.Value("--since") + "\"");
        }
    }
    const bool json = parsed.Has("--json");
    // The heading once the log could be opened: a log that cannot be read
    // leaves stdout empty. {"records":[RECORD,...]}: each record as the log
    // keeps it, on one line.
    bool started = false;
    const auto start = [&] {
        if (started)
            return;
        started = true;
        if (json)
            std::fputs("{\"records\":[", stdout);
        else
            PrintTableRow("TIME", "OPERATION", "PORT", "RADIO", "MODEL", "RESULT", "SECS", "FILE",
                          "MESSAGE");
    };
    bool first = true;
    const auto print = [&](const ServiceRecord& r) {
        if (since) {
            const std::optional<std::time_t> when = ParseIsoTime(r.time);
            if (!when || *when < *since)
                return true;
        }
        start();
        if (json) {
            if (!first)
                std::fputc(',', stdout);
            std::fputs(ServiceRecordJson(r).c_str(), stdout);
        } else {
            PrintRecordRow(r);
        }
        first = false;
        // Reading on is of no use once the output has failed (a full disk).
        return StdoutWritable();
    };
    const std::string path = ServiceLogPath();
    size_t skipped = 0;
    const CoreResult read = ForEachServiceRecord(path, print, &skipped);
    if (read)
        start();
    if (json && started)
        std::fputs("]}\n", stdout);
    if (skipped > 0) {
        std::fprintf(stderr, "%s: %zu line(s) of %s are not records and were skipped\n",
                     kProgramName, skipped, EscapedForTerminal(path).c_str());
    }
    if (!read) {
        ShowMessage("Cannot Open File!", MsgButtons::Ok, read.Reason());
        return kExitFailure;
    }
    return kExitOk;
}
