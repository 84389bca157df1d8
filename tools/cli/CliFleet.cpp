// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliFleet.h"

#include "CliCommon.h"
#include "CliServiceLog.h"

#include "link/CCommPort.h"
#include "link/ProgrammingProtocol.h"
#include "link/TraceLog.h"
#include "model/NumberFormat.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 40;
constexpr const char kBar[] = "########################################";
constexpr int kRedrawMs = 200;
constexpr int kStopCheckMs = 20;
constexpr const char kMsgStopped[] = "stopped by Ctrl+C";

// ---- Ctrl+C ----

std::atomic<int> g_interrupts{0};

extern "C" void OnInterrupt(int) {
    g_interrupts.fetch_add(1);
}

void InstallInterruptHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: a prompt waiting for Enter ends at Ctrl+C
        sigaction(SIGINT, &action, nullptr);
    });
}

// A line that goes dead once stop is set: nothing is sent or taken and the
// pauses end at once, so the engine ends its transfer with a failure.
class CStoppableLink : public IRadioLink {
public:
    CStoppableLink(IRadioLink& inner, const std::atomic<bool>& stop)
        : m_inner(inner), m_stop(stop) {}
    int Write(const uint8_t* data, int count) override {
        return m_stop ? 0 : m_inner.Write(data, count);
    }
    int GetCount() override { return m_stop ? 0 : m_inner.GetCount(); }
    bool Get(uint8_t& out) override { return !m_stop && m_inner.Get(out); }
    void Sleep(int milliseconds) override {
        for (int left = milliseconds; left > 0 && !m_stop; left -= kStopCheckMs) {
            m_inner.Sleep(left < kStopCheckMs ? left : kStopCheckMs);
        }
    }
    void SetRts(bool on) override { m_inner.SetRts(on); }
    void SetDtr(bool on) override { m_inner.SetDtr(on); }

private:
    IRadioLink& m_inner;
    const std::atomic<bool>& m_stop;
};

// ---- One radio ----

enum class Display {
    Single, // one radio: its bar and version line as a single transfer shows them
    Lines,  // several radios on a terminal: redrawn progress lines
    Plain,  // several radios, no terminal: a line per event
};

// What the engine reports of one radio, read by the thread that draws.
class CRadioState : public IProtocolObserver {
public:
    CRadioState(const std::string& port, Display display, bool printVersion)
        : m_port(port), m_display(display), m_bPrintVersion(printVersion),
          m_bBar(display == Display::Single && isatty(STDERR_FILENO) != 0) {}

    void SetProgressPos(int position) override {
        m_nPosition = position + 1;
        if (position > 0) {
            m_nReached = position + 1;
        }
        if (m_bBar) {
            DrawSingleBar();
        }
    }
    void SetProgressVisible(bool visible) override {
        if (!visible) {
            EndSingleBar();
        }
    }
    void SetStatusText(const std::string& text) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = text;
    }
    void SetVersionText(const std::string& text) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_version = text;
        }
        EndSingleBar();
        if (!m_bPrintVersion) {
            return;
        }
        if (m_display == Display::Single) {
            std::printf("Radio version: %s\n", text.c_str());
        } else if (m_display == Display::Plain) {
            std::printf("%s: radio version %s\n", m_port.c_str(), text.c_str());
        }
        std::fflush(stdout);
    }

    void SetRadioVersion(int version) override { m_nVersionByte = version; }
    // The engine's messages go where the port's own go: the record, and the
    // user as the batch shows them.
    void Message(const std::string& text, const std::string& detail) override {
        EndSingleBar();
        ShowMessage(text, MsgButtons::Ok, detail);
    }

    int Position() const { return m_nPosition; }
    int VersionByte() const { return m_nVersionByte; }
    std::string Status() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_status;
    }
    std::string Version() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_version;
    }
    // The line keeps the bar where the transfer got to (the engine sets it
    // back to 0 at the end).
    void Finish(bool ok) {
        m_nPosition = ok ? kImageSize : m_nReached.load();
        SetStatusText(ok ? "ok" : "failed");
    }

private:
    void DrawSingleBar() {
        const int filled = m_nPosition * kBarWidth / kImageSize;
        if (filled == m_nFilled && m_bBarDrawn) {
            return;
        }
        m_nFilled = filled;
        m_bBarDrawn = true;
        std::fprintf(stderr, "\r[%-*.*s] %3d/%d", kBarWidth, filled, kBar, m_nPosition.load(),
                     kImageSize);
        std::fflush(stderr);
    }
    void EndSingleBar() {
        if (m_bBarDrawn) {
            std::fputc('\n', stderr);
            std::fflush(stderr);
            m_bBarDrawn = false;
        }
    }

    const std::string m_port;
    const Display m_display;
    const bool m_bPrintVersion;
    const bool m_bBar; // one radio, stderr a terminal
    std::atomic<int> m_nPosition{0};
    std::atomic<int> m_nReached{0};
    std::atomic<int> m_nVersionByte{-1};
    mutable std::mutex m_mutex;
    std::string m_status;
    std::string m_version;
    bool m_bBarDrawn = false;
    int m_nFilled = -1;
};

