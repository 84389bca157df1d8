// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON writer for the --json output of the commands: one document
// of nested objects and arrays, written compactly on one line. Numbers are
// written without the locale (std::to_chars), strings escaped as the service
// log's flat objects escape them (JsonQuote).
#pragma once

#include <string>
#include <vector>

class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // The key of the next value inside an object.
    void Key(const std::string& key);

    void String(const std::string& text);
    void Number(long long number);
    void Number(int number) { Number(static_cast<long long>(number)); }
    void Number(double number); // shortest text that reads back as the same double
    void Bool(bool value);
    void Null();

    // Key and value in one call.
    void Field(const std::string& key, const std::string& text) { Key(key), String(text); }
    void Field(const std::string& key, const char* text) { Key(key), String(text); }
    void Field(const std::string& key, int number) {
        Key(key), Number(static_cast<long long>(number));
    }
    void Field(const std::string& key, long long number) { Key(key), Number(number); }
    void Field(const std::string& key, double number) { Key(key), Number(number); }
    void Field(const std::string& key, bool value) { Key(key), Bool(value); }

    // The document with a final newline.
    std::string Text() const { return m_text + "\n"; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();

    std::string m_text;
    std::vector<bool> m_hasItems; // one per open object or array
    bool m_afterKey = false;
};
