// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Utf8Text.h"

#include "model/NumberFormat.h"

namespace {
// Tells well-formed UTF-8 from stray bytes and makes text that a terminal shows without obeying
// it. EscapedForTerminal() walks through the text by the length Utf8CharacterAt() returns, while
// ShortEscape() and IsC1Control() pick out characters that need an escape of their own.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
} // namespace

// pos must lie inside text: at its end the terminating null would pass as a character of length 1.
size_t Utf8CharacterAt(const std::string& text, size_t pos) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    // The lead byte's length and the range its second byte must be in, which
    // refuses overlong forms, surrogates and values beyond U+10FFFF (RFC 3629).
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so at() does not read beyond the text.
    if (pos + length > text.size() || at(1) < low || at(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(at(i)))
            return 0;
    }
    return length;
}

const char* ShortEscape(char c) {
    switch (c) {
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    default:
        return nullptr;
    }
}

bool IsC1Control(const std::string& text, size_t pos) {
    return pos + 1 < text.size() && static_cast<unsigned char>(text[pos]) == 0xC2 &&
           static_cast<unsigned char>(text[pos + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[pos + 1]) < 0xA0;
}

std::string EscapedForTerminal(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const size_t length = Utf8CharacterAt(text, pos);
        // Comes before the control test, which would turn a line feed into \x0a.
        if (const char* escape = ShortEscape(text[pos])) {
            shown += escape;
        } else if (byte < 0x20 || byte == 0x7F || length == 0) {
            shown += PrintfText("\\x%02x", byte);
        } else if (IsC1Control(text, pos)) {
            // After 0xC2 the second byte equals the code point: C2 85 is U+0085.
            shown += PrintfText("\\u%04x", static_cast<unsigned char>(text[pos + 1]));
        } else {
            shown.append(text, pos, length);
        }
        // A bad byte is passed alone, so a good character right behind it is still found.
        pos += length == 0 ? 1 : length;
    }
    return shown;
}
