// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets: a silent message sink that keeps the
// texts, and an in-process radio line that answers from the fuzz input.
#pragma once

#include "link/RadioLink.h"
#include "model/Messages.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Installs itself while it lives; answers Ok and Yes and prints nothing.
class FuzzMessages : public IMessageSink {
public:
    FuzzMessages();
    ~FuzzMessages() override;
    FuzzMessages(const FuzzMessages&) = delete;
    FuzzMessages& operator=(const FuzzMessages&) = delete;
    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string&) override;
    std::vector<std::string> texts;

private:
    IMessageSink* m_previous;
};

// A radio played by the fuzz input. The input is a row of replies, each a
// length byte followed by that many bytes; every Sleep delivers the next
// reply into the receive queue (the radio answers while the program waits).
// When the input runs out the radio falls silent. Sleeps take no time.
class FuzzRadioLink : public IRadioLink {
public:
    FuzzRadioLink(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int Write(const uint8_t* data, int count) override;
    int GetCount() override { return static_cast<int>(m_queue.size()); }
    bool Get(uint8_t& out) override;
    void Sleep(int milliseconds) override;
    void SetRts(bool) override {}
    void SetDtr(bool) override {}

    int m_writes = 0;
    int m_sleeps = 0;
    long m_sleptMs = 0;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    std::deque<uint8_t> m_queue;
};

class Document;

// Everything that reads a document whatever its values: the EEPROM encoder,
// the data sheet layout and the sheet's lines as the command-line tool's
// show prints them.
void UseDocumentDownstream(Document& doc);

// Stops the fuzzer with a clear reason: libFuzzer keeps the input that did it.
[[noreturn]] void FuzzFail(const char* what, const std::string& detail = std::string());
