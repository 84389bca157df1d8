// SPDX-License-Identifier: GPL-3.0-or-later
// What the programming protocol and the console need of the line to the
// radio: send a frame, sleep a fixed time, take what the receive queue holds.
// CommPort serves it for real; tests and fuzzers put an in-process link in
// its place; the window's link keeps repainting while it sleeps.
#pragma once

#include <cstdint>

// What the protocol and the console show when the port was never opened.
constexpr const char kMsgPortError[] = "Port Error!";

class IRadioLink {
public:
    virtual ~IRadioLink() = default;
    // Sends count bytes; returns how many went out.
    virtual int Write(const uint8_t* data, int count) = 0;
    // Bytes held in the receive queue now.
    virtual int GetCount() = 0;
    // Takes one byte; false when the queue is empty (out is not written).
    virtual bool Get(uint8_t& out) = 0;
    // The protocol's fixed pause between sending and taking.
    virtual void Sleep(int milliseconds) = 0;
    // The modem-control lines; a line that the device does not have is ignored.
    virtual void SetRts(bool on) = 0;
    virtual void SetDtr(bool on) = 0;
};

// Drops what the receive queue holds now. Bytes nobody took stay queued
// across exchanges and port openings (the frame a failed read left, the rest
// of a one-byte take); none of them answers what is sent next, and a 0x55 or
// 0xAA among them would be taken for the radio's answer.
inline void DiscardQueued(IRadioLink& link) {
    uint8_t byte = 0;
    for (int count = link.GetCount(); count > 0 && link.Get(byte); --count) {
    }
}
