// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliFleet.h"

#include "CliCommon.h"

#include "link/TraceLog.h"
#include "model/Messages.h"
#include "model/NumberFormat.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kBarWidth = 40;
constexpr const char kBar[] = "########################################";
constexpr int kRedrawMs = 200;

// ---- Ctrl+C, SIGTERM and SIGHUP ----

std::atomic<int> g_interrupts{0};
std::atomic<int> g_endSignal{0}; // the first SIGTERM or SIGHUP

static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnInterrupt(int /*signal*/) {
    g_interrupts.fetch_add(1);
}

extern "C" void OnEndSignal(int signal) {
    int none = 0;
    g_endSignal.compare_exchange_strong(none, signal);
}

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a prompt waiting for Enter ends at the signal
    sigaction(signal, &action, nullptr);
}

// The record's text of a transfer stopped by the signal.
const char* StoppedBy(int signal) {
    return signal == SIGHUP ? "stopped by SIGHUP" : "stopped by SIGTERM";
}

} // namespace

void WatchStopSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        Catch(SIGINT, OnInterrupt);
        Catch(SIGTERM, OnEndSignal);
        Catch(SIGHUP, OnEndSignal);
        // A reader that closed its end of stdout makes a failed write, not
        // the end of a transfer whose record is still to be written.
        Catch(SIGPIPE, SIG_IGN);
    });
}

int EndSignal() {
    return g_endSignal.load();
}

namespace {

// ---- One radio ----

enum class Display {
    Single, // one radio: its bar and version line as a single transfer shows them
    Lines,  // several radios on a terminal: redrawn progress lines
    Plain,  // several radios, no terminal: a line per event
};

// What the command-line tool shows of one radio's transfer.
class RadioDisplay : public IProtocolObserver {
public:
    RadioDisplay(std::string port, Display display, bool printVersion)
        : m_port(std::move(port)), m_display(display), m_printVersion(printVersion),
          m_bar(display == Display::Single && isatty(STDERR_FILENO) != 0 && !QuietRun()) {}

