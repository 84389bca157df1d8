// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDocuments.h"
#include "TestSupport.h"

#include "model/ConfigFileBytes.h"
#include "model/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A child that writes a copy of doc and then waits to be killed.
pid_t ChildWithCopy(const std::string& dir, const Document& doc, const std::string& original) {
    // The child sends one byte through this pipe once Write has returned, '1' for success. The
    // parent blocks on it, so the copy is on disk before the caller goes on.
    int ready[2];
    if (pipe(ready) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        // Made after the fork, so the copy belongs to a process that the test can kill while it
        // runs on itself.
        RecoveryCopy copy(dir);
        const char ok = copy.Write(doc, original) ? '1' : '0';
        if (write(ready[1], &ok, 1) != 1)
            _exit(1);
        // pause returns after a handled signal, hence the loop. It never ends, so the destructor
        // of copy does not run and the files stay as a killed window leaves them.
        for (;;)
            pause();
    }
    // With the parent's own write end open, read would wait forever for a child that died
    // silently. Closed, read returns 0 and the failure is reported.
    close(ready[1]);
    char ok = 0;
    if (read(ready[0], &ok, 1) != 1 || ok != '1')
        ADD_FAILURE() << "the child wrote no copy";
    close(ready[0]);
    return pid;
}

void Kill(pid_t pid) {
    // SIGKILL cannot be caught, so the process gets no chance to tidy up. The waitpid then reaps
    // it; a zombie would still hold its process id.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// What the parent tells a child in another PID namespace.
constexpr const char* kCopyDirVar = "TPQ_COPY_DIR";
constexpr const char* kCopyReadyVar = "TPQ_COPY_READY";

// unshare's words for a new PID namespace with its own /proc; the child
// dies with unshare.
std::vector<std::string> NewPidNamespace() {
    std::vector<std::string> words = {"unshare", "--pid", "--fork", "--mount-proc", "--kill-child"};
    // An ordinary user may not create a PID namespace directly; mapping to root adds a user
    // namespace in which it is allowed.
    if (geteuid() != 0)
        words.emplace_back("--map-root-user");
    return words;
}

// Tries the same words on the command "true". A missing unshare and a refused namespace both give
// a status other than 0, and the caller then takes its fallback.
bool PidNamespacesAvailable() {
    std::string command;
    for (const std::string& word : NewPidNamespace())
        command += word + " ";
    return std::system((command + "true >/dev/null 2>&1").c_str()) == 0;
}

// This test program, in a new PID namespace, running the child's part below.
pid_t ChildInAnotherPidNamespace(const std::string& dir, const std::string& ready) {
    // readlink writes no terminating zero, so one byte of the zeroed buffer is held back for it.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return -1;
    std::vector<std::string> words = NewPidNamespace();
    words.insert(words.end(), {self, "--gtest_also_run_disabled_tests",
                               "--gtest_filter=RecoveryCopy.DISABLED_ChildKeepsACopyUntilKilled"});
    // Set before the fork so that the child inherits them through execvp, and unset in the parent
    // afterwards. The returned id is that of unshare, not of the test program it starts.
    setenv(kCopyDirVar, dir.c_str(), 1);
    setenv(kCopyReadyVar, ready.c_str(), 1);
    const pid_t pid = fork();
    if (pid == 0) {
        // The pointers lead into the strings of words, which must stay unchanged until execvp. If
        // that fails, _exit ends the child without running the rest of the tests a second time.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    unsetenv(kCopyDirVar);
    unsetenv(kCopyReadyVar);
    return pid;
}

// Polls up to 3000 times with 10 ms between, about 30 seconds, so done must bear being called
// repeatedly.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
        if (done())
            return true;
        usleep(10000);
    }
    return false;
}

// The process id in the copy's information file replaced by one of a
// process that is gone, as a window of another PID namespace would show.
void PretendAnotherNamespace(const std::string& dir) {
    // The child is reaped at once, so its id names no running process when it goes into the file.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    DIR* folder = opendir(dir.c_str());
    // ASSERT leaves only this function; the calling test carries on.
    ASSERT_NE(nullptr, folder);
    while (const dirent* entry = readdir(folder)) {
        const std::string file = dir + "/" + entry->d_name;
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".info") != 0)
            continue;
        const std::vector<uint8_t> bytes = ReadBytes(file);
        std::string text(bytes.begin(), bytes.end());
        // Only the first line changes: "pid=12\nstart=5" becomes the new id followed by
        // "\nstart=5". Start time, host and file name stay as written.
        text = "pid=" + std::to_string(gone) + text.substr(text.find('\n'));
        WriteText(file, text);
    }
    closedir(folder);
}
} // namespace

