// SPDX-License-Identifier: GPL-3.0-or-later
// The differences between two configurations in the window's words, one
// line per field: "Channel 3: RX frequency 460.0125 → 460.0250 MHz",
// "Channel 8: Scan ON → OFF", "Model WQ640 → WQ540". diff, verify, the
// check after a write and the window's comparisons all use them.
#pragma once

#include "model/Document.h"

#include <string>
#include <vector>

// Between the two values of a difference line.
constexpr char kDifferenceArrow[] = " \xE2\x86\x92 "; // " → "

struct FieldDifference {
    int channel;      // 1..16, 0 for an option of the configuration
    std::string key;  // stable machine key: "rx_frequency", "scan", "model"
    std::string from; // the values as the window shows them: "460.0125", "ON"
    std::string to;
    std::string text; // the whole line
};

// Every field the window shows or the radio holds that differs from a to b:
// the options in file order, then the channels, then the PLL IC, the radio
// parameter bytes and the pass-through bytes. Fields kept only in the file
// (the reserved ones) are left out.
std::vector<FieldDifference> CompareConfigurations(const Document& a, const Document& b);

// The lines of CompareConfigurations.
std::vector<std::string> DifferenceLines(const Document& a, const Document& b);
