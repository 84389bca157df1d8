// SPDX-License-Identifier: GPL-3.0-or-later
// The CTCSS tone table (49 tones) and the DCS code table (104 codes) that
// the pickers show and the EEPROM image codes by position.
#pragma once

#include <cstdint>

constexpr int kCtcssCount = 49;
constexpr int kCtcssRows = 7;
constexpr int kCtcssCols = 7;
constexpr int kDcsCount = 104;
constexpr int kDcsRows = 8;
constexpr int kDcsCols = 13;

extern const double g_ctcssTones[kCtcssCount]; // Hz, in table order
extern const bool g_ctcssPink[kCtcssCount];    // shown with a pink background
extern const int32_t g_dcsCodes[kDcsCount];    // octal digits read as decimal

// Pink background of marked tones, red 255, green 204, blue 255.
constexpr uint32_t kPinkRgb = 0xFFCCFF;

// Position of a tone by exact equality, or -1.
int CtcssIndex(double tone);
// Position of a DCS code, or -1.
int DcsIndex(int32_t code);
// Whether a tone is one of the pink ones.
bool IsPinkTone(double tone);
