// SPDX-License-Identifier: GPL-3.0-or-later
// The files a write to a radio must refuse, and two it must take, for the
// tests of every path to a radio (the CLI's write, the window's WRITE).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GateFile {
    std::string name;           // the case's name, also the file's name
    std::vector<uint8_t> bytes; // the file
    bool writable;              // a whole configuration a radio may take
    std::string reason;         // bad: one of the reasons given; good: the warning, if any
};

// A CHIRP CSV, an empty file, 7 bytes, 100 random bytes, 5000 bytes, model 9,
// a NaN and a negative frequency, a tone not in the table, an option past
// its list; a good WQ640 file, and one with a channel outside its band.
std::vector<GateFile> GateFiles();

// What the simulated radio holds before a write: a pattern no file writes.
std::vector<uint8_t> RadioBeforeTheWrite();

// What a refused write starts its reasons with.
constexpr const char kCannotWriteHeading[] = "The configuration cannot be written to a radio:";
