// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "model/AppSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

TEST(AppSettings, MissingFileIsEmptyUnreadableOneIsRefused) {
    ScratchDir dir;
    AppSettings missing(dir.File("none.conf"));
    // No file yet is a normal start: Load succeeds and Get returns the caller's default.
    EXPECT_TRUE(missing.Load());
    EXPECT_EQ(missing.Get("extra_ports", "-"), "-");

    // A folder where the file should be cannot be read: the caller must not save over it.
    mkdir(dir.File("folder.conf").c_str(), 0700);
    AppSettings unreadable(dir.File("folder.conf"));
    EXPECT_FALSE(unreadable.Load());
}

TEST(AppSettings, SavedValuesComeBackAndLineBreaksCannotAddKeys) {
    ScratchDir dir;
    AppSettings settings(dir.File("s.conf"));
    settings.Set("extra_ports", "/dev/pts/3,/tmp/radio");
    // Written as it stands, the part after the break would be read back as a key "secret" of its
    // own.
    settings.Set("note", "one\nsecret=1");
    ASSERT_TRUE(settings.Save());
    AppSettings again(dir.File("s.conf"));
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Get("extra_ports"), "/dev/pts/3,/tmp/radio");
    // The break is dropped and the rest joined, so the value stays on one line.
    EXPECT_EQ(again.Get("note"), "onesecret=1");
    EXPECT_EQ(again.Get("secret", "-"), "-");
}

TEST(AppSettings, ALockThatIsNoFileRefusesTheSaveAtOnce) {
    ScratchDir dir;
    const std::string path = dir.File("s.conf");
    // Opening a FIFO can block until its other end is opened, so a save that didn't check the file
    // type could hang here.
    ASSERT_EQ(0, mkfifo((path + ".lock").c_str(), 0600));
    AppSettings settings(path);
    settings.Set("extra_ports", "/dev/pts/3");
    const CoreResult saved = settings.Save();
    EXPECT_FALSE(saved);
    // The reason names the settings file, not the ".lock" file beside it.
    EXPECT_EQ("cannot lock the settings file " + path + ": not a regular file", saved.Reason());
    struct stat st {};
    EXPECT_NE(0, stat(path.c_str(), &st)) << "nothing saved without the lock";
}

// The file is the user's too: what the program does not change stays as the
// user wrote it, and "key = value" reads with its blanks.
TEST(AppSettings, CommentsBlankLinesAndSpacedKeysStay) {
    ScratchDir dir;
    const std::string path = dir.File("s.conf");
    const std::string mine = "# my radios\n"
                             "\n"
                             "  extra_ports = /dev/pts/3 \n"
                             "port_memory_file=/tmp/port.dat\n"
                             "# the end\n";
    WriteText(path, mine);
    AppSettings settings(path);
    ASSERT_TRUE(settings.Load());
    // The blanks around key and value are trimmed for the caller only; the line in the file keeps
    // them.
    EXPECT_EQ(settings.Get("extra_ports"), "/dev/pts/3");
    EXPECT_EQ(settings.Get("port_memory_file"), "/tmp/port.dat");

    settings.Set("access_password_hash", "$y$abc");
    ASSERT_TRUE(settings.Save());
    // A new key goes after the last line, and every line before it stays byte for byte.
    EXPECT_EQ(ReadText(path), mine + "access_password_hash=$y$abc\n");

    settings.Set("port_memory_file", "/tmp/other.dat");
    settings.Remove("access_password_hash");
    ASSERT_TRUE(settings.Save());
    // A changed key is rewritten at its old place, and a removed key takes its whole line with it,
    // which leaves the file as it began but for the new path.
    EXPECT_EQ(ReadText(path), "# my radios\n"
                              "\n"
                              "  extra_ports = /dev/pts/3 \n"
                              "port_memory_file=/tmp/other.dat\n"
                              "# the end\n");
}

// The window keeps its settings object while the command-line tool changes
// the file: the window's next save writes its own change and keeps the tool's.
TEST(AppSettings, AChangeSavedMeanwhileIsKept) {
    ScratchDir dir;
    const std::string path = dir.File("s.conf");
    AppSettings window(path);
    // Both objects load before either saves, so the window knows nothing of the tool's key when it
    // writes.
    ASSERT_TRUE(window.Load());
    AppSettings tool(path);
    ASSERT_TRUE(tool.Load());
    tool.Set("access_password_hash", "$y$tool");
    ASSERT_TRUE(tool.Save());

    window.Set("extra_ports", "/dev/pts/7");
    ASSERT_TRUE(window.Save());
    // Save also brings the object up to date: the tool's key is visible without another Load.
    EXPECT_EQ(window.Get("access_password_hash"), "$y$tool");
    AppSettings after(path);
    ASSERT_TRUE(after.Load());
    EXPECT_EQ(after.Get("access_password_hash"), "$y$tool");
    EXPECT_EQ(after.Get("extra_ports"), "/dev/pts/7");
}

// Saves at the same moment take turns: each one's key is in the file.
TEST(AppSettings, SimultaneousSavesLoseNoChange) {
    ScratchDir dir;
    const std::string path = dir.File("s.conf");
    constexpr int kWriters = 4;
    constexpr int kKeysEach = 20;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The path is shared by reference, since it outlives the threads joined below; w is copied
        // because the loop goes on changing it.
        writers.emplace_back([&path, w] {
            for (int k = 0; k < kKeysEach; ++k) {
                // A fresh object for each key makes every round a full load, change and save. If a
                // save didn't take in what others wrote since its load, two writers starting from
                // the same contents would lose one of their keys.
                AppSettings settings(path);
                settings.Load();
                // Writer and round make each key unique, 4 * 20 = 80 in all, so a missing one can
                // only be a lost change, not an overwritten value.
                settings.Set("key_" + std::to_string(w) + "_" + std::to_string(k), "1");
                EXPECT_TRUE(settings.Save());
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    // Read only after all writers are joined, so the file is in its final state.
    AppSettings after(path);
    ASSERT_TRUE(after.Load());
    for (int w = 0; w < kWriters; ++w) {
        for (int k = 0; k < kKeysEach; ++k)
            EXPECT_EQ(after.Get("key_" + std::to_string(w) + "_" + std::to_string(k)), "1")
                << w << " " << k;
    }
}
