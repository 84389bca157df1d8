// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-radiosim: a radio on a pseudo-terminal, for tests, benchmarks and
// trying the program without a radio. One thread, one poll loop: the line,
// the signals (through a signalfd) and optionally stdin; the poll's time-out
// is the next scheduled answer, so the simulator never spins.
#include "PtyLine.h"
#include "SimOptions.h"
#include "SimRadio.h"
#include "SimTrace.h"
#include "model/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#ifndef TPQ482E_VERSION
#define TPQ482E_VERSION "unknown"
#endif

namespace {

// A steady clock, so changing the system time cannot shift scheduled answers or trace times.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Without a path the image is all zeros and lives in memory only. A missing file is created at
// once with zeros, so a path that cannot be written fails at start and not at the first save.
CoreResult LoadEeprom(const std::string& path, SimRadio::Eeprom& eeprom) {
    eeprom.fill(0);
    if (path.empty()) {
        return {};
    }
    if (access(path.c_str(), F_OK) != 0) {
        return WriteFileAtomically(path, eeprom.data(), eeprom.size());
    }
    std::vector<uint8_t> bytes;
    if (CoreResult read = ReadWholeFile(path, bytes); !read) {
        return read;
    }
    // The array has a fixed size, so a longer file would be copied past its end and a shorter one
    // would leave a partly zeroed image.
    if (bytes.size() != eeprom.size()) {
        return CoreResult::Because(path + " holds " + std::to_string(bytes.size()) +
                                   " bytes, not " + std::to_string(eeprom.size()) +
                                   "; left as it is");
    }
    std::copy(bytes.begin(), bytes.end(), eeprom.begin());
    return {};
}

// Drives the radio from one poll loop. It keeps references to the options, line, radio and trace,
// so these must outlive it.
class Simulator {
public:
    Simulator(const SimOptions& options, PtyLine& line, SimRadio& radio, SimTrace& trace,
              int signals)
        : m_options(options), m_line(line), m_radio(radio), m_trace(trace), m_signals(signals),
          m_startMs(NowMs()) {}

    // Runs until a signal, the end of stdin (when asked) or a hang-up.
    int Run() {
        while (!m_done) {
            if (!WaitAndServe()) {
                return 1;
            }
            SaveIfAsked(m_radio.TakeSaveRequest());
        }
        // Blocks acknowledged in a transfer that never completed raised no save request; they are
        // saved here, before the exit status is decided.
        SaveIfAsked(m_radio.IsDirty());
        return m_saveFailed ? 1 : 0;
    }

private:
    // Indexes into the poll array, so the order must match the initialisers in WaitAndServe.
    enum { kSignals, kLine, kStdin, kFdCount };

    bool WaitAndServe() {
        // poll skips a negative descriptor and reports no events for it, which switches stdin off
        // without changing the indexes.
        pollfd fds[kFdCount] = {{m_signals, POLLIN, 0},
                                {m_line.Master(), POLLIN, 0},
                                {m_options.exitOnStdinEof ? STDIN_FILENO : -1, POLLIN, 0}};
        // With nothing scheduled, -1 waits until a descriptor has something to report.
        int timeout = -1;
        if (const std::optional<int64_t> deadline = m_radio.NextDeadline()) {
            // A deadline already past must become 0, since poll takes a negative time-out as
            // endless: due at 5000 and now 5020 would give -20.
            timeout = static_cast<int>(std::max<int64_t>(0, *deadline - NowMs()));
        }
        if (poll(fds, kFdCount, timeout) < 0 && errno != EINTR) {
            std::perror("tpq482e-radiosim: poll");
            return false;
        }
        // The signal only sets the flag; the rest of this pass still runs, so answers already due
        // go out before Run leaves its loop.
        if (fds[kSignals].revents & POLLIN) {
            m_done = true;
        }
        // A closed pipe can report POLLHUP without POLLIN, and only a read then shows the end of
        // input.
        if (fds[kStdin].revents & (POLLIN | POLLHUP | POLLERR)) {
            DrainStdin();
        }
        if (fds[kLine].revents & POLLIN) {
            ReceiveFromLine();
        }
        // Read after the input was handled, so an answer that became due at the moment of receipt
        // goes out in this same pass.
        const int64_t now = NowMs();
        m_radio.Expire(now);
        for (const SimOutput& output : m_radio.TakeDue(now)) {
            Send(output);
        }
        return true;
    }

    // What arrives is thrown away; only the end of input or a real read error stops the simulator.
    void DrainStdin() {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            m_done = true;
        }
    }

