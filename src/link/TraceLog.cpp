// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TraceLog.h"

#include "model/AtomicFile.h"
#include "model/NumberFormat.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {
// A trace of hours of console use stays far below this; beyond it the trace
// stops growing rather than filling the memory.
constexpr size_t kMaxTraceBytes = 16u * 1024u * 1024u;
constexpr const char kMsgTraceFailed[] = "Cannot save the trace file!";

// The seconds and the milliseconds come from one clock reading, so they cannot disagree at a
// second boundary.
std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const int millis =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return PrintfText("%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
}

// The leading space lets bytes be appended straight after "TX" or "RX".
std::string Hex(uint8_t byte) {
    return PrintfText(" %02X", byte);
}

std::unique_ptr<TraceLog> g_programTrace;
} // namespace

TraceLog::TraceLog(std::string path) : m_path(std::move(path)) {}

void TraceLog::EchoTo(std::FILE* stream, std::string prefix) {
    m_echo = stream;
    m_echoPrefix = std::move(prefix);
}

// The echo comes before the size checks, so a full trace still echoes each line while the kept
// text stays as it is.
void TraceLog::Append(const std::string& line) {
    if (m_echo)
        std::fputs((m_echoPrefix + line).c_str(), m_echo);
    if (m_truncated)
        return;
    // A line that would pass the limit is dropped whole, never cut. The closing notice is added on
    // top of the limit, once, because m_truncated ends later calls early.
    if (m_text.size() + line.size() > kMaxTraceBytes) {
        m_text += TimeStamp() + " trace full: nothing more is logged\n";
        m_truncated = true;
        return;
    }
    m_text += line;
}

// Received bytes arrive one at a time and gather in m_received as a single line, stamped with the
// time of the first. Whatever else is logged or saved flushes that line first, which keeps the
// trace in the order of the traffic.
void TraceLog::FlushReceived() {
    if (m_received.empty())
        return;
    Append(m_received + "\n");
    m_received.clear();
}

void TraceLog::Sent(const uint8_t* data, int count) {
    FlushReceived();
    std::string line = TimeStamp() + " TX";
    for (int i = 0; i < count; ++i)
        line += Hex(data[i]);
    Append(line + "\n");
}

void TraceLog::Received(uint8_t byte) {
    if (m_received.empty())
        m_received = TimeStamp() + " RX";
    m_received += Hex(byte);
}

void TraceLog::Note(const std::string& text) {
    FlushReceived();
    Append(TimeStamp() + " " + text + "\n");
}

// The text is not cleared, so a later save writes the earlier sessions again along with the new
// ones. Without a path there is nothing to write, and that counts as success.
CoreResult TraceLog::Save() {
    FlushReceived();
    if (m_path.empty())
        return {};
    return WriteFileAtomically(m_path, m_text.data(), m_text.size());
}

// A second call destroys the previous trace, so a pointer taken from ProgramTrace before it must
// no longer be used.
void EnableProgramTrace(const std::string& path) {
    g_programTrace = std::make_unique<TraceLog>(path);
}

TraceLog* ProgramTrace() {
    return g_programTrace.get();
}

// Takes the option out of argv by moving the kept words down in place: "app --trace t.log x"
// becomes "app x" with argc 2. On false argc is unchanged.
bool TakeTraceOption(int& argc, char** argv) {
    static const std::string kOption = "--trace";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == kOption && i + 1 < argc && argv[i + 1][0] != '\0') {
            EnableProgramTrace(argv[++i]);
        } else if (word.compare(0, kOption.size() + 1, kOption + "=") == 0 &&
                   word.size() > kOption.size() + 1) {
            EnableProgramTrace(word.substr(kOption.size() + 1));
        } else if (word == kOption || word == kOption + "=") {
            std::fprintf(stderr, "%s: --trace needs a file name\n", argv[0]);
            return false;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps argv ended by a null pointer, as at program start.
    argv[argc] = nullptr;
    return true;
}

TracedLink::TracedLink(IRadioLink& inner, TraceLog* trace, const std::string& session,
                       IMessageObserver& observer)
    : m_inner(inner), m_trace(trace), m_observer(observer) {
    if (m_trace)
        m_trace->Note(session);
}

TracedLink::TracedLink(IRadioLink& inner, const std::string& session, IMessageObserver& observer)
    : TracedLink(inner, ProgramTrace(), session, observer) {}

// A destructor has no result to return, so a failed save goes to the observer; trace and observer
// must outlive the link.
TracedLink::~TracedLink() {
    if (!m_trace)
        return;
    if (const CoreResult saved = m_trace->Save(); !saved)
        m_observer.Message(kMsgTraceFailed, m_trace->Path() + ": " + saved.Reason());
}

int TracedLink::Write(const uint8_t* data, int count) {
    const int sent = m_inner.Write(data, count);
    if (m_trace) {
        // Only the bytes that went out are traced: 10 sent of 24 gives ten bytes and then the note
        // "sent 10 of 24 bytes". A negative result counts as none.
        m_trace->Sent(data, sent > 0 ? sent : 0);
        if (sent != count)
            m_trace->Note("sent " + std::to_string(sent) + " of " + std::to_string(count) +
                          " bytes");
    }
    return sent;
}

bool TracedLink::Get(uint8_t& out) {
    const bool got = m_inner.Get(out);
    // When nothing was taken, out holds no received byte.
    if (got && m_trace)
        m_trace->Received(out);
    return got;
}

// The note records the request, whether or not the device has the line.
void TracedLink::SetRts(bool on) {
    if (m_trace)
        m_trace->Note(on ? "RTS on" : "RTS off");
    m_inner.SetRts(on);
}

void TracedLink::SetDtr(bool on) {
    if (m_trace)
        m_trace->Note(on ? "DTR on" : "DTR off");
    m_inner.SetDtr(on);
}
