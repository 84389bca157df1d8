// SPDX-License-Identifier: GPL-3.0-or-later
// Writing or reading several radios at once from the command line: every
// radio on its own port, thread and protocol engine, so one radio's failure
// or unplugged adapter ends only that radio's transfer. The first Ctrl+C
// starts no new radio and lets the running transfers finish; a second one,
// SIGTERM or SIGHUP stops them, each reported as failed.
#pragma once

#include "CliRadio.h"

#include "link/RadioTransfer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What every radio of a batch gets, and how the tool shows it.
struct BatchJob : RadioJob {
    std::string file;               // the configuration or image file, for the service log
    std::vector<std::string> files; // per port, in place of file (a read's outputs)
    std::string tracePath;          // "": no trace; several radios: one file each, the port added
    bool verbose = false;           // several radios: each one's exchanges on stderr
    bool quietVersion = false;      // no version line on stdout (the result is one JSON document)
};

// Opens every port, asks beforeTransfers (when given; false ends the batch
// before any radio is touched: no results), then runs the job on every open
// port at once and returns when every transfer has ended, each recorded in
// the service log. With one port the transfer shows as a single one does
// (progress bar on stderr, version line on stdout, messages); with several
// a terminal gets one progress line per radio on stderr, anything else
// plain lines.
std::optional<std::vector<RadioResult>>
RunBatch(const std::vector<RadioPort>& ports, const BatchJob& job,
         const std::function<bool()>& beforeTransfers = nullptr);

// PORT  DEVICE  RADIO  RESULT  TIME  MESSAGE, one line per radio.
void PrintResultTable(const std::vector<RadioResult>& results);

// "fleet-COM3.dat" for "fleet.dat" and the tag COM3.
std::string WithTag(const std::string& path, const std::string& tag);

// What tells each port's files from the others': the last part of its name
// ("ttyUSB0" for /dev/ttyUSB0), or as many of its last parts as it takes to
// differ ("bench1-radio", "bench2-radio"). Two names that end alike in
// every part ("a/radio", "a//radio") keep the same tag: the caller refuses
// them.
std::vector<std::string> PortTags(const std::vector<RadioPort>& ports);

// From now on Ctrl+C is counted instead of ending the program, SIGTERM and
// SIGHUP stop every transfer as a second Ctrl+C does (each recorded
// "stopped by SIGTERM" or "stopped by SIGHUP"), and SIGPIPE is ignored
// (RunBatch calls it too). StopRequested: true once any of them came, so no
// new radio or batch should start. EndSignal: the SIGTERM or SIGHUP that
// came first, 0 for none; the program then ends with 128 + it.
void WatchStopSignals();
bool StopRequested();
int EndSignal();
