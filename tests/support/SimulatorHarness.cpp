// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatorHarness.h"

#include "model/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs the radio simulator as a child process for the length of a test. Start ends any earlier
// run, forks with pipes on the child's stdin and stdout, and takes the first line printed as the
// device path. Stop closes the stdin pipe, sends SIGTERM and polls until the child is gone, with
// SIGKILL as the last resort. Both IsRunning and Stop collect the child through Reap, which keeps
// the exit status and clears m_pid so that an old pid is not signalled again.
constexpr int kStartTimeoutMs = 5000;
constexpr int kStopTimeoutMs = 5000;

// Reads the first line of fd within the time-out; false when none came.
bool ReadFirstLine(int fd, std::string& line) {
    // One deadline covers the whole line, so a child that prints slowly cannot stretch the wait.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    line.clear();
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        // End of file means the child closed its output or died, which ends the wait before the
        // time-out.
        if (n <= 0) {
            return false;
        }
        if (c == '\n') {
            return !line.empty();
        }
        line += c;
    }
}

} // namespace

std::string SimulatorHarness::BinaryPath() {
    return TPQ_BIN_DIR "/tools/tpq482e-radiosim";
}

SimulatorHarness::~SimulatorHarness() {
    Stop();
}

bool SimulatorHarness::Start(const std::string& eepromPath,
                             const std::vector<std::string>& options) {
    Stop();
    m_exitStatus = -1;
    m_eepromPath = eepromPath;
    std::vector<std::string> args = {BinaryPath(), "--eeprom", eepromPath, "--exit-on-stdin-eof"};
    args.insert(args.end(), options.begin(), options.end());
    // Built before fork: in a process with several threads the child may call only
    // async-signal-safe functions until it execs, which rules out allocation.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC drops the original descriptors at execv, while the dup2 copies stay open. Without
    // it the child would hold the write end of its own stdin and never see it close.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        m_error = std::strerror(errno);
        return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this end open, ReadFirstLine would see no end of file when the child
    // dies.
    close(fromChild[1]);
    m_stdin = toChild[1];
    if (m_pid < 0) {
        m_error = std::strerror(errno);
        close(fromChild[0]);
        return false;
    }
    const bool started = ReadFirstLine(fromChild[0], m_ptyPath);
    close(fromChild[0]);
    if (!started) {
        m_error = "the simulator printed no device path";
        Stop();
        return false;
    }
    return true;
}

bool SimulatorHarness::Reap(int options) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, so that also returns false.
    if (m_pid <= 0 || waitpid(m_pid, &status, options) != m_pid) {
        return false;
    }
    m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return true;
}

bool SimulatorHarness::IsRunning() {
    return m_pid > 0 && !Reap(WNOHANG);
}

int SimulatorHarness::Stop() {
    if (m_stdin >= 0) {
        close(m_stdin);
        m_stdin = -1;
    }
    if (m_pid <= 0) {
        return m_exitStatus;
    }
    kill(m_pid, SIGTERM);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopTimeoutMs);
    while (!Reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            Reap(0);
            // The child may have exited normally just before the SIGKILL, so the status Reap
            // stored is overwritten to mark the forced stop.
            m_exitStatus = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_exitStatus;
}

std::vector<uint8_t> SimulatorHarness::ReadEeprom() const {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(m_eepromPath, bytes))
        bytes.clear(); // no file: no bytes, which the caller's check shows
    return bytes;
}