// One radio's transfer: its port, line, engine and record, on its thread.
struct RadioRun {
    RadioResult result;
    std::unique_ptr<CRadioState> state;
    std::unique_ptr<CTransferRecord> record;
    std::unique_ptr<CTraceLog> trace;
    CCommPort port;
    // The line: the port, made dead by a second Ctrl+C, traced when asked.
    std::unique_ptr<CCommPortLink> portLink;
    std::unique_ptr<CStoppableLink> stoppable;
    std::unique_ptr<CTracedLink> link;
    bool opened = false;
    std::thread thread;
};

void Transfer(RadioRun& run, const BatchJob& job, CTransferMessages& messages,
              const std::atomic<bool>& stop) {
    messages.Serve(*run.record);
    RadioResult& result = run.result;
    CWQ500Doc& doc = result.doc;
    {
        const int32_t portOpen = 1;
        CProgrammingProtocol engine(doc, portOpen, *run.link, *run.state);
        engine.m_bVerify = job.verify;
        if (job.press == RadioPress::Write) {
            result.image = job.image; // byte 16 becomes the radio's
            engine.OnWrite(result.image);
            result.ok = engine.m_bWritten != 0;
        } else {
            engine.OnRead(result.image);
            result.ok = engine.m_bRead != 0;
        }
        if (result.ok || job.press == RadioPress::Write) {
            run.record->SetImage(result.image.data(), doc.m_nModel);
        }
    }
    result.versionByte = run.state->VersionByte();
    result.completed = result.ok;
    if (result.ok && job.judge) {
        if (const std::string failure = job.judge(result); !failure.empty()) {
            result.ok = false;
            run.record->NoteMessage(failure, "");
        }
    }
    run.port.Close();
    messages.Leave();
    if (stop.load()) {
        result.ok = false;
        run.record->NoteMessage(kMsgStopped, "");
    }
}

// Ends a radio's record and result, and tells the drawing it is done.
void Finish(RadioRun& run) {
    RadioResult& result = run.result;
    run.record->SetRadioVersion(run.state->Version());
    if (std::string reason; !run.record->Finish(result.ok, &reason)) {
        ShowMessage(kMsgServiceLogFailed, MsgButtons::Ok, reason);
    }
    result.version = run.record->Record().radioVersion;
    result.message = run.record->Record().message;
    result.durationMs = run.record->Record().durationMs;
    run.state->Finish(result.ok);
}

// The trace's name of a transfer: its operation, a write read back being a write.
std::string TraceSession(const std::string& operation) {
    return operation == kOpWriteVerify ? kOpWrite : operation;
}

// ---- Drawing ----

std::string ProgressLine(const RadioRun& run) {
    const int position = run.state->Position();
    const int filled = position * kBarWidth / kImageSize;
    return PrintfText("%-14s [%-*.*s] %3d/%d  %-6s %s", run.result.port.name.c_str(), kBarWidth,
                      filled, kBar, position, kImageSize, run.state->Version().c_str(),
                      run.state->Status().c_str());
}

void DrawLines(const std::vector<std::unique_ptr<RadioRun>>& runs, bool again) {
    if (again) {
        std::fprintf(stderr, "\033[%zuA", runs.size()); // back to the first line
    }
    for (const auto& run : runs) {
        std::fprintf(stderr, "\r\033[K%s\n", ProgressLine(*run).c_str());
    }
    std::fflush(stderr);
}

// How many transfers of a batch have ended; the drawing thread waits on it.
class CDoneCount {
public:
    void Add() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_nDone;
        }
        m_changed.notify_all();
    }
    // True when all have ended, at once or within the time.
    bool WaitForAll(size_t all, int milliseconds) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                  [&] { return m_nDone >= all; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_nDone = 0;
};

std::string Seconds(int64_t ms) {
    return PrintfText("%lld.%lld s", static_cast<long long>(ms / 1000),
                      static_cast<long long>(ms % 1000 / 100));
}

} // namespace

bool StopRequested() {
    return g_interrupts.load() > 0;
}

