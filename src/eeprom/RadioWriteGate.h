// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a configuration goes to a radio. It refuses what the
// radio's EEPROM cannot hold and give back as it was meant: a model that is
// not one of the six, a frequency that is not a number, is negative or lies
// beyond the synthesizer, a CTCSS tone or DCS code outside the pickers'
// tables, a two-tone value below the picker's range, an option outside the
// values its image field holds. Whatever the decoder makes of an image
// passes, so a configuration read from a radio can always be written back.
// A channel outside its model's band is only a warning, as the channel
// editor's notice is.
#pragma once

#include "model/Document.h"

#include <cstdint>
#include <string>
#include <vector>

// The heading of the reasons a write is refused.
constexpr char kMsgCannotWrite[] = "The configuration cannot be written to a radio:";
// The beginning of the notice that a loaded file is not a whole configuration.
constexpr char kMsgIncompleteConfiguration[] = "Not a complete configuration:";

struct RadioWriteCheck {
    std::vector<std::string> refusals; // every reason the write may not go on
    std::vector<std::string> warnings; // the write goes on after these
    bool Allowed() const { return refusals.empty(); }
};

// fileProblem: why the file the configuration came from is not whole
// (WholeFileProblem), the first reason when not "".
RadioWriteCheck CheckForRadio(const Document& doc, const std::string& fileProblem = "");

// "FILE is N bytes; a configuration file is 1822 bytes", "" for a file of
// 1822 bytes. A write takes only a whole file: a short one keeps fields of
// whatever was loaded before it.
std::string WholeFileProblem(const std::string& file, uint64_t size);
