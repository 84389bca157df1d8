// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading when the disk fails: a full file system, a folder or
// file that may not be written, a path that is a folder or has gone. A
// failed save says "Cannot Save File!" and leaves the old file byte for
// byte; a failed load says "Cannot Open File!" and leaves the document.
//
// Faults that the system enforces per process (a file size limit, a user
// without write permission) are applied in a child process. Its exit code
// tells the outcome (stderr may be under the size limit too): 0 the
// operation failed with exactly the expected message, 1 it succeeded,
// 2 it failed with other messages.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "model/AppSettings.h"
#include "model/AtomicFile.h"
#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/PortMemory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr uid_t kNobody = 65534;

// A remembered port other than the first.
constexpr int32_t kMarkedPort = 7;

// The fault the child process applies before it saves. ShellFileSizeLimit is
// the limit as "ulimit -f" sets it, with SIGXFSZ at its default (ending the
// process) unless the program itself ignores it.
enum class ProcessFault { None, FileSizeLimit, ShellFileSizeLimit, Unprivileged };

// Files may grow to at most bytes; writes beyond fail with EFBIG as on a full disk.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ApplyInChild(ProcessFault fault) {
    if (fault == ProcessFault::FileSizeLimit) {
        LimitFileSize(1); // shorter than any file the program writes
    } else if (fault == ProcessFault::ShellFileSizeLimit) {
        LimitFileSize(1);
        std::signal(SIGXFSZ, SIG_DFL);
    } else if (fault == ProcessFault::Unprivileged && geteuid() == 0) {
        // Permission bits do not bind root; a plain user sees them.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(3);
    }
}

enum ChildExit { kFailedAsExpected = 0, kSucceeded = 1, kOtherMessages = 2 };

// Runs an operation in the child under the fault and exits with its outcome.
[[noreturn]] void RunInChild(ProcessFault fault, const std::function<bool()>& operation,
                             const std::string& expectedMessage) {
    ApplyInChild(fault);
    MessageRecorder messages;
    if (operation())
        _exit(kSucceeded);
    _exit(messages.texts == std::vector<std::string>{expectedMessage} ? kFailedAsExpected
                                                                      : kOtherMessages);
}

// Runs the command-line tool under the fault, with its own settings in
// home, and exits with its outcome: the tool must fail (exit 1) and say the
// message on stderr.
[[noreturn]] void RunCliInChild(ProcessFault fault, const std::vector<std::string>& args,
                                const std::string& expectedMessage, const std::string& home) {
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    ApplyInChild(fault);
    int out[2];
    if (pipe(out) != 0)
        _exit(3);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        std::vector<char*> argv;
        std::vector<std::string> all = {CliProgram()};
        all.insert(all.end(), args.begin(), args.end());
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        _exit(kSucceeded);
    const bool said = text.find(expectedMessage) != std::string::npos;
    _exit(WIFEXITED(status) && WEXITSTATUS(status) == 1 && said ? kFailedAsExpected
                                                                : kOtherMessages);
}

struct SaveFault {
    const char* name;
    ProcessFault fault;
    // Makes the folder and the old file for the case; returns the path saved to.
    std::function<std::string(const std::string& folder, const std::vector<uint8_t>& old)> prepare;
};

const std::vector<uint8_t> kOldBytes = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

std::vector<SaveFault> SaveFaults() {
    return {
        {"full file system", ProcessFault::FileSizeLimit,
         [](const std::string& folder, const std::vector<uint8_t>& old) {
             WriteBytes(folder + "/target.dat", old);
             return folder + "/target.dat";
         }},
        {"file-size limit (ulimit -f)", ProcessFault::ShellFileSizeLimit,
         [](const std::string& folder, const std::vector<uint8_t>& old) {
             WriteBytes(folder + "/target.dat", old);
             return folder + "/target.dat";
         }},
        {"read-only folder", ProcessFault::Unprivileged,
         [](const std::string& folder, const std::vector<uint8_t>& old) {
             WriteBytes(folder + "/target.dat", old);
             chmod(folder.c_str(), 0555);
             return folder + "/target.dat";
         }},
        {"read-only file", ProcessFault::Unprivileged,
         [](const std::string& folder, const std::vector<uint8_t>& old) {
             WriteBytes(folder + "/target.dat", old);
             chmod((folder + "/target.dat").c_str(), 0444);
             return folder + "/target.dat";
         }},
        {"path is a folder", ProcessFault::None,
         [](const std::string& folder, const std::vector<uint8_t>& old) {
             fs::create_directory(folder + "/target.dat");
             WriteBytes(folder + "/target.dat/inside", old);
             return folder + "/target.dat";
         }},
        {"folder missing", ProcessFault::None,
         [](const std::string& folder, const std::vector<uint8_t>&) {
             return folder + "/gone/target.dat";
         }},
    };
}