std::string WithPortName(const std::string& path, const std::string& port) {
    const std::string::size_type slash = port.rfind('/');
    const std::string tag = slash == std::string::npos ? port : port.substr(slash + 1);
    const std::string::size_type pathSlash = path.rfind('/');
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || (pathSlash != std::string::npos && dot < pathSlash) ||
        dot == (pathSlash == std::string::npos ? 0 : pathSlash + 1)) {
        return path + "-" + tag;
    }
    return path.substr(0, dot) + "-" + tag + path.substr(dot);
}

std::optional<std::vector<RadioResult>> RunBatch(const std::vector<RadioPort>& ports,
                                                 const BatchJob& job,
                                                 const std::function<bool()>& beforeTransfers) {
    InstallInterruptHandler();
    const bool several = ports.size() > 1;
    const Display display = !several                ? Display::Single
                            : isatty(STDERR_FILENO) ? Display::Lines
                                                    : Display::Plain;
    // On a terminal, several radios' messages go to the table, not between the lines.
    CTransferMessages messages(display == Display::Plain   ? MessageEcho::PrefixPort
                               : display == Display::Lines ? MessageEcho::RecordOnly
                                                           : MessageEcho::AsIs);
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<RadioRun>> runs;
    for (size_t i = 0; i < ports.size(); ++i) {
        const RadioPort& port = ports[i];
        auto run = std::make_unique<RadioRun>();
        run->result.port = port;
        run->result.doc = job.doc;
        run->state = std::make_unique<CRadioState>(port.name, display, !job.quietVersion);
        run->record =
            std::make_unique<CTransferRecord>(job.operation, port.name, port.identity,
                                              i < job.files.size() ? job.files[i] : job.file);
        if (!job.tracePath.empty() && several) {
            run->trace = std::make_unique<CTraceLog>(WithPortName(job.tracePath, port.name));
        }
        run->portLink = std::make_unique<CCommPortLink>(run->port);
        run->stoppable = std::make_unique<CStoppableLink>(*run->portLink, stop);
        run->link = std::make_unique<CTracedLink>(*run->stoppable,
                                                  run->trace ? run->trace.get() : ProgramTrace(),
                                                  TraceSession(job.operation) + " " + port.name);
        runs.push_back(std::move(run));
    }
    // The ports open first, as the dialog's are open before WRITE is pressed.
    for (auto& run : runs) {
        messages.Serve(*run->record);
        run->opened = OpenRadioPort(run->port, run->result.port, *run->link);
        messages.Leave();
    }
    if (beforeTransfers && !beforeTransfers()) {
        return std::nullopt;
    }
    CDoneCount done;
    for (auto& run : runs) {
        RadioRun& r = *run;
        if (!r.opened) {
            Finish(r);
            done.Add();
            continue;
        }
        r.thread = std::thread([&r, &job, &messages, &stop, &done] {
            Transfer(r, job, messages, stop);
            Finish(r);
            done.Add();
        });
    }
    int interruptsSeen = g_interrupts.load();
    bool drawn = false;
    for (;;) {
        if (display == Display::Lines) {
            DrawLines(runs, drawn);
            drawn = true;
        }
        if (done.WaitForAll(runs.size(), kRedrawMs)) {
            break;
        }
        const int interrupts = g_interrupts.load();
        if (interrupts != interruptsSeen) {
            interruptsSeen = interrupts;
            if (stop) {
                continue;
            }
            // The first Ctrl+C of this batch lets it finish; any further one stops it.
            if (interrupts >= 2) {
                stop = true;
                std::fprintf(stderr, "%s: stopping every transfer\n", kProgramName);
            } else {
                std::fprintf(stderr,
                             "%s: the running transfers finish, no new one starts "
                             "(Ctrl+C again stops them)\n",
                             kProgramName);
            }
        }
    }
    for (auto& run : runs) {
        if (run->thread.joinable()) {
            run->thread.join();
        }
    }
    if (display == Display::Lines) {
        DrawLines(runs, drawn);
    }
    std::vector<RadioResult> results;
    for (auto& run : runs) {
        results.push_back(std::move(run->result));
    }
    return results;
}

void PrintResultTable(const std::vector<RadioResult>& results) {
    std::printf("%-14s %-44s %-6s %-7s %-7s %s\n", "PORT", "DEVICE", "RADIO", "RESULT", "TIME",
                "MESSAGE");
    for (const RadioResult& r : results) {
        std::printf("%-14s %-44s %-6s %-7s %-7s %s\n", r.port.name.c_str(), r.port.identity.c_str(),
                    r.version.empty() ? "-" : r.version.c_str(), r.ok ? "ok" : "failed",
                    Seconds(r.durationMs).c_str(), r.message.c_str());
    }
    std::fflush(stdout);
}
