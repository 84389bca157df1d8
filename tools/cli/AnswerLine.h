// SPDX-License-Identifier: GPL-3.0-or-later
// One line typed on standard input in answer to a prompt (Enter after the
// power cycle, the next batch, a password), read with a bound: whatever is
// on stdin (/dev/zero, a file without line breaks) the program reads no
// more than one line of kMaxAnswerBytes.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t kMaxAnswerBytes = 1024;
// What a prompt says of a line too long, after its own words.
constexpr const char kAnswerTooLong[] = "the line on stdin is longer than 1 KiB";

enum class Answer {
    Line,    // a line (without its newline), or the last text before the end of input
    End,     // stdin ended, or Ctrl+C came, before anything was typed
    TooLong, // more than kMaxAnswerBytes before a newline: refused, nothing more read
};

// Reads one line from standard input a byte at a time, so that nothing after
// the line is taken from stdin (the next prompt reads it).
Answer ReadAnswerLine(std::string& line);