// Everything below a folder, name and bytes, to see that a failed save left no trace.
std::map<std::string, std::vector<uint8_t>> Contents(const std::string& folder) {
    std::map<std::string, std::vector<uint8_t>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        contents[entry.path().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path().string()) : std::vector<uint8_t>{};
    }
    return contents;
}

class DiskFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unprivileged child must reach the folder.
        chmod(m_scratch.Path().c_str(), 0755);
        m_folder = m_scratch.File("save");
        fs::create_directory(m_folder);
        chmod(m_folder.c_str(), 0777);
    }

    // Runs the save under every fault of the table and checks the outcome.
    // runInChild applies the fault, saves to the path and exits with a ChildExit.
    void ExpectEverySaveFaultRefused(
        const std::function<void(ProcessFault, const std::string&)>& runInChild) {
        for (const SaveFault& fault : SaveFaults()) {
            SCOPED_TRACE(fault.name);
            fs::remove_all(m_folder);
            fs::create_directory(m_folder);
            chmod(m_folder.c_str(), 0777);
            const std::string path = fault.prepare(m_folder, kOldBytes);
            const auto before = Contents(m_folder);

            EXPECT_EXIT(runInChild(fault.fault, path), ::testing::ExitedWithCode(kFailedAsExpected),
                        "");

            chmod(m_folder.c_str(), 0777);
            EXPECT_EQ(Contents(m_folder), before);
        }
    }

    ScratchDir m_scratch;
    std::string m_folder;
};

TEST_F(DiskFaultTest, ConfigurationSaveFailsAndKeepsTheOldFile) {
    ExpectEverySaveFaultRefused([](ProcessFault fault, const std::string& path) {
        Document doc = DocumentUnlikeTheDefaults(3);
        RunInChild(
            fault, [&] { return ShowIfFailed(doc.OnSaveDocument(path)); }, "Cannot Save File!");
    });
}

TEST_F(DiskFaultTest, PortMemorySaveFailsAndKeepsTheOldFile) {
    ExpectEverySaveFaultRefused([](ProcessFault fault, const std::string& path) {
        const PortMemory memory{kMarkedPort};
        RunInChild(
            fault, [&] { return ShowIfFailed(memory.Write(path)); }, "Cannot Save File!");
    });
}

// Every file the command-line tool writes, under the same faults.
TEST_F(DiskFaultTest, CommandLineOutputsFailAndKeepTheOldFile) {
    if (access(CliProgram().c_str(), X_OK) != 0)
        GTEST_SKIP() << CliProgram() << " is not built";
    // Inputs the tool reads, where the unprivileged user can open them (a
    // configuration file is opened for reading and writing).
    const std::string inputs = m_scratch.File("inputs");
    fs::create_directory(inputs);
    chmod(inputs.c_str(), 0755);
    const std::string config = inputs + "/in.dat";
    const std::string image = inputs + "/in.bin";
    Document doc = DocumentUnlikeTheDefaults(2);
    ASSERT_TRUE(doc.OnSaveDocument(config));
    WriteBytes(image, std::vector<uint8_t>(448, 0x21));
    chmod(config.c_str(), 0666);
    chmod(image.c_str(), 0666);
    // The tool's own settings live apart from the folder under test.
    const std::string home = m_scratch.File("home");
    fs::create_directory(home);
    chmod(home.c_str(), 0777);

    // Every output of the tool is refused on the same faults as the
    // document's save, a read-only output file included.
    const std::vector<std::vector<std::string>> commands = {
        {"new", "--model", "1", "-o"},
        {"decode", image, "-o"},
        {"image", config, "-o"},
        {"print", config, "-o"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0]);
        // A build without Qt has no PDF output.
        const std::string probe = CliProgram() + " " + command[0] + " --help >/dev/null 2>&1";
        if (std::system(probe.c_str()) != 0)
            continue;
        ExpectEverySaveFaultRefused([&](ProcessFault fault, const std::string& path) {
            std::vector<std::string> args = command;
            args.push_back(path);
            RunCliInChild(fault, args, "Cannot Save File!", home);
        });
    }
}