    void SetProgressPos(int position) override {
        if (m_bar) {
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
        if (!m_printVersion) {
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
        if (filled == m_filled && m_barDrawn) {
            return;
        }
        m_filled = filled;
        m_barDrawn = true;
        std::fprintf(stderr, "\r[%-*.*s] %3d/%d", kBarWidth, filled, kBar, position, kImageSize);
        std::fflush(stderr);
    }
    void EndSingleBar() {
        if (m_barDrawn) {
            std::fputc('\n', stderr);
            std::fflush(stderr);
            m_barDrawn = false;
        }
    }

    const std::string m_port;
    const Display m_display;
    const bool m_printVersion;
    const bool m_bar; // one radio, stderr a terminal
    bool m_barDrawn = false;
    int m_filled = -1;
};

// One radio of a batch: what shows it, its own trace when asked, its transfer.
struct RadioRun {
    std::unique_ptr<RadioDisplay> display;
    std::unique_ptr<TraceLog> trace;
    std::unique_ptr<RadioTransfer> transfer;
};

// ---- Drawing ----

std::string ProgressLine(const RadioTransfer& transfer) {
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
class DoneCount {
public:
    void Add() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_done;
        }
        m_changed.notify_all();
    }
    // True when all have ended, at once or within the time.
    bool WaitForAll(size_t all, int milliseconds) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                  [&] { return m_done >= all; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_done = 0;
};

// Each radio holds three descriptors (its device, its port's wake-up event
// and its stop request): hundreds of radios need more than the usual soft
// limit of 1024, and the hard limit allows it.
void AllowDescriptorsFor(size_t radios) {
    constexpr rlim_t kPerRadio = 3;
    constexpr rlim_t kOthers = 64;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    const rlim_t wanted = kOthers + kPerRadio * radios;
    if (wanted > limit.rlim_cur) {
        limit.rlim_cur =
            limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::string Seconds(int64_t ms) {
    return PrintfText("%lld.%lld s", static_cast<long long>(ms / 1000),
                      static_cast<long long>(ms % 1000 / 100));
}

} // namespace

bool StopRequested() {
    return g_interrupts.load() > 0 || EndSignal() != 0;
}

std::string WithTag(const std::string& path, const std::string& tag) {
    const std::string::size_type pathSlash = path.rfind('/');
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || (pathSlash != std::string::npos && dot < pathSlash) ||
        dot == (pathSlash == std::string::npos ? 0 : pathSlash + 1)) {
        return path + "-" + tag;
    }
    return path.substr(0, dot) + "-" + tag + path.substr(dot);
}

namespace {
// The parts of a port's path, without empty ones and ".".
std::vector<std::string> NameParts(const std::string& name) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= name.size()) {
        const std::string::size_type slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = slash + 1;
    }
    return parts;
}

std::string LastParts(const std::vector<std::string>& parts, size_t count) {
    std::string tag;
    for (size_t i = parts.size() - std::min(count, parts.size()); i < parts.size(); ++i)
        tag += (tag.empty() ? "" : "-") + parts[i];
    return tag;
}
} // namespace

std::vector<std::string> PortTags(const std::vector<RadioPort>& ports) {
    std::vector<std::vector<std::string>> parts;
    parts.reserve(ports.size());
    for (const RadioPort& port : ports)
        parts.push_back(NameParts(port.name));
    std::vector<size_t> used(ports.size(), 1);
    std::vector<std::string> tags(ports.size());
    for (bool longer = true; longer;) {
        for (size_t i = 0; i < ports.size(); ++i)
            tags[i] = LastParts(parts[i], used[i]);
        // Every port whose tag another one shares takes one more part, while it has one.
        longer = false;
        for (size_t i = 0; i < ports.size(); ++i) {
            const bool shared = std::count(tags.begin(), tags.end(), tags[i]) > 1;
            if (shared && used[i] < parts[i].size()) {
                ++used[i];
                longer = true;
            }
        }
    }
    return tags;
}

std::optional<std::vector<RadioResult>> RunBatch(const std::vector<RadioPort>& ports,
                                                 const BatchJob& job,
                                                 const std::function<bool()>& beforeTransfers) {
    WatchStopSignals();
    AllowDescriptorsFor(ports.size());
    const bool several = ports.size() > 1;
    // --quiet: no progress lines, only the messages of a failure.
    const Display display = !several                               ? Display::Single
                            : isatty(STDERR_FILENO) && !QuietRun() ? Display::Lines
                                                                   : Display::Plain;
    const std::vector<std::string> tags = PortTags(ports);
    std::vector<std::unique_ptr<RadioRun>> runs;
    for (size_t i = 0; i < ports.size(); ++i) {
        const RadioPort& port = ports[i];
        auto run = std::make_unique<RadioRun>();
        run->display =
            std::make_unique<RadioDisplay>(port.name, display, !job.quietVersion && !QuietRun());
        if ((!job.tracePath.empty() || job.verbose) && several) {
            run->trace = std::make_unique<TraceLog>(
                job.tracePath.empty() ? std::string() : WithTag(job.tracePath, tags[i]));
            if (job.verbose)
                run->trace->EchoTo(stderr, port.name + ": ");
        }
        run->transfer = std::make_unique<RadioTransfer>(
            port, job, i < job.files.size() ? job.files[i] : job.file,
            run->trace ? run->trace.get() : ProgramTrace(), *run->display, SinkObserver());
        runs.push_back(std::move(run));
    }
    // The ports open first, as the dialog's are open before WRITE is pressed.
    std::vector<bool> opened;
    opened.reserve(runs.size());
    for (auto& run : runs) {
        opened.push_back(run->transfer->Open());
    }
    if (beforeTransfers && !beforeTransfers()) {
        return std::nullopt;
    }
    DoneCount done;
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
    const auto stopAll = [&](const char* why) {
        stopping = true;
        for (auto& run : runs) {
            run->transfer->Stop(why);
        }
    };
    for (;;) {
        if (display == Display::Lines) {
            DrawLines(runs, drawn);
            drawn = true;
        }
        if (done.WaitForAll(runs.size(), kRedrawMs)) {
            break;
        }
        if (const int signal = EndSignal(); signal != 0 && !stopping) {
            // As a second Ctrl+C, whatever came before.
            stopAll(StoppedBy(signal));
            std::fprintf(stderr, "%s: %s: stopping every transfer\n", kProgramName,
                         signal == SIGHUP ? "SIGHUP" : "SIGTERM");
        }
        const int interrupts = g_interrupts.load();
        if (interrupts != interruptsSeen) {
            interruptsSeen = interrupts;
            if (stopping) {
                continue;
            }
            // The first Ctrl+C of this batch lets it finish; any further one stops it.
            if (interrupts >= 2) {
                stopAll(kMsgTransferStopped);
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
    results.reserve(runs.size());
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
                    Seconds(r.durationMs).c_str(), r.OneLineMessage().c_str());
    }
    std::fflush(stdout);
}