// The child's part, run only when a test below starts it.
TEST(RecoveryCopy, DISABLED_ChildKeepsACopyUntilKilled) {
    const char* dir = std::getenv(kCopyDirVar);
    const char* ready = std::getenv(kCopyReadyVar);
    // Without both variables the test fails here instead of waiting forever.
    ASSERT_TRUE(dir && ready);
    RecoveryCopy copy(dir);
    ASSERT_TRUE(copy.Write(FullConfiguration(), "site.dat"));
    // Written last, since the parent takes the existence of this file as the sign that the copy is
    // complete.
    WriteBytes(ready, {1});
    for (;;)
        pause();
}

// A window of a container, or of another PC sharing the home folder: its
// process id means nothing here, its lock does.
TEST(RecoveryCopy, ALiveCopyOfAnotherPidNamespaceIsNeitherOfferedNorRemoved) {
    ScratchDir dir;
    const std::string ready = dir.File("ready");
    const std::string copies = dir.File("state");
    ASSERT_EQ(0, mkdir(copies.c_str(), 0700));
    // Where namespaces are not permitted, an ordinary child with a rewritten process id stands in.
    // In both cases the id is misleading and the lock is held.
    const bool namespaced = PidNamespacesAvailable();
    pid_t child = -1;
    if (namespaced) {
        child = ChildInAnotherPidNamespace(copies, ready);
        ASSERT_TRUE(WaitFor([&] { return access(ready.c_str(), F_OK) == 0; }))
            << "the child in the new PID namespace wrote no copy";
    } else {
        child = ChildWithCopy(copies, FullConfiguration(), "site.dat");
        PretendAnotherNamespace(copies);
    }
    EXPECT_TRUE(FindLeftoverCopies(copies).empty()) << "a live window's copy offered";
    // Even told to, nothing removes it while its window holds the lock.
    LeftoverCopy live;
    // FindLeftoverCopies does not offer the live copy, so its paths are put together by hand: the
    // ".info" name minus its last 5 characters, plus ".dat" or ".lock".
    DIR* folder = opendir(copies.c_str());
    ASSERT_NE(nullptr, folder);
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".info") == 0) {
            live.infoPath = copies + "/" + name;
            live.copyPath = copies + "/" + name.substr(0, name.size() - 5) + ".dat";
            live.lockPath = copies + "/" + name.substr(0, name.size() - 5) + ".lock";
        }
    }
    closedir(folder);
    ASSERT_FALSE(live.infoPath.empty());
    RemoveLeftoverCopy(live);
    EXPECT_EQ(0, access(live.copyPath.c_str(), F_OK));
    EXPECT_EQ(0, access(live.infoPath.c_str(), F_OK));
    const std::vector<uint8_t> info = ReadBytes(live.infoPath);
    EXPECT_NE(std::string::npos,
              std::string(info.begin(), info.end()).find("\nhost=" + HostName() + "\n"));

    Kill(child);
    std::vector<LeftoverCopy> left;
    // Kill reaps only unshare in the namespaced case. The process inside may hold its lock a
    // moment longer, so the search is repeated until the copy turns up.
    ASSERT_TRUE(WaitFor([&] {
        left = FindLeftoverCopies(copies);
        return !left.empty();
    })) << "the copy of a window that is gone is not offered";
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ("site.dat", left[0].originalPath);
    // Empty because the lock could be tested here; the next test covers the other case.
    EXPECT_EQ("", left[0].untestedHost);
    RemoveLeftoverCopy(left[0]);
    EXPECT_EQ(-1, access(live.lockPath.c_str(), F_OK));
}

