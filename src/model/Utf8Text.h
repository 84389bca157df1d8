// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from outside the program (file names, port names, the radio's
// messages) are bytes, not always UTF-8 and not always printable. These
// tell the two apart, for JSON that stays UTF-8 and a terminal that only
// shows what it is given.
#pragma once

#include <cstddef>
#include <string>

// The length (1 to 4) of the UTF-8 character that starts at text[pos]; 0
// when the bytes there are none: a stray continuation byte, a cut-off or
// overlong sequence, a surrogate or a value beyond U+10FFFF.
size_t Utf8CharacterAt(const std::string& text, size_t pos);

// The escape that JSON and C share for a backslash, a line feed, a tab or a
// carriage return ("\\n" for '\n'); nullptr for any other character.
const char* ShortEscape(char c);

// True when a C1 control character (U+0080 to U+009F, which a terminal may
// obey as ESC sequences) starts at text[pos].
bool IsC1Control(const std::string& text, size_t pos);

// text for a terminal: control characters (C0, DEL and C1) as \n, \t, \r
// or \xHH (\u0085 for a C1 character), bytes that are no UTF-8 as \xHH and
// a backslash as \\; everything else as it is.
std::string EscapedForTerminal(const std::string& text);
