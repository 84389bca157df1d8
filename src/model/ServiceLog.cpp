// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ServiceLog.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/FlatJson.h"
#include "model/NumberFormat.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char kResultOk[] = "ok";
constexpr const char kResultFailed[] = "failed";

// Reads a whole number of exactly `digits` digits at text[pos].
bool Digits(const std::string& text, size_t pos, size_t digits, int& value) {
    if (pos + digits > text.size()) {
        return false;
    }
    value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool At(const std::string& text, size_t pos, char c) {
    return pos < text.size() && text[pos] == c;
}

} // namespace

std::string ServiceLogPath() {
    return DataDir() + "/service-log.jsonl";
}

std::string IsoLocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    const int offset = static_cast<int>(local.tm_gmtoff / 60);
    const int magnitude = offset < 0 ? -offset : offset;
    return std::string(stamp) +
           PrintfText("%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60 % 100, magnitude % 60);
}

std::string ServiceRecordJson(const ServiceRecord& r) {
    return CFlatJsonWriter()
        .Add("time", r.time)
        .Add("operation", r.operation)
        .Add("port", r.port)
        .Add("device", r.device)
        .Add("radio_version", r.radioVersion)
        .Add("model", r.model)
        .Add("file", r.file)
        .Add("image_sha256", r.imageSha256)
        .Add("result", r.ok ? kResultOk : kResultFailed)
        .Add("message", r.message)
        .Add("duration_ms", r.durationMs)
        .Text();
}

std::optional<ServiceRecord> ParseServiceRecord(const std::string& line) {
    const auto fields = ParseFlatJson(line);
    if (!fields || !fields->count("time") || !fields->count("operation")) {
        return std::nullopt;
    }
    const auto field = [&](const char* name) {
        const auto it = fields->find(name);
        return it == fields->end() ? std::string() : it->second;
    };
    ServiceRecord r;
    r.time = field("time");
    r.operation = field("operation");
    r.port = field("port");
    r.device = field("device");
    r.radioVersion = field("radio_version");
    r.model = field("model");
    r.file = field("file");
    r.imageSha256 = field("image_sha256");
    r.ok = field("result") == kResultOk;
    r.message = field("message");
    const std::string duration = field("duration_ms");
    r.durationMs = std::strtoll(duration.c_str(), nullptr, 10);
    return r;
}

bool AppendServiceRecord(const ServiceRecord& record, std::string* reason,
                         const std::string& path) {
    const std::string target = path.empty() ? ServiceLogPath() : path;
    const std::string line = ServiceRecordJson(record) + "\n";
    KeepFileSizeLimitAnError();
    const int fd = open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (reason) {
            *reason = target + ": " + std::strerror(errno);
        }
        return false;
    }
    // One write() per line: with O_APPEND the line lands whole at the end.
    const ssize_t written = write(fd, line.data(), line.size());
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (written != static_cast<ssize_t>(line.size()) || !closed) {
        if (reason) {
            *reason = target + ": " +
                      (written < 0 ? std::strerror(writeError) : "the line was not written whole");
        }
        return false;
    }
    return true;
}

bool ReadServiceLog(const std::string& path, std::vector<ServiceRecord>& records, size_t* skipped,
                    std::string* reason) {
    records.clear();
    if (skipped) {
        *skipped = 0;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) {
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, reason)) {
        return false;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') {
            ++end;
        }
        const std::string line(bytes.begin() + static_cast<long>(start),
                               bytes.begin() + static_cast<long>(end));
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        if (auto record = ParseServiceRecord(line)) {
            records.push_back(std::move(*record));
        } else if (skipped) {
            ++*skipped;
        }
    }
    return true;
}

std::optional<std::time_t> ParseIsoTime(const std::string& text) {
    std::tm t{};
    int year = 0;
    int month = 0;
    int day = 0;
    if (!Digits(text, 0, 4, year) || !At(text, 4, '-') || !Digits(text, 5, 2, month) ||
        !At(text, 7, '-') || !Digits(text, 8, 2, day) || month < 1 || month > 12 || day < 1 ||
        day > 31) {
        return std::nullopt;
    }
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    size_t pos = 10;
    if (At(text, pos, 'T') || At(text, pos, ' ')) {
        if (!Digits(text, pos + 1, 2, t.tm_hour) || !At(text, pos + 3, ':') ||
            !Digits(text, pos + 4, 2, t.tm_min) || t.tm_hour > 23 || t.tm_min > 59) {
            return std::nullopt;
        }
        pos += 6;
        if (At(text, pos, ':')) {
            if (!Digits(text, pos + 1, 2, t.tm_sec) || t.tm_sec > 60) {
                return std::nullopt;
            }
            pos += 3;
        }
    }
    if (pos == text.size()) {
        t.tm_isdst = -1;
        const std::time_t local = mktime(&t);
        return local == static_cast<std::time_t>(-1) ? std::nullopt
                                                     : std::optional<std::time_t>(local);
    }
    long offsetMinutes = 0;
    if (At(text, pos, 'Z') && pos + 1 == text.size()) {
        offsetMinutes = 0;
    } else if (At(text, pos, '+') || At(text, pos, '-')) {
        int hours = 0;
        int minutes = 0;
        if (!Digits(text, pos + 1, 2, hours) || !At(text, pos + 3, ':') ||
            !Digits(text, pos + 4, 2, minutes) || pos + 6 != text.size()) {
            return std::nullopt;
        }
        offsetMinutes = (hours * 60 + minutes) * (text[pos] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    return timegm(&t) - offsetMinutes * 60;
}