TEST(RecoveryCopy, ACopyOfAnotherComputerWhoseLockCannotBeTestedNamesItsHost) {
    ScratchDir dir;
    const std::string info = "pid=1\nstart=1\nhost=bench-pc-2\nfile=site.dat";
    WriteText(dir.File("1-1.info"), info);
    WriteBytes(dir.File("1-1.dat"), ConfigFileBytes(FullConfiguration()));
    // A lock file that cannot be locked: a folder in its place.
    ASSERT_EQ(0, mkdir(dir.File("1-1.lock").c_str(), 0700));
    const std::vector<LeftoverCopy> copies = FindLeftoverCopies(dir.Path());
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ("bench-pc-2", copies[0].untestedHost);
}

TEST(RecoveryCopy, WrittenAsTheFileRecordAndRemoved) {
    ScratchDir dir;
    const Document doc = FullConfiguration();
    RecoveryCopy copy(dir.Path());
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
    Document first = FullConfiguration();
    // Left empty so that its bytes differ from the first document's. Both copies come from one
    // process, so the process id alone cannot keep their names apart.
    Document second;
    RecoveryCopy a(dir.Path());
    RecoveryCopy b(dir.Path());
    ASSERT_TRUE(a.Write(first, "a.dat"));
    ASSERT_TRUE(b.Write(second, ""));
    EXPECT_NE(a.CopyPath(), b.CopyPath());
    EXPECT_EQ(ReadBytes(a.CopyPath()), ConfigFileBytes(first));
    EXPECT_EQ(ReadBytes(b.CopyPath()), ConfigFileBytes(second));
}

TEST(RecoveryCopy, CopyOfAKilledProcessIsFoundWithItsFileName) {
    ScratchDir dir;
    const Document doc = FullConfiguration();
    // The newline in the name must survive: a reader that ended the file entry at the first line
    // break would return only part of the path.
    const std::string original = dir.File("name with spaces\nand a line.dat");
    const pid_t child = ChildWithCopy(dir.Path(), doc, original);
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty()); // still running
    Kill(child);

    const std::vector<LeftoverCopy> copies = FindLeftoverCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].originalPath, original);
    // One minute of tolerance, as the copy was written slightly before this check.
    EXPECT_NEAR(static_cast<double>(copies[0].writtenAt), static_cast<double>(time(nullptr)), 60);
    Document restored;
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
    // Complete in its lines, but there is no 3-1.dat beside it. The process id is above the
    // largest that Linux gives out, so it cannot match a running process.
    const std::string orphan = "pid=999999999\nstart=1\nfile=x.dat";
    WriteText(dir.File("3-1.info"), orphan); // no copy
    EXPECT_TRUE(FindLeftoverCopies(dir.Path()).empty());
    EXPECT_TRUE(FindLeftoverCopies(dir.File("missing")).empty());
}

TEST(RecoveryCopy, FailedWriteIsReported) {
    ScratchDir dir;
    // A file where the folder should be: no copy can be written below it.
    const std::string notAFolder = dir.File("plain");
    WriteBytes(notAFolder, {1});
    // The constructor returns no result, so the unusable folder shows up in the result of Write.
    RecoveryCopy copy(notAFolder);
    const CoreResult written = copy.Write(Document(), "");
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.Reason().empty());
    EXPECT_FALSE(copy.Exists());
}

TEST(RecoveryCopy, StateFolderFollowsXdgStateHomeElseHome) {
    ScratchDir dir;
    ScopedEnv home("HOME", dir.File("home"));
    {
        // The inner scope ends this setting before the relative one is made, so each check sees
        // just one value.
        ScopedEnv state("XDG_STATE_HOME", dir.File("state"));
        EXPECT_EQ(StateDir(), dir.File("state") + "/TPQ-482E");
    }
    ScopedEnv relative("XDG_STATE_HOME", "relative"); // not absolute: ignored
    EXPECT_EQ(StateDir(), dir.File("home") + "/.local/state/TPQ-482E");
    // The test does not create this folder itself, so stat succeeding shows that StateDir makes
    // the path, parents included.
    struct stat st {};
    EXPECT_EQ(stat(StateDir().c_str(), &st), 0);
}

// Only the shape is checked, 16 characters with a dash at index 4 and a colon at 13, because the
// digits can depend on the time zone.
TEST(RecoveryCopy, TimeIsTheSameInEveryLocale) {
    const std::string text = FormatCopyTime(0);
    ASSERT_EQ(text.size(), 16u);
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[13], ':');
}
