// SPDX-License-Identifier: GPL-3.0-or-later
// Flat JSON objects (one level of "name": value, values strings or whole
// numbers), written and read back: the service log's line format. Numbers
// are whole, so nothing depends on the locale's decimal sign.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Builds one object in the order the fields are added.
class FlatJsonWriter {
public:
    FlatJsonWriter& Add(const std::string& name, const std::string& value);
    FlatJsonWriter& Add(const std::string& name, int64_t value);
    // {"a": "x", "b": 2} on one line, no newline.
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::string>> m_fields; // name, JSON value
};

// A JSON string literal of text, itself valid UTF-8 whatever text holds:
// quotes, backslash and control characters (C0, DEL, C1) escaped, UTF-8
// passed through, and each byte that is no UTF-8 as the lone surrogate
// \udc80 to \udcff (byte 0xe9 is \udce9), which ParseFlatJson turns back
// into the byte.
std::string JsonQuote(const std::string& text);

// The fields of one flat object; strings unescaped, numbers as their digits.
// Empty when text is not one flat object (nested values are refused).
std::optional<std::map<std::string, std::string>> ParseFlatJson(const std::string& text);
