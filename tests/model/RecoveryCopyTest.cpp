// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDocuments.h"
#include "TestSupport.h"

#include "model/ConfigFileBytes.h"
#include "model/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A child that writes a copy of doc and then waits to be killed.
pid_t ChildWithCopy(const std::string& dir, const CWQ500Doc& doc, const std::string& original) {
    int ready[2];
    if (pipe(ready) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        CRecoveryCopy copy(dir);
        const char ok = copy.Write(doc, original) ? '1' : '0';
        if (write(ready[1], &ok, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char ok = 0;
    if (read(ready[0], &ok, 1) != 1 || ok != '1')
        ADD_FAILURE() << "the child wrote no copy";
    close(ready[0]);
    return pid;
}

void Kill(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}
} // namespace

TEST(RecoveryCopy, WrittenAsTheFileRecordAndRemoved) {
    ScratchDir dir;
    const CWQ500Doc doc = FullConfiguration();
    CRecoveryCopy copy(dir.Path());
    ASSERT_TRUE(copy.Write(doc, "/home/tech/site3.dat"));
    EXPECT_TRUE(copy.Exists());
    EXPECT_EQ(ReadBytes(copy.CopyPath()), ConfigFileBytes(doc));
    // The copy of a running process is no leftover.
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty());
    copy.Remove();
    EXPECT_FALSE(copy.Exists());
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty());
}

TEST(RecoveryCopy, TwoWindowsKeepSeparateCopies) {
    ScratchDir dir;
    CWQ500Doc first = FullConfiguration();
    CWQ500Doc second;
    CRecoveryCopy a(dir.Path());
    CRecoveryCopy b(dir.Path());
    ASSERT_TRUE(a.Write(first, "a.dat"));
    ASSERT_TRUE(b.Write(second, ""));
    EXPECT_NE(a.CopyPath(), b.CopyPath());
    EXPECT_EQ(ReadBytes(a.CopyPath()), ConfigFileBytes(first));
    EXPECT_EQ(ReadBytes(b.CopyPath()), ConfigFileBytes(second));
}

TEST(RecoveryCopy, CopyOfAKilledProcessIsFoundWithItsFileName) {
    ScratchDir dir;
    const CWQ500Doc doc = FullConfiguration();
    const std::string original = dir.File("name with spaces\nand a line.dat");
    const pid_t child = ChildWithCopy(dir.Path(), doc, original);
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty()); // still running
    Kill(child);

    const std::vector<LeftoverCopy> copies = FindLeftoverCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].originalPath, original);
    EXPECT_NEAR(static_cast<double>(copies[0].writtenAt), static_cast<double>(time(nullptr)), 60);
    CWQ500Doc restored;
    MessageRecorder messages;
    ASSERT_TRUE(restored.OnOpenDocument(copies[0].copyPath));
    EXPECT_EQ(ConfigFileBytes(restored), ConfigFileBytes(doc));

    RemoveLeftoverCopy(copies[0]);
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty());
    EXPECT_EQ(access(copies[0].copyPath.c_str(), F_OK), -1);
}

TEST(RecoveryCopy, DamagedOrIncompleteLeftoversAreSkipped) {
    ScratchDir dir;
    WriteBytes(dir.File("1-1.info"), {'x', 'y'});                      // not an information file
    WriteBytes(dir.File("2-1.info"), {'p', 'i', 'd', '=', '2', '\n'}); // no file line
    const std::string orphan = "pid=999999999\nstart=1\nfile=x.dat";
    WriteBytes(dir.File("3-1.info"), std::vector<uint8_t>(orphan.begin(), orphan.end())); // no copy
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty());
    EXPECT_TRUE(FindLeftoverCopies(dir.File("missing")).empty());
}

TEST(RecoveryCopy, FailedWriteIsReported) {
    ScratchDir dir;
    // A file where the folder should be: no copy can be written below it.
    const std::string notAFolder = dir.File("plain");
    WriteBytes(notAFolder, {1});
    CRecoveryCopy copy(notAFolder);
    std::string reason;
    EXPECT_FALSE(copy.Write(CWQ500Doc(), "", &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(copy.Exists());
}

TEST(RecoveryCopy, StateFolderFollowsXdgStateHomeElseHome) {
    ScratchDir dir;
    ScopedEnv home("HOME", dir.File("home"));
    {
        ScopedEnv state("XDG_STATE_HOME", dir.File("state"));
        EXPECT_EQ(StateDir(), dir.File("state") + "/TPQ-482E");
    }
    ScopedEnv relative("XDG_STATE_HOME", "relative"); // not absolute: ignored
    EXPECT_EQ(StateDir(), dir.File("home") + "/.local/state/TPQ-482E");
    struct stat st {};
    EXPECT_EQ(stat(StateDir().c_str(), &st), 0);
}

TEST(RecoveryCopy, TimeIsTheSameInEveryLocale) {
    const std::string text = FormatCopyTime(0);
    ASSERT_EQ(text.size(), 16u);
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[13], ':');
}
