// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ServiceLog.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/FlatJson.h"
#include "model/NumberFormat.h"
#include "model/RegularFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes service records to a file of JSON lines, reads them back, and converts the times they
// carry. AppendServiceRecord() turns a record into text, opens the log and lets AppendWholeLine()
// write it under a file lock, which goes when the descriptor is closed. Reading runs the other
// way: ForEachServiceRecord() pulls lines from a LineReader, parses them and hands the records to
// a visitor, and ReadServiceLog() is the same with a visitor that collects. A line that does not
// parse is counted and passed over, so the reading goes on behind it.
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
            // value holds the digits read so far here, so it counts only when the result is true.
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// False past the end too, so ParseIsoTime() can look for optional parts without testing the length
// first.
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
    // Hours and minutes are split from the magnitude, so neither carries a sign of its own: -12600
    // seconds are -210 minutes and come out as "-03:30".
    const int magnitude = offset < 0 ? -offset : offset;
    return std::string(stamp) +
           PrintfText("%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60 % 100, magnitude % 60);
}

std::string ServiceRecordJson(const ServiceRecord& r) {
    return FlatJsonWriter()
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
    // Only these two fields are required. Others that are missing read as empty, which makes the
    // result a failure and the duration 0.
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

namespace {

// Appends line (with its newline) to the log open in fd, whole or not at all.
// Appenders take turns by a lock on the file, so that a line that is not
// written whole can be taken back by cutting the file to its length before;
// a file system without locks still gets the line, in one write() as ever.
CoreResult AppendWholeLine(int fd, std::string line) {
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    // Read after taking the lock: the file is cut back to this size on a failure, and an older
    // size could cut off a line another appender had added meanwhile.
    if (fstat(fd, &st) != 0)
        return CoreResult::Because(std::strerror(errno));
    // A line cut short before (by a crash) stays a line of its own.
    char last = '\n';
    // An empty file or a failed pread() adds no newline. An added one is part of the line, so it
    // is taken back with it.
    if (st.st_size > 0 && pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        line.insert(0, 1, '\n');
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The reason is made into text before ftruncate(), which may change errno.
            std::string why = n < 0 ? std::strerror(errno) : "the line was not written whole";
            if (done > 0 && ftruncate(fd, st.st_size) != 0)
                why += "; the part written could not be taken back";
            return CoreResult::Because(why);
        }
        done += static_cast<size_t>(n);
    }
    return {};
}

} // namespace

CoreResult AppendServiceRecord(const ServiceRecord& record, const std::string& path) {
    const std::string target = path.empty() ? ServiceLogPath() : path;
    KeepFileSizeLimitAnError();
    // Opened for reading too, to look at the file's last byte.
    const CoreValue<int> opened = OpenRegularFile(target, O_RDWR | O_APPEND | O_CREAT);
    if (!opened)
        return CoreResult::Because(target + ": " + opened.Reason());
    const CoreResult appended = AppendWholeLine(opened.Value(), ServiceRecordJson(record) + "\n");
    // The close comes first in the test because it must happen whatever the append gave. Its own
    // error is reported only when the append succeeded, so the earlier failure is the one named.
    if (close(opened.Value()) != 0 && appended)
        return CoreResult::Because(target + ": " + std::strerror(errno));
    if (!appended)
        return CoreResult::Because(target + ": " + appended.Reason());
    return {};
}

namespace {

// Splits a file into lines as it is read, a block at a time, so that no
// more than one line and one block are held at once.
class LineReader {
public:
    // The descriptor is borrowed; ForEachServiceRecord() closes it.
    explicit LineReader(int fd) : m_fd(fd) {}

