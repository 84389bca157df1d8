// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.h"

#include "model/FlatJson.h"

#include <charconv>
#include <cmath>

// Builds one JSON text by appending to a string. Values and keys pass through BeforeValue, which
// sets commas from a stack holding one flag per open bracket; a key leaves a mark, so its value
// follows the colon without a comma. The caller must pair the brackets and give each object value
// a key.
void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasItems.empty()) {
        if (m_hasItems.back())
            m_text += ',';
        m_hasItems.back() = true;
    }
}

void JsonWriter::Open(char bracket) {
    // Runs before the push, so the comma is judged by the parent's flag, not the new container's.
    BeforeValue();
    m_text += bracket;
    m_hasItems.push_back(false);
}

void JsonWriter::Close(char bracket) {
    m_text += bracket;
    m_hasItems.pop_back();
}

void JsonWriter::Key(const std::string& key) {
    BeforeValue();
    m_text += JsonQuote(key);
    m_text += ':';
    m_afterKey = true;
}

void JsonWriter::String(const std::string& text) {
    BeforeValue();
    m_text += JsonQuote(text);
}

void JsonWriter::Number(long long number) {
    BeforeValue();
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, result.ptr);
}

void JsonWriter::Number(double number) {
    if (!std::isfinite(number))
        return Null(); // JSON has no infinities
    BeforeValue();
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, result.ptr);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    m_text += "null";
}
