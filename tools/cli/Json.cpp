// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.h"

#include "model/FlatJson.h"

#include <charconv>
#include <cmath>

void CJsonWriter::BeforeValue() {
    if (m_bAfterKey) {
        m_bAfterKey = false;
        return;
    }
    if (!m_hasItems.empty()) {
        if (m_hasItems.back())
            m_text += ',';
        m_hasItems.back() = true;
    }
}

void CJsonWriter::Open(char bracket) {
    BeforeValue();
    m_text += bracket;
    m_hasItems.push_back(false);
}

void CJsonWriter::Close(char bracket) {
    m_text += bracket;
    m_hasItems.pop_back();
}

void CJsonWriter::Key(const std::string& key) {
    BeforeValue();
    m_text += JsonQuote(key);
    m_text += ':';
    m_bAfterKey = true;
}

void CJsonWriter::String(const std::string& text) {
    BeforeValue();
    m_text += JsonQuote(text);
}

void CJsonWriter::Number(long long number) {
    BeforeValue();
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, result.ptr);
}

void CJsonWriter::Number(double number) {
    if (!std::isfinite(number))
        return Null(); // JSON has no infinities
    BeforeValue();
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    m_text.append(digits, result.ptr);
}

void CJsonWriter::Bool(bool value) {
    BeforeValue();
    m_text += value ? "true" : "false";
}

void CJsonWriter::Null() {
    BeforeValue();
    m_text += "null";
}
