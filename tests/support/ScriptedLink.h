// SPDX-License-Identifier: GPL-3.0-or-later
// An in-process radio line for the protocol and console engines: the radio's
// replies are scripted, sleeps and line changes are recorded, not done. Each
// reply reaches the receive queue where the engine expects the radio to
// answer: right after a write (the console), or during the sleep before a
// take (the programming protocol, whose short gap inside a written block is
// no take). When the script is used up the radio is silent.
#pragma once

#include "link/RadioLink.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedLink : public IRadioLink {
public:
    enum class Answer { AfterWrite, DuringSleep };

    // quietSleepMs: with DuringSleep, a sleep of this length delivers nothing.
    explicit ScriptedLink(Answer answer = Answer::AfterWrite, int quietSleepMs = -1)
        : m_answer(answer), m_quietSleepMs(quietSleepMs) {}

    int Write(const uint8_t* data, int count) override {
        writes.emplace_back(data, data + count);
        events.push_back("W" + Hex(writes.back()));
        if (onWrite)
            onWrite();
        if (m_answer == Answer::AfterWrite)
            DeliverNextReply();
        return count;
    }
    int GetCount() override { return static_cast<int>(queue.size()); }
    bool Get(uint8_t& out) override {
        if (queue.empty())
            return false;
        out = queue.front();
        queue.pop_front();
        return true;
    }
    void Sleep(int milliseconds) override {
        sleeps.push_back(milliseconds);
        events.push_back("S" + std::to_string(milliseconds));
        if (m_answer == Answer::DuringSleep && milliseconds != m_quietSleepMs)
            DeliverNextReply();
        if (onSleep)
            onSleep();
    }
    void SetRts(bool on) override { events.emplace_back(on ? "RTS+" : "RTS-"); }
    void SetDtr(bool on) override { events.emplace_back(on ? "DTR+" : "DTR-"); }

    // Every byte written, in order.
    std::vector<uint8_t> Written() const {
        std::vector<uint8_t> all;
        for (const std::vector<uint8_t>& frame : writes)
            all.insert(all.end(), frame.begin(), frame.end());
        return all;
    }

    // " 53 66 B9" for the bytes 53 66 B9.
    static std::string Hex(const std::vector<uint8_t>& bytes) {
        std::string text;
        for (uint8_t byte : bytes) {
            char part[4];
            std::snprintf(part, sizeof part, " %02X", byte);
            text += part;
        }
        return text;
    }

    std::deque<std::vector<uint8_t>> replies;
    std::deque<uint8_t> queue;
    std::vector<std::vector<uint8_t>> writes;
    std::vector<std::string> events; // "W 53 66 B9", "S100", "RTS+", "DTR-"
    std::vector<int> sleeps;
    std::function<void()> onWrite;
    std::function<void()> onSleep;

private:
    void DeliverNextReply() {
        if (replies.empty())
            return;
        queue.insert(queue.end(), replies.front().begin(), replies.front().end());
        replies.pop_front();
    }

    const Answer m_answer;
    const int m_quietSleepMs;
};
