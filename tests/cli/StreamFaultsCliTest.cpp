// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli where its streams fail: standard output on a full disk
// (/dev/full) or under the file-size limit, standard input that never ends
// (/dev/zero), a service log that is a FIFO, and names that are no UTF-8 or
// hold control characters in the log's table and JSON.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "model/Document.h"
#include "model/ServiceLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts the tool as a child process with chosen files as its standard streams, and checks how it
// ends when reading or writing goes wrong. A Streams value goes into RunWithStreams, which forks,
// waits up to a deadline and returns exit code, stderr text and peak memory as a StreamRun. The
// fixture first points the data and config directories at a scratch directory, then makes two
// configuration files and an image; AddRecords fills the service log there from the test process
// itself. Tests that need a radio start a simulator before the run.
struct Streams {
    std::string in = "/dev/null";
    std::string out = "/dev/null";
    rlim_t fileSizeLimit = RLIM_INFINITY; // as "ulimit -f" sets it, in bytes
    int seconds = 60;                     // killed after this: a hang
};

struct StreamRun {
    int exitCode = -1; // -1 when killed (it did not end in time) or not started
    std::string err;
    long peakKiB = 0; // the most memory it held
};

// Runs the tool with stdin and stdout on the given files, stderr captured.
StreamRun RunWithStreams(const std::vector<std::string>& args, const Streams& streams) {
    ScratchDir capture;
    const std::string errPath = capture.File("err");
    // The argument array is built before fork(), so the child has little to do but open, dup2 and
    // exec. argv points into the strings of words, which must therefore not change or go away
    // before execv.
    std::vector<std::string> words = {CliProgram()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(streams.in.c_str(), O_RDONLY);
        const int out = open(streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0)
            _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // The limit survives execv and covers each regular file the tool writes, the captured
        // stderr and the service log included. Going past it raises SIGXFSZ, which kills by
        // default; a tool ended that way would give exitCode -1 instead of the "File too large"
        // message the tests look for.
        const rlimit limit{streams.fileSizeLimit, streams.fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, which exit() would run and flush a second time.
        _exit(127);
    }
    StreamRun run;
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(streams.seconds);
    // With WNOHANG wait4 returns 0 while the child still runs, so the loop polls every 20 ms until
    // the child is reaped or the deadline passes.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The blocking wait after SIGKILL reaps the child and fills in usage. The status then
            // tells of a signal, not an exit, so exitCode keeps its -1.
            wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    // wait4 reports on this one child, so an earlier, larger run cannot hide in the figure. Linux
    // gives ru_maxrss in KiB.
    run.peakKiB = usage.ru_maxrss;
    const std::vector<uint8_t> err = ReadBytes(errPath);
    run.err.assign(err.begin(), err.end());
    return run;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class StreamFaultsCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
        // The two documents are of different models, which gives the diff cases a pair that really
        // differs.
        ASSERT_TRUE(NewDocument(3).OnSaveDocument(m_dat));
        ASSERT_TRUE(NewDocument(2).OnSaveDocument(m_other));
        ASSERT_EQ(0, RunCli({"image", m_dat, "-o", m_bin}).exitCode);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }

    void AddRecords(int count, const std::string& file = "fleet.dat") {
        ServiceRecord r;
        r.time = "2026-12-31T09:00:00+01:00";
        r.operation = kOpWrite;
        r.port = "COM1";
        r.model = "WQ640";
        r.file = file;
        r.ok = true;
        r.message = "Write Complete!";
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(AppendServiceRecord(r));
    }

    ScratchDir m_dir;
    const std::string m_dat = m_dir.File("a.dat");
    const std::string m_other = m_dir.File("b.dat");
    const std::string m_bin = m_dir.File("a.bin");
    const std::string m_noRadio = m_dir.File("no-radio"); // a port that is not there
};

TEST_F(StreamFaultsCliTest, OutputThatCannotBeWrittenFailsTheCommandWithTheReason) {
    AddRecords(3);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"log"}, 1},
        {{"log", "--json"}, 1},
        {{"show", m_dat}, 1},
        {{"show", m_dat, "--json"}, 1},
        {{"map", m_bin}, 1},
        {{"export", m_dat, "-o", "-"}, 1},
        {{"new", "--model", "2", "-o", "-"}, 1},
        {{"--help"}, 1},
        {{"log", "--help"}, 1},
        // 1 is "different" for a comparison, so an output lost is trouble, as for cmp.
        {{"diff", m_dat, m_other}, 2},
        {{"diff", m_dat, m_dat, "--json"}, 2},
    };
    Streams full;
    // /dev/full opens normally and fails each write with ENOSPC, so the error appears only once
    // output is written or flushed.
    full.out = "/dev/full";
    for (const Case& c : cases) {
        const StreamRun run = RunWithStreams(c.args, full);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.args[0] << run.err;
        // Exactly one message is wanted: a failed write and a failed final flush must not both
        // report.
        EXPECT_EQ(1u, Count(run.err, "Cannot write to stdout: No space left on device"))
            << c.args[0] << run.err;
    }
}

TEST_F(StreamFaultsCliTest, ALogLongerThanTheFileSizeLimitFailsWithTheReason) {
    AddRecords(200);
    Streams limited;
    limited.out = m_dir.File("log.txt");
    // 200 rows pass 8192 bytes once they average 41 bytes (200 * 41 = 8200). The output is a
    // regular file because the limit does not apply to devices such as /dev/null.
    limited.fileSizeLimit = 8192;
    const StreamRun run = RunWithStreams({"log"}, limited);
    EXPECT_EQ(1, run.exitCode) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Cannot write to stdout: File too large")) << run.err;
}