    // The next line without its newline; false at the end of the file or on
    // an error (Error() then). A line longer than kMaxServiceLineBytes comes
    // back empty, with tooLong set.
    bool Next(std::string& line, bool& tooLong) {
        line.clear();
        tooLong = false;
        for (;;) {
            const char* start = m_block + m_pos;
            const char* end = m_block + m_filled;
            const char* newline = static_cast<const char*>(
                std::memchr(start, '\n', static_cast<size_t>(end - start)));
            const char* stop = newline ? newline : end;
            // Tested before the append, so line never grows beyond the limit. Once over it, the
            // rest is read and dropped up to the newline, and the next call starts on a fresh
            // line.
            if (!tooLong &&
                line.size() + static_cast<size_t>(stop - start) > kMaxServiceLineBytes) {
                tooLong = true;
                line.clear();
            }
            if (!tooLong)
                line.append(start, stop);
            m_pos = static_cast<size_t>(stop - m_block);
            if (newline) {
                ++m_pos;
                return true;
            }
            // The last line may lack its newline and still counts if it held anything. After a
            // read error the part read so far is not reported as a line.
            if (!Fill())
                return m_error == 0 && (!line.empty() || tooLong);
        }
    }
    int Error() const { return m_error; }

private:
    // The next block of the file; false at its end or on an error.
    bool Fill() {
        for (;;) {
            const ssize_t n = read(m_fd, m_block, sizeof m_block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                m_error = errno;
            // Reset at the end and on an error too, so a further Next() finds an empty block and
            // not the old bytes again.
            m_pos = 0;
            m_filled = n > 0 ? static_cast<size_t>(n) : 0;
            return n > 0;
        }
    }

    int m_fd;
    char m_block[64 * 1024];
    // The bytes from m_pos up to m_filled are those not yet handed out.
    size_t m_pos = 0;
    size_t m_filled = 0;
    int m_error = 0;
};

} // namespace

CoreResult ForEachServiceRecord(const std::string& path, const ServiceRecordVisitor& visit,
                                size_t* skipped) {
    if (skipped)
        *skipped = 0;
    struct stat st {};
    // Only a missing file is an empty log; another stat() failure goes on to OpenRegularFile(),
    // which reports it.
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT)
        return {};
    const CoreValue<int> opened = OpenRegularFile(path, O_RDONLY);
    if (!opened)
        return opened.Result();
    const int fd = opened.Value();
    // On the heap, because the reader carries its 64 KiB block inside itself.
    const auto reader = std::make_unique<LineReader>(fd);
    std::string line;
    bool tooLong = false;
    while (reader->Next(line, tooLong)) {
        // Blank lines are not counted as skipped. A line that was too long comes back empty as
        // well, so the flag has to tell the two apart.
        if (line.empty() && !tooLong)
            continue;
        std::optional<ServiceRecord> record;
        if (!tooLong)
            record = ParseServiceRecord(line);
        if (!record) {
            if (skipped)
                ++*skipped;
        } else if (!visit(*record)) {
            break;
        }
    }
    // Next() returns false both at the end and on an error, so the error is asked for here.
    // Records visited before it stay visited.
    const int error = reader->Error();
    close(fd);
    if (error != 0)
        return CoreResult::Because(std::strerror(error));
    return {};
}

CoreResult ReadServiceLog(const std::string& path, std::vector<ServiceRecord>& records,
                          size_t* skipped) {
    // After a failure in mid-file, records holds what was read before it.
    records.clear();
    return ForEachServiceRecord(
        path,
        [&records](ServiceRecord& record) {
            records.push_back(std::move(record));
            return true;
        },
        skipped);
}

// Works from left to right, with pos behind the part already read: 10 after the date, 16 after the
// minutes, 19 after the seconds. What is left must be nothing, "Z" or an offset that ends the
// text.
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
            // 60 lets a leap second through.
            if (!Digits(text, pos + 1, 2, t.tm_sec) || t.tm_sec > 60) {
                return std::nullopt;
            }
            pos += 3;
        }
    }
    if (pos == text.size()) {
        // Lets mktime() find out whether summer time applies on that date.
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
    // timegm() takes the fields as UTC, so the offset is subtracted: 11:23:32+01:00 has an offset
    // of 60 minutes and gives 10:23:32 UTC.
    return timegm(&t) - offsetMinutes * 60;
}
