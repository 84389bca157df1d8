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
#include "TestSupport.h"
#include "model/CWQ500Doc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
constexpr uid_t kNobody = 65534;

// A document whose file differs from the defaults everywhere that matters.
CWQ500Doc MarkedDocument(int model) {
    CWQ500Doc doc;
    doc.m_nModel = model;
    doc.SetDefaults();
    doc.m_Channel[0].m_dRxFreq = 440.125;
    doc.m_nPort = 7;
    doc.m_dSpare2 = -1.5;
    return doc;
}

// The fault the child process applies before it saves.
enum class ProcessFault { None, FileSizeLimit, Unprivileged };

// Files may grow to at most bytes; writes beyond fail with EFBIG as on a full disk.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void ApplyInChild(ProcessFault fault) {
    if (fault == ProcessFault::FileSizeLimit) {
        LimitFileSize(1); // shorter than any file the program writes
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
    void ExpectEverySaveFaultRefused(const std::function<bool(const std::string&)>& save) {
        for (const SaveFault& fault : SaveFaults()) {
            SCOPED_TRACE(fault.name);
            fs::remove_all(m_folder);
            fs::create_directory(m_folder);
            chmod(m_folder.c_str(), 0777);
            const std::string path = fault.prepare(m_folder, kOldBytes);
            const auto before = Contents(m_folder);

            EXPECT_EXIT(RunInChild(
                            fault.fault, [&] { return save(path); }, "Cannot Save File!"),
                        ::testing::ExitedWithCode(kFailedAsExpected), "");

            chmod(m_folder.c_str(), 0777);
            EXPECT_EQ(Contents(m_folder), before);
        }
    }

    ScratchDir m_scratch;
    std::string m_folder;
};

TEST_F(DiskFaultTest, ConfigurationSaveFailsAndKeepsTheOldFile) {
    ExpectEverySaveFaultRefused([](const std::string& path) {
        CWQ500Doc doc = MarkedDocument(3);
        return doc.OnSaveDocument(path);
    });
}

TEST_F(DiskFaultTest, PortMemorySaveFailsAndKeepsTheOldFile) {
    ExpectEverySaveFaultRefused([](const std::string& path) {
        CWQ500Doc doc = MarkedDocument(1);
        return doc.WritePortMemory(path);
    });
}

// The same size limit that refuses the 1822-byte file lets a save through
// once there is room: the limit is the fault, not the method.
TEST_F(DiskFaultTest, SaveUnderALimitWithRoomSucceeds) {
    const std::string path = m_folder + "/target.dat";
    EXPECT_EXIT(
        {
            LimitFileSize(4096);
            CWQ500Doc doc = MarkedDocument(2);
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

TEST_F(DiskFaultTest, LoadOfWhatIsNoFileSaysCannotOpenAndKeepsTheDocument) {
    const CWQ500Doc marked = MarkedDocument(5);
    for (const LoadFault& fault : LoadFaults()) {
        SCOPED_TRACE(fault.name);
        const std::string path = fault.prepare(m_folder);
        CWQ500Doc doc = MarkedDocument(5);
        MessageRecorder messages;
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_FALSE(doc.ReadPortMemory(path));
        EXPECT_EQ(messages.texts,
                  (std::vector<std::string>{"Cannot Open File!", "Cannot Open File!"}));
        EXPECT_EQ(doc.m_nModel, marked.m_nModel);
        EXPECT_EQ(doc.m_Channel[0].m_dRxFreq, marked.m_Channel[0].m_dRxFreq);
        EXPECT_EQ(doc.m_nPort, marked.m_nPort);
    }
}

TEST_F(DiskFaultTest, LoadOfAReadOnlyFileSaysCannotOpen) {
    const std::string path = m_folder + "/readonly.dat";
    CWQ500Doc saved = MarkedDocument(0);
    ASSERT_TRUE(saved.OnSaveDocument(path));
    chmod(path.c_str(), 0444);
    CWQ500Doc doc = MarkedDocument(4);
    EXPECT_EXIT(RunInChild(
                    ProcessFault::Unprivileged, [&] { return doc.OnOpenDocument(path); },
                    "Cannot Open File!"),
                ::testing::ExitedWithCode(kFailedAsExpected), "");
}
} // namespace
