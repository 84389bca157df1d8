// SPDX-License-Identifier: GPL-3.0-or-later
// Files written by several processes at once: backups of reads made in the
// same second, saves of one file side by side, and saves killed half way.
#include "TestSupport.h"

#include "model/AtomicFile.h"
#include "model/ImageBackup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

// Forks count children that wait until all are there, then run work (its
// result their exit status: 0 for true). Returns how many succeeded.
int RunAtOnce(int count, const std::function<bool(int)>& work) {
    int start[2];
    if (pipe(start) != 0)
        return 0;
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(start[1]);
            char go = 0;
            // The parent's close of its end lets every child go at once.
            while (read(start[0], &go, 1) > 0) {
            }
            _exit(work(i) ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    int succeeded = 0;
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        succeeded += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
    }
    return succeeded;
}

std::vector<uint8_t> ImageOf(int reader) {
    return std::vector<uint8_t>(448, static_cast<uint8_t>(reader + 1));
}

} // namespace

TEST(ParallelFilesTest, SixReadsAtOnceKeepSixBackups) {
    constexpr int kReads = 6;
    // Several rounds: a lost backup shows in most of them, not in every one.
    for (int round = 0; round < 5; ++round) {
        ScratchDir home;
        ScopedEnv data("XDG_DATA_HOME", home.Path());
        const int kept = RunAtOnce(kReads, [](int reader) {
            const std::vector<uint8_t> image = ImageOf(reader);
            return static_cast<bool>(KeepReadBackup(image.data(), image.size(), Model::WQ640));
        });
        ASSERT_EQ(kReads, kept);
        const std::string folder = BackupFolder();
        const std::set<std::string> names = Entries(folder);
        ASSERT_EQ(static_cast<size_t>(kReads), names.size()) << "round " << round;
        std::set<std::vector<uint8_t>> images;
        for (const std::string& name : names)
            images.insert(ReadBytes(folder + "/" + name));
        EXPECT_EQ(static_cast<size_t>(kReads), images.size()) << "a backup was written over";
    }
}

TEST(ParallelFilesTest, ANewFileTakesTheNextFreeNameAndNeverAnExistingOne) {
    ScratchDir dir;
    WriteBytes(dir.File("a.bin"), {9});
    const std::vector<uint8_t> bytes = {1, 2, 3};
    const CoreValue<std::string> taken =
        CreateFileAtomically({dir.File("a.bin"), dir.File("a-2.bin")}, bytes.data(), bytes.size());
    ASSERT_TRUE(taken);
    const std::string& created = taken.Value();
    EXPECT_EQ(dir.File("a-2.bin"), created);
    EXPECT_EQ(std::vector<uint8_t>{9}, ReadBytes(dir.File("a.bin")));
    EXPECT_EQ(bytes, ReadBytes(created));
    const CoreValue<std::string> refused =
        CreateFileAtomically({dir.File("a.bin"), dir.File("a-2.bin")}, bytes.data(), bytes.size());
    EXPECT_FALSE(refused);
    EXPECT_NE(std::string::npos, refused.Reason().find("exist")) << refused.Reason();
    EXPECT_EQ((std::set<std::string>{"a.bin", "a-2.bin"}), Entries(dir.Path()));
}

TEST(ParallelFilesTest, SavesOfOneFileSideBySideAllSucceed) {
    ScratchDir dir;
    const std::string path = dir.File("site.dat");
    // Each save clears the left-overs of its file: never a temporary that
    // another save is still writing.
    const int succeeded = RunAtOnce(4, [&](int writer) {
        const std::vector<uint8_t> bytes(1822, static_cast<uint8_t>(writer));
        for (int i = 0; i < 200; ++i)
            if (!WriteFileAtomically(path, bytes.data(), bytes.size()))
                return false;
        return true;
    });
    EXPECT_EQ(4, succeeded);
    EXPECT_EQ(std::set<std::string>{"site.dat"}, Entries(dir.Path()));
}

TEST(ParallelFilesTest, TheNextSaveRemovesTheTemporariesOfKilledSaves) {
    ScratchDir dir;
    const std::string path = dir.File("site.dat");
    WriteBytes(dir.File("site.dat.backup"), {7}); // the user's own file, of the same length
    const std::vector<uint8_t> bytes(1822, 0x42);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (;;)
                static_cast<void>(WriteFileAtomically(path, bytes.data(), bytes.size()));
        }
        usleep(static_cast<useconds_t>(500 + kill * 137 % 2000));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(WriteFileAtomically(path, bytes.data(), bytes.size()));
    EXPECT_EQ((std::set<std::string>{"site.dat", "site.dat.backup"}), Entries(dir.Path()));
    EXPECT_EQ(bytes, ReadBytes(path));
}