    void ReceiveFromLine() {
        uint8_t buffer[512];
        const ssize_t n = read(m_line.Master(), buffer, sizeof buffer);
        if (n <= 0) {
            return; // nobody on the line, or a read error: nothing received
        }
        const int64_t now = NowMs();
        m_trace.Log(now - m_startMs, '<', buffer, static_cast<size_t>(n));
        m_radio.Receive(buffer, static_cast<int>(n), now);
    }

    void Send(const SimOutput& output) {
        // write may accept only part of the bytes, so the loop continues from the count already
        // sent.
        size_t sent = 0;
        while (sent < output.bytes.size()) {
            const ssize_t n =
                write(m_line.Master(), output.bytes.data() + sent, output.bytes.size() - sent);
            if (n <= 0) {
                break; // the line is full: the rest is lost like bytes on a wire
            }
            sent += static_cast<size_t>(n);
        }
        const int64_t elapsed = NowMs() - m_startMs;
        // Only the bytes that went out are logged. An output without bytes, one that just hangs
        // up, gets no line here.
        if (!output.bytes.empty()) {
            m_trace.Log(elapsed, '>', output.bytes.data(), sent,
                        sent < output.bytes.size() ? "(line full, rest dropped)" : "");
        }
        if (output.hangUpAfter) {
            m_trace.Log(elapsed, '>', nullptr, 0, "hang-up");
            m_line.Close();
            m_done = true;
        }
    }

    // The radio is marked saved only after a successful write, so after a failure it stays dirty
    // and Run tries again at the end. The failure flag is never cleared: the exit status is 1 even
    // if that later try succeeds.
    void SaveIfAsked(bool asked) {
        if (!asked || m_options.eepromPath.empty()) {
            return;
        }
        const SimRadio::Eeprom& eeprom = m_radio.EepromBytes();
        const CoreResult written =
            WriteFileAtomically(m_options.eepromPath, eeprom.data(), eeprom.size());
        if (written) {
            m_radio.MarkSaved();
        } else {
            std::fprintf(stderr, "tpq482e-radiosim: cannot save %s: %s\n",
                         m_options.eepromPath.c_str(), written.Reason().c_str());
            m_saveFailed = true;
        }
    }

    const SimOptions& m_options;
    PtyLine& m_line;
    SimRadio& m_radio;
    SimTrace& m_trace;
    int m_signals;
    int64_t m_startMs;
    bool m_done = false;
    bool m_saveFailed = false;
};

// Status 2 means the simulator could not start; Run returns 1 for failures after that.
int Fail(const std::string& error) {
    std::fprintf(stderr, "tpq482e-radiosim: %s\n", error.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const CoreValue<SimCommand> command = ParseSimOptions(argc, argv);
    if (!command) {
        std::fprintf(stderr, "tpq482e-radiosim: %s\n%s", command.Reason().c_str(), SimUsage());
        return 2;
    }
    switch (command.Value().action) {
    case SimCommand::Action::ShowHelp:
        std::fputs(SimUsage(), stdout);
        return 0;
    case SimCommand::Action::ShowVersion:
        std::printf("tpq482e-radiosim %s\n", TPQ482E_VERSION);
        return 0;
    case SimCommand::Action::Run:
        break;
    }
    const SimOptions& options = command.Value().options;
    SimRadio::Eeprom eeprom{};
    if (const CoreResult loaded = LoadEeprom(options.eepromPath, eeprom); !loaded) {
        return Fail(loaded.Reason());
    }
    SimTrace trace;
    if (!options.tracePath.empty() && !trace.Open(options.tracePath)) {
        return Fail("cannot open trace file " + options.tracePath);
    }

    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGHUP);
    // Blocked before the signalfd is made: an unblocked signal would take its default action and
    // end the process without the final save.
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    const int signals = signalfd(-1, &mask, SFD_CLOEXEC);
    if (signals < 0) {
        return Fail("signalfd failed");
    }

    PtyLine line;
    CoreResult opened = line.Open();
    if (opened && !options.linkPath.empty()) {
        opened = line.Link(options.linkPath);
    }
    if (!opened) {
        return Fail(opened.Reason());
    }
    std::printf("%s\n", line.SlavePath().c_str());
    // Stdout is fully buffered when it is a pipe, so without the flush a program waiting for the
    // path would not get it.
    std::fflush(stdout);

    // The radio works on its own copy of the EEPROM but refers to the options, which live in
    // command until main returns.
    SimRadio radio(options, eeprom);
    Simulator simulator(options, line, radio, trace, signals);
    const int status = simulator.Run();
    line.Close();
    close(signals);
    return status;
}