TEST_F(StreamFaultsCliTest, StdinThatNeverEndsIsReadOnlyAsFarAsItsBound) {
    Streams zero;
    zero.in = "/dev/zero";
    // A command that tried to read to the end would be killed after 30 seconds and fail on
    // exitCode -1.
    zero.seconds = 30;
    // What the program holds anyway, to tell what a command adds.
    const StreamRun idle = RunWithStreams({"--version"}, zero);
    ASSERT_EQ(0, idle.exitCode) << idle.err;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // An empty text is found in any string, so the rows with "" check only the exit code and
        // the memory.
        const char* said; // a part of stderr
    } cases[] = {
        {{"set-password"}, 1, "the line on stdin is longer than 1 KiB; nothing changed"},
        {{"write", m_dat, "--port", m_noRadio},
         1,
         "the line on stdin is longer than 1 KiB; the radio was not touched"},
        {{"write", m_dat, "--port", m_noRadio, "--repeat", "--yes"},
         1,
         "the line on stdin is longer than 1 KiB; no more batches"},
        {{"image", "-", "-o", m_dir.File("zero.bin")}, 0, ""},
        {{"show", "-"}, 0, ""},
        {{"diff", "-", m_dat}, 1, ""},
        {{"verify", "-", "--port", m_noRadio, "--yes"}, 2, "Fail to open"},
        {{"decode", "-", "-o", m_dir.File("zero.dat")}, 1, "more than 448 bytes"},
        {{"map", "-"}, 1, "more than 448 bytes"},
        {{"restore", "-", "--port", m_noRadio, "--yes"}, 1, "more than 448 bytes"},
        {{"import", "-", "--into", m_other}, 1, "stdin is not a channel list"},
    };
    for (const Case& c : cases) {
        const StreamRun run = RunWithStreams(c.args, zero);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.args[0] << " " << c.args[1] << run.err;
        EXPECT_NE(std::string::npos, run.err.find(c.said)) << c.args[0] << run.err;
        // An unbounded read grows by hundreds of megabytes in its seconds;
        // what a command holds beside --version stays far below 16 MiB, a
        // sanitizer's bookkeeping of a transfer's buffers and threads included.
        EXPECT_LT(run.peakKiB - idle.peakKiB, 16 * 1024) << c.args[0] << " " << c.args[1];
    }
}

TEST_F(StreamFaultsCliTest, AServiceLogThatIsAFifoIsRefusedAndTheWriteStands) {
    // The log's directory has to exist first, since mkfifo creates only the last part of the path.
    ASSERT_EQ(0, mkdir(m_dir.File("TPQ-482E").c_str(), 0700));
    ASSERT_EQ(0, mkfifo(ServiceLogPath().c_str(), 0600)); // no reader: an open for writing waits
    SimulatorHarness sim;
    ASSERT_TRUE(sim.Start(m_dir.File("eeprom.bin"))) << sim.Error();
    const StreamRun run = RunWithStreams({"write", m_dat, "--port", sim.PtyPath(), "--yes"}, {});
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Write Complete!")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("Cannot write the service log!: " + ServiceLogPath() +
                                              ": not a regular file"))
        << run.err;
    const CliResult log = RunCli({"log"});
    EXPECT_EQ(1, log.exitCode);
    EXPECT_NE(std::string::npos, log.err.find("Cannot Open File!: not a regular file")) << log.err;
    EXPECT_EQ("", log.out);
}

TEST_F(StreamFaultsCliTest, ARecordTheDiskCannotTakeIsSaidAndTakenBack) {
    // Gives the log earlier records, so the comparison at the end shows that they survive and that
    // nothing of the new one stays behind.
    AddRecords(3);
    const std::vector<uint8_t> before = ReadBytes(ServiceLogPath());
    SimulatorHarness sim;
    ASSERT_TRUE(sim.Start(m_dir.File("eeprom.bin"))) << sim.Error();
    Streams full;
    full.fileSizeLimit = before.size() + 100; // room for part of a record only
    const StreamRun run = RunWithStreams({"write", m_dat, "--port", sim.PtyPath(), "--yes"}, full);
    EXPECT_EQ(0, run.exitCode) << run.err; // the radio was written
    EXPECT_NE(std::string::npos, run.err.find("Cannot write the service log!: " + ServiceLogPath() +
                                              ": File too large"))
        << run.err;
    EXPECT_EQ(before, ReadBytes(ServiceLogPath()));
}

TEST_F(StreamFaultsCliTest, NamesInTheLogAreEscapedInTheTableAndStayUtf8InJson) {
    AddRecords(1, "caf\xe9\x1b[2J.dat");
    const CliResult table = RunCli({"log"});
    ASSERT_EQ(0, table.exitCode) << table.err;
    EXPECT_NE(std::string::npos, table.out.find(R"(caf\xe9\x1b[2J.dat)")) << table.out;
    EXPECT_EQ(std::string::npos, table.out.find('\x1b'));
    const CliResult json = RunCli({"log", "--json"});
    ASSERT_EQ(0, json.exitCode) << json.err;
    EXPECT_NE(std::string::npos, json.out.find(R"("file": "caf\udce9\u001b[2J.dat")")) << json.out;
    EXPECT_TRUE(std::all_of(json.out.begin(), json.out.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << json.out;
}

} // namespace
