// SPDX-License-Identifier: GPL-3.0-or-later
// The support trace: with --trace FILE the program and the command-line tool
// log every byte sent to and received from the radio, with the time, so that
// a fault at a customer's radio can be looked at afterwards. Off unless asked
// for. Only what goes over the line is logged, and nothing else of the
// program writes to it (the access password never goes on the line).
#pragma once

#include "link/RadioLink.h"
#include "model/CoreResult.h"
#include "model/MessageObserver.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The lines of one trace file, kept in memory and written whole (atomically)
// at every Save, so a failed save never leaves a damaged trace behind.
class TraceLog {
public:
    explicit TraceLog(std::string path);

    // "HH:MM:SS.mmm TX 76 57 CD", one line per Write.
    void Sent(const uint8_t* data, int count);
    // Received bytes collect into one "RX" line until the next other entry.
    void Received(uint8_t byte);
    // A line of its own ("RTS on", "session ..."), timestamped like the bytes.
    void Note(const std::string& text);
    // Writes the whole trace to its file, or the failure with its reason. A
    // trace without a path only echoes.
    CoreResult Save();
    // Every line also goes to stream as it is complete, after prefix (the
    // command-line tool's --verbose: each exchange on stderr).
    void EchoTo(std::FILE* stream, std::string prefix);

    const std::string& Path() const { return m_path; }
    const std::string& Text() const { return m_text; }

private:
    void FlushReceived();
    void Append(const std::string& line);

    std::string m_path;
    std::string m_text;
    std::string m_received; // the RX line being collected, "" when none
    bool m_truncated = false;
    std::FILE* m_echo = nullptr;
    std::string m_echoPrefix;
};

// The program's trace, set once from the command line; nullptr when off.
void EnableProgramTrace(const std::string& path);
TraceLog* ProgramTrace();

// Takes "--trace FILE" (or "--trace=FILE") out of a program's arguments and
// enables the program's trace with it. false, after saying so on stderr,
// when the option has no file name.
bool TakeTraceOption(int& argc, char** argv);

// A radio line that logs through a trace what passes through it. With no
// trace it only passes everything on. The trace is saved when the link ends;
// a save that fails is reported to the observer ("Cannot save the trace
// file!", with the file and the reason).
class TracedLink : public IRadioLink {
public:
    // session: the first note of this session, e.g. "write /dev/ttyUSB0".
    TracedLink(IRadioLink& inner, TraceLog* trace, const std::string& session,
               IMessageObserver& observer);
    // The program's trace (ProgramTrace()).
    TracedLink(IRadioLink& inner, const std::string& session, IMessageObserver& observer);
    ~TracedLink() override;
    TracedLink(const TracedLink&) = delete;
    TracedLink& operator=(const TracedLink&) = delete;

    int Write(const uint8_t* data, int count) override;
    int GetCount() override { return m_inner.GetCount(); }
    bool Get(uint8_t& out) override;
    void Sleep(int milliseconds) override { m_inner.Sleep(milliseconds); }
    void SetRts(bool on) override;
    void SetDtr(bool on) override;

private:
    IRadioLink& m_inner;
    TraceLog* m_trace;
    IMessageObserver& m_observer;
};
