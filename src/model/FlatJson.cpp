// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FlatJson.h"

#include "model/NumberFormat.h"
#include "model/Utf8Text.h"

namespace {
// Where the escapes of bytes that are no UTF-8 start: byte 0x80 is \udc80,
// byte 0xff is \udcff (as Python's "surrogateescape" does).
constexpr unsigned kRawByteSurrogates = 0xDC00;
// Stands in for a surrogate that is neither half of a pair nor an escaped raw byte, because UTF-8
// has no encoding for surrogates.
constexpr unsigned kReplacementCharacter = 0xFFFD;

// Character classes of JSON itself, whatever the locale says.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Returns -1 for a character that is no hex digit, which Hex4 takes as failure. Both cases are
// accepted: 'b' and 'B' are 11.
int HexValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

FlatJsonWriter& FlatJsonWriter::Add(const std::string& name, const std::string& value) {
    // The value is stored as finished JSON text, so Text can join strings and numbers alike. A
    // name added twice is written twice, and ParseFlatJson then keeps the later value.
    m_fields.emplace_back(name, JsonQuote(value));
    return *this;
}

FlatJsonWriter& FlatJsonWriter::Add(const std::string& name, int64_t value) {
    m_fields.emplace_back(name, std::to_string(value));
    return *this;
}

std::string FlatJsonWriter::Text() const {
    std::string text = "{";
    for (const auto& [name, value] : m_fields) {
        // A length above 1 means that a field already follows the brace, so the comma goes before
        // each field but the first. Without fields the result is {}.
        if (text.size() > 1) {
            text += ", ";
        }
        // Only the name is quoted here; the value was quoted in Add, and a second pass would
        // escape its escapes.
        text += JsonQuote(name) + ": " + value;
    }
    return text + "}";
}

std::string JsonQuote(const std::string& text) {
    std::string quoted = "\"";
    quoted.reserve(text.size() + 2);
    for (size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        const auto byte = static_cast<unsigned char>(c);
        // Taken before the branches because it serves three ends: 0 marks a byte that is no UTF-8,
        // otherwise it is the number of bytes to copy, and it sets the step to the next character.
        const size_t length = Utf8CharacterAt(text, pos);
        if (const char* escape = ShortEscape(c)) {
            quoted += escape;
        } else if (c == '"') {
            quoted += "\\\"";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += PrintfText("\\u%04x", byte);
        } else if (IsC1Control(text, pos)) {
            // Escaped like the C0 controls, so that the JSON on a terminal cannot act on it.
            quoted += PrintfText("\\u%04x", static_cast<unsigned char>(text[pos + 1]));
        } else if (length == 0) {
            // A byte that is no UTF-8 as the lone surrogate U+DC00 + byte, which
            // no UTF-8 text holds: the reader gives the byte back.
            quoted += PrintfText("\\u%04x", kRawByteSurrogates + byte);
        } else {
            quoted.append(text, pos, length);
        }
        pos += length == 0 ? 1 : length;
    }
    return quoted + "\"";
}

namespace {

// Reads by descent with one cursor, m_pos, that the methods move forward as they accept text. A
// false from any of them ends the parse: Object then returns nullopt and drops the fields read so
// far. The cursor is not reset, so a reader serves for one call of Object.
class FlatJsonReader {
public:
    explicit FlatJsonReader(const std::string& text) : m_text(text) {}

    std::optional<std::map<std::string, std::string>> Object() {
        std::map<std::string, std::string> fields;
        if (!Expect('{')) {
            return std::nullopt;
        }
        // An empty object ends here. Otherwise at least one field must follow, and another after
        // each comma, so {"a": 1,} is refused.
        if (!Expect('}')) {
            do {
                std::string name;
                std::string value;
                if (!String(name) || !Expect(':') || !Value(value)) {
                    return std::nullopt;
                }
                // A repeated name keeps its last value. The kind of value is lost: 5 and "5" both
                // give the text 5.
                fields[name] = value;
            } while (Expect(','));
            if (!Expect('}')) {
                return std::nullopt;
            }
        }
        SkipBlanks();
        // Blanks may follow the closing brace, a line's newline among them, but a second object on
        // the line makes the whole text invalid.
        if (m_pos != m_text.size()) {
            return std::nullopt;
        }
        return fields;
    }

private:
    void SkipBlanks() {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) {
            ++m_pos;
        }
    }
    // Consumes c only when it comes next. On a mismatch just the blanks are gone, so the caller
    // can try another character at the same place, as Object does with '}' before a name.
    bool Expect(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool Value(std::string& value) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            return String(value);
        }
        const size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') {
            ++m_pos;
        }
        while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) {
            ++m_pos;
        }
        value = m_text.substr(start, m_pos - start);
        // A nested object, an array, true or null leaves no digits and is refused here. For 1.5
        // this returns 1, and Object then fails at the point. The digits have no length limit, so
        // a caller that converts them must check the range.
        return !value.empty() && value != "-";
    }
    bool String(std::string& out) {
        out.clear();
        if (!Expect('"')) {
            return false;
        }
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                // Copying byte by byte keeps UTF-8 whole: the bytes of a multi-byte character are
                // all 0x80 or above, so none can pass for a quote or backslash.
                out += c;
                continue;
            }
            if (m_pos >= m_text.size()) {
                return false;
            }
            const char e = m_text[m_pos++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u':
                if (!Unicode(out)) {
                    return false;
                }
                break;
            default:
                // Covers the escaped quote, backslash and slash, which stand for themselves.
                out += e;
                break;
            }
        }
        return false;
    }
    // \uXXXX (already past the u) as UTF-8; a surrogate pair makes one
    // character, a lone \udc80 to \udcff is the byte 0x80 to 0xff that was
    // no UTF-8 (JsonQuote), any other lone surrogate is U+FFFD.
    bool Unicode(std::string& out) {
        unsigned code = 0;
        if (!Hex4(m_pos, code)) {
            return false;
        }
        m_pos += 4;
        unsigned low = 0;
        if (IsHighSurrogate(code) && m_text.compare(m_pos, 2, "\\u") == 0 && Hex4(m_pos + 2, low) &&
            IsLowSurrogate(low)) {
            m_pos += 6;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= kRawByteSurrogates + 0x80 && code <= kRawByteSurrogates + 0xFF) {
            out += static_cast<char>(code - kRawByteSurrogates);
            return true;
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = kReplacementCharacter;
        }
        // The size of the code sets the number of bytes: U+00E9 becomes C3 A9, and U+1F600 becomes
        // F0 9F 98 80.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    }
    static bool IsHighSurrogate(unsigned code) { return code >= 0xD800 && code < 0xDC00; }
    static bool IsLowSurrogate(unsigned code) { return code >= 0xDC00 && code < 0xE000; }
    // The four hex digits at pos, not consumed.
    bool Hex4(size_t pos, unsigned& code) const {
        if (pos + 4 > m_text.size()) {
            return false;
        }
        code = 0;
        for (size_t i = pos; i < pos + 4; ++i) {
            const int digit = HexValue(m_text[i]);
            if (digit < 0) {
                return false;
            }
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    // A reference, so the text must outlive the reader.
    const std::string& m_text;
    size_t m_pos = 0;
};

} // namespace

std::optional<std::map<std::string, std::string>> ParseFlatJson(const std::string& text) {
    return FlatJsonReader(text).Object();
}
