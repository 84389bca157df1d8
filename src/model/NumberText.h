// SPDX-License-Identifier: GPL-3.0-or-later
// How every edit box of the program turns its text into a number: at most
// the first 9 characters are read (a longer entry is cut there, the same in
// every box), a decimal number from the start, leading blanks and a sign
// allowed, reading stops at the first character that does not fit; text that
// does not start with a number gives 0.
#pragma once

#include <cstdint>
#include <string>

constexpr size_t kNumberTextLimit = 9;

// A real number with an optional fraction (frequencies, tones). Never NaN or infinite.
double TextToDouble(const std::string& text);
// A decimal integer (delays, times, DCS codes), clamped to the int32 range.
int32_t TextToInt(const std::string& text);
// A number brought down to a step: divided by the step, truncated toward zero, multiplied again.
int32_t RoundDownToStep(int32_t value, int32_t step);
