// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts that never depend on the user's locale. The radio's texts,
// files and data sheets are defined with a decimal point, and a technician
// with LANG=de_DE.UTF-8 must see and type the same numbers as anyone else,
// so every printf-style formatting and every reading of a real number in the
// program goes through these functions (a source check in the tests keeps
// it so). They are thread-safe: the C locale is taken per call and per
// thread, whatever setlocale the process has seen.
#pragma once

#include <string>
#include <string_view>

// printf-style formatting into a string of any length, in the C locale.
std::string PrintfText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One double by a printf format with a single floating conversion; empty for
// NaN and infinities.
std::string RealText(const char* format, double value);

// A whole text that is a finite decimal number ("150.0125", "-5", "+1e3"),
// always with a decimal point; false for anything else (blanks, a comma,
// hexadecimal, "inf", trailing text).
bool ReadReal(std::string_view text, double& value);
