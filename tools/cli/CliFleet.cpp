// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliFleet.h"

#include "CliCommon.h"

#include "link/TraceLog.h"
#include "model/Messages.h"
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

// ---- Ctrl+C ----

std::atomic<int> g_interrupts{0};

extern "C" void OnInterrupt(int) {
    g_interrupts.fetch_add(1);
}

} // namespace

void WatchCtrlC() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0; // no SA_RESTART: a prompt waiting for Enter ends at Ctrl+C
        sigaction(SIGINT, &action, nullptr);
    });
}

namespace {

// ---- One radio ----

enum class Display {
    Single, // one radio: its bar and version line as a single transfer shows them
    Lines,  // several radios on a terminal: redrawn progress lines
    Plain,  // several radios, no terminal: a line per event
};

// What the command-line tool shows of one radio's transfer.
class CRadioDisplay : public IProtocolObserver {
public:
    CRadioDisplay(const std::string& port, Display display, bool printVersion)
        : m_port(port), m_display(display), m_bPrintVersion(printVersion),
          m_bBar(display == Display::Single && isatty(STDERR_FILENO) != 0 && !QuietRun()) {}

    void SetProgressPos(int position) override {
        if (m_bBar) {
            DrawSingleBar(position + 1);
        }
    }
    void SetProgressVisible(bool visible) override {
        if (!visible) {
            EndSingleBar();
        }
    }
    void SetVersionText(const std::string& text) override {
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
    // On a terminal, several radios' messages go to the table, not between
    // the progress lines; otherwise with the port before them.
    void Message(const std::string& text, const std::string& detail) override {
        EndSingleBar();
        if (m_display == Display::Single) {
            ShowMessage(text, MsgButtons::Ok, detail);
        } else if (m_display == Display::Plain) {
            ShowMessage(m_port + ": " + text, MsgButtons::Ok, detail);
        }
    }

private:
    void DrawSingleBar(int position) {
        const int filled = position * kBarWidth / kImageSize;
        if (filled == m_nFilled && m_bBarDrawn) {
            return;
        }
        m_nFilled = filled;
        m_bBarDrawn = true;
        std::fprintf(stderr, "\r[%-*.*s] %3d/%d", kBarWidth, filled, kBar, position, kImageSize);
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
    bool m_bBarDrawn = false;
    int m_nFilled = -1;
};

// One radio of a batch: what shows it, its own trace when asked, its transfer.
struct RadioRun {
    std::unique_ptr<CRadioDisplay> display;
    std::unique_ptr<CTraceLog> trace;
    std::unique_ptr<CRadioTransfer> transfer;
};

// ---- Drawing ----

std::string ProgressLine(const CRadioTransfer& transfer) {
    const int position = transfer.Position();
    const int filled = position * kBarWidth / kImageSize;
    return PrintfText("%-14s [%-*.*s] %3d/%d  %-6s %s", transfer.Result().port.name.c_str(),
                      kBarWidth, filled, kBar, position, kImageSize, transfer.Version().c_str(),
                      transfer.Status().c_str());
}

void DrawLines(const std::vector<std::unique_ptr<RadioRun>>& runs, bool again) {
    if (again) {
        std::fprintf(stderr, "\033[%zuA", runs.size()); // back to the first line
    }
    for (const auto& run : runs) {
        std::fprintf(stderr, "\r\033[K%s\n", ProgressLine(*run->transfer).c_str());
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
    WatchCtrlC();
    const bool several = ports.size() > 1;
    // --quiet: no progress lines, only the messages of a failure.
    const Display display = !several                               ? Display::Single
                            : isatty(STDERR_FILENO) && !QuietRun() ? Display::Lines
                                                                   : Display::Plain;
    std::vector<std::unique_ptr<RadioRun>> runs;
    for (size_t i = 0; i < ports.size(); ++i) {
        const RadioPort& port = ports[i];
        auto run = std::make_unique<RadioRun>();
        run->display =
            std::make_unique<CRadioDisplay>(port.name, display, !job.quietVersion && !QuietRun());
        if ((!job.tracePath.empty() || job.verbose) && several) {
            run->trace = std::make_unique<CTraceLog>(
                job.tracePath.empty() ? std::string() : WithPortName(job.tracePath, port.name));
            if (job.verbose)
                run->trace->EchoTo(stderr, port.name + ": ");
        }
        run->transfer = std::make_unique<CRadioTransfer>(
            port, job, i < job.files.size() ? job.files[i] : job.file,
            run->trace ? run->trace.get() : ProgramTrace(), *run->display, SinkObserver());
        runs.push_back(std::move(run));
    }
    // The ports open first, as the dialog's are open before WRITE is pressed.
    std::vector<bool> opened;
    for (auto& run : runs) {
        opened.push_back(run->transfer->Open());
    }
    if (beforeTransfers && !beforeTransfers()) {
        return std::nullopt;
    }
    CDoneCount done;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (opened[i]) {
            runs[i]->transfer->Start([&done] { done.Add(); });
        } else {
            done.Add();
        }
    }
    int interruptsSeen = g_interrupts.load();
    bool stopping = false;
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
            if (stopping) {
                continue;
            }
            // The first Ctrl+C of this batch lets it finish; any further one stops it.
            if (interrupts >= 2) {
                stopping = true;
                for (auto& run : runs) {
                    run->transfer->Stop();
                }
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
        run->transfer->Join();
    }
    if (display == Display::Lines) {
        DrawLines(runs, drawn);
    }
    std::vector<RadioResult> results;
    for (auto& run : runs) {
        results.push_back(std::move(run->transfer->Result()));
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
