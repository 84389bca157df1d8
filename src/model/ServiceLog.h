// SPDX-License-Identifier: GPL-3.0-or-later
// The service log: one JSON line for every transfer with a radio (write,
// read, verify, restore; window and CLI, one radio or many), so a dealer can
// tell which radio got which configuration, when and with what result.
// Lines are appended whole with one write() to a file opened O_APPEND, so
// transfers running in parallel, even in different processes, never
// interleave; a line that cannot be written whole (a full disk) is taken
// back, so the log holds whole lines only.
#pragma once

#include "model/CoreResult.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ServiceRecord {
    std::string time;         // ISO 8601 local time with zone: 2026-12-31T11:23:32+01:00
    std::string operation;    // one of the kOp names below
    std::string port;         // as the user named it: "COM3", "/dev/ttyUSB0"
    std::string device;       // the /dev/serial/by-id name, else the device path
    std::string radioVersion; // "1.1"; "" when the radio never told it
    std::string model;        // "WQ610"
    std::string file;         // the configuration or image file; "" for none
    std::string imageSha256;  // of the 448-byte image written or read; "" for none
    bool ok = false;          // "result": "ok" or "failed"
    std::string message;      // the transfer's last message, with its detail
    int64_t durationMs = 0;
};

// Operation names.
constexpr const char kOpWrite[] = "write";
constexpr const char kOpWriteVerify[] = "write+verify"; // a write read back and compared
constexpr const char kOpRead[] = "read";
constexpr const char kOpVerify[] = "verify";
constexpr const char kOpRestore[] = "restore";

// What the user is told when a record cannot be appended (with the reason).
constexpr const char kMsgServiceLogFailed[] = "Cannot write the service log!";

// DataDir()/service-log.jsonl.
std::string ServiceLogPath();

// "2026-12-31T11:23:32+01:00" for a time in the local zone.
std::string IsoLocalTime(std::time_t when);

// The record as one JSON object on one line (no newline), and back.
std::string ServiceRecordJson(const ServiceRecord& record);
std::optional<ServiceRecord> ParseServiceRecord(const std::string& line);

// Appends the record as one line to the log at path (ServiceLogPath() when
// empty): on a line of its own even after a line cut short, and whole or not
// at all. A failure's reason names the file and the system's reason (a log
// that is no regular file is refused, never waited on).
CoreResult AppendServiceRecord(const ServiceRecord& record,
                               const std::string& path = std::string());

// A line longer than this is no record (a record is a few hundred bytes),
// so that reading a damaged log needs no more memory than this.
constexpr size_t kMaxServiceLineBytes = 1024 * 1024;

// Is handed each record in turn; returns false to stop the reading.
using ServiceRecordVisitor = std::function<bool(ServiceRecord& record)>;

// Reads the log a block at a time and hands visit its records in file
// order, so its memory stays the same whatever the log's size; lines that
// are not records are counted in *skipped. A missing log is an empty one;
// a failure only when it exists and cannot be read (a FIFO or a device is
// refused, not waited on).
CoreResult ForEachServiceRecord(const std::string& path, const ServiceRecordVisitor& visit,
                                size_t* skipped);

// The log's records in file order, as ForEachServiceRecord reads them.
CoreResult ReadServiceLog(const std::string& path, std::vector<ServiceRecord>& records,
                          size_t* skipped = nullptr);

// The seconds since the epoch of an ISO 8601 time: "YYYY-MM-DD", optionally
// "THH:MM" or "THH:MM:SS", optionally a zone "Z" or "+HH:MM" (without one,
// the local zone). Empty when text is no such time.
std::optional<std::time_t> ParseIsoTime(const std::string& text);
