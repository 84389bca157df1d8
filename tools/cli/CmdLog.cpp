// SPDX-License-Identifier: GPL-3.0-or-later
// The log command: the service log of every transfer with a radio, as a
// table or as JSON, from a date on.
#include "CliCommon.h"

#include "model/NumberFormat.h"
#include "model/ServiceLog.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

namespace {

// "6.9": tenths of a second from milliseconds, with no locale in the way.
std::string Seconds(int64_t ms) {
    return PrintfText("%" PRId64 ".%" PRId64, ms / 1000, ms % 1000 / 100);
}

void PrintTable(const std::vector<ServiceRecord>& records) {
    std::printf("%-25s %-12s %-14s %-7s %-7s %-6s %6s  %-20s %s\n", "TIME", "OPERATION", "PORT",
                "RADIO", "MODEL", "RESULT", "SECS", "FILE", "MESSAGE");
    for (const ServiceRecord& r : records) {
        std::printf("%-25s %-12s %-14s %-7s %-7s %-6s %6s  %-20s %s\n", r.time.c_str(),
                    r.operation.c_str(), r.port.c_str(),
                    r.radioVersion.empty() ? "-" : r.radioVersion.c_str(),
                    r.model.empty() ? "-" : r.model.c_str(), r.ok ? "ok" : "failed",
                    Seconds(r.durationMs).c_str(), r.file.empty() ? "-" : r.file.c_str(),
                    r.message.c_str());
    }
}

// {"records":[RECORD,...]}: each record as the log keeps it, on one line.
std::string RecordsJson(const std::vector<ServiceRecord>& records) {
    std::string json = "{\"records\":[";
    for (size_t i = 0; i < records.size(); ++i)
        json += (i == 0 ? "" : ",") + ServiceRecordJson(records[i]);
    return json + "]}\n";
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
    const std::string path = ServiceLogPath();
    std::vector<ServiceRecord> all;
    size_t skipped = 0;
    std::string reason;
    if (!ReadServiceLog(path, all, &skipped, &reason)) {
        ShowMessage("Cannot Open File!", MsgButtons::Ok, reason);
        return kExitFailure;
    }
    if (skipped > 0) {
        std::fprintf(stderr, "%s: %zu line(s) of %s are not records and were skipped\n",
                     kProgramName, skipped, path.c_str());
    }
    std::vector<ServiceRecord> records;
    for (ServiceRecord& r : all) {
        const std::optional<std::time_t> when = ParseIsoTime(r.time);
        if (!since || (when && *when >= *since)) {
            records.push_back(std::move(r));
        }
    }
    if (parsed.Has("--json"))
        return WriteStdout(RecordsJson(records)) ? kExitOk : kExitFailure;
    PrintTable(records);
    return kExitOk;
}