// The same size limit that refuses the 1822-byte file lets a save through
// once there is room: the limit is the fault, not the method.
TEST_F(DiskFaultTest, SaveUnderALimitWithRoomSucceeds) {
    const std::string path = m_folder + "/target.dat";
    EXPECT_EXIT(
        {
            LimitFileSize(4096);
            Document doc = DocumentUnlikeTheDefaults(2);
            _exit(doc.OnSaveDocument(path) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path).size(), 1822u);
}

struct LoadFault {
    const char* name;
    std::function<std::string(const std::string& folder)> prepare;
};

std::vector<LoadFault> LoadFaults() {
    return {
        {"file vanished", [](const std::string& folder) { return folder + "/gone.dat"; }},
        {"path is a folder",
         [](const std::string& folder) {
             fs::create_directory(folder + "/folder.dat");
             return folder + "/folder.dat";
         }},
        {"named pipe with no writer",
         [](const std::string& folder) {
             mkfifo((folder + "/pipe.dat").c_str(), 0666);
             return folder + "/pipe.dat";
         }},
        {"endless device", [](const std::string&) { return std::string("/dev/zero"); }},
    };
}

// Ends the test program if a read waits for good (a FIFO's open waits for a
// writer): a hang fails instead of stopping the suite.
class HangGuard {
public:
    HangGuard() { alarm(20); }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

TEST_F(DiskFaultTest, LoadOfWhatIsNoFileSaysCannotOpenAndKeepsTheDocument) {
    const HangGuard guard;
    const Document marked = DocumentUnlikeTheDefaults(5);
    for (const LoadFault& fault : LoadFaults()) {
        SCOPED_TRACE(fault.name);
        const std::string path = fault.prepare(m_folder);
        Document doc = DocumentUnlikeTheDefaults(5);
        PortMemory memory{kMarkedPort};
        MessageRecorder messages;
        EXPECT_FALSE(ShowIfFailed(doc.OnOpenDocument(path)));
        EXPECT_FALSE(ShowIfFailed(memory.Read(path)));
        EXPECT_EQ(messages.texts,
                  (std::vector<std::string>{"Cannot Open File!", "Cannot Open File!"}));
        EXPECT_EQ(doc.m_model, marked.m_model);
        EXPECT_EQ(doc.m_channel[0].m_rxFreq, marked.m_channel[0].m_rxFreq);
        EXPECT_EQ(memory.m_portNumber, kMarkedPort);
    }
}

// Every other file the program reads (images, channel lists, the settings,
// the serial-port numbers) is refused the same way, never waited on.
TEST_F(DiskFaultTest, ReadOfWhatIsNoFileIsRefusedAtOnce) {
    const HangGuard guard;
    for (const LoadFault& fault : LoadFaults()) {
        SCOPED_TRACE(fault.name);
        const std::string path = fault.prepare(m_folder);
        std::vector<uint8_t> bytes;
        const CoreResult read = ReadWholeFile(path, bytes);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.Reason().empty());
        if (fault.name != std::string("file vanished")) {
            AppSettings settings(path);
            EXPECT_FALSE(settings.Load());
        }
    }
}

// The command-line tool refuses them as inputs with the reason, at once.
TEST_F(DiskFaultTest, CommandLineInputsThatAreNoFileAreRefused) {
    if (access(CliProgram().c_str(), X_OK) != 0)
        GTEST_SKIP() << CliProgram() << " is not built";
    const std::string home = m_scratch.File("home");
    fs::create_directory(home);
    const std::string config = m_scratch.File("in.dat");
    ASSERT_TRUE(DocumentUnlikeTheDefaults(2).OnSaveDocument(config));
    const std::string output = m_scratch.File("out.dat");
    for (const LoadFault& fault : LoadFaults()) {
        SCOPED_TRACE(fault.name);
        const std::string path = fault.prepare(m_folder);
        const std::vector<std::vector<std::string>> commands = {
            {"map", path},
            {"decode", path, "-o", output},
            {"show", path},
            {"import", path, "--into", config},
        };
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(command[0]);
            EXPECT_EXIT(
                {
                    alarm(20); // a tool that waits ends the wait for it
                    RunCliInChild(ProcessFault::None, command, "Cannot Open File!", home);
                },
                ::testing::ExitedWithCode(kFailedAsExpected), "");
            EXPECT_FALSE(fs::exists(output));
        }
    }
}

TEST_F(DiskFaultTest, LoadOfAReadOnlyFileSaysCannotOpen) {
    const std::string path = m_folder + "/readonly.dat";
    Document saved = DocumentUnlikeTheDefaults(0);
    ASSERT_TRUE(saved.OnSaveDocument(path));
    chmod(path.c_str(), 0444);
    Document doc = DocumentUnlikeTheDefaults(4);
    EXPECT_EXIT(RunInChild(
                    ProcessFault::Unprivileged,
                    [&] { return ShowIfFailed(doc.OnOpenDocument(path)); }, "Cannot Open File!"),
                ::testing::ExitedWithCode(kFailedAsExpected), "");
}
} // namespace
