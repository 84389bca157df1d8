// SPDX-License-Identifier: GPL-3.0-or-later
// The backup images that every read keeps: their names, their bytes, and a
// clear message when the backup folder cannot take them.
#include "model/ImageBackup.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <set>

namespace {

// Points DataDir() at a scratch folder while it lives.
class ScratchDataHome {
public:
    // The destructor needs to tell an unset variable from one set to an empty string, so m_hadOld
    // is kept beside the text. The old value is copied before setenv, which may make the pointer
    // from getenv invalid.
    ScratchDataHome() {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
    }
    // Members are destroyed after this body, so the variable no longer names the scratch folder
    // when m_dir goes.
    ~ScratchDataHome() {
        if (m_hadOld)
            setenv("XDG_DATA_HOME", m_old.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    std::string Backups() const { return m_dir.Path() + "/TPQ-482E/backups"; }

private:
    ScratchDir m_dir;
    bool m_hadOld = false;
    std::string m_old;
};

// A folder that cannot be opened gives an empty set, the same as an empty folder. Names starting
// with a dot are left out, which covers "." and ".." but also hidden files.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

// Byte i is seed + 7 * i modulo 256: seed 1 gives 1, 8, 15, and byte 37 wraps from 260 to 4. Two
// seeds below 256 differ at every position, so swapped images cannot compare equal.
std::vector<uint8_t> SomeImage(uint8_t seed) {
    std::vector<uint8_t> image(448);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(seed + i * 7);
    return image;
}

TEST(ImageBackupTest, FileNameHoldsTheTimeAndTheModel) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is written as 12. The seconds stay
    // zero from the initialiser.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 31;
    when.tm_hour = 5;
    when.tm_min = 30;
    const struct {
        int model;
        const char* name;
    } cases[] = {{3, "2026-12-31T05-30-00_WQ640.bin"},
                 {4, "2026-12-31T05-30-00_WQ610E.bin"},
                 {5, "2026-12-31T05-30-00_WQ640E.bin"},
                 {-1, "2026-12-31T05-30-00_unknown.bin"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.name, BackupFileName(when, ModelAt(c.model)));
}

TEST(ImageBackupTest, EveryReadIsKeptWithItsBytes) {
    ScratchDataHome home;
    const std::vector<uint8_t> first = SomeImage(1);
    const std::vector<uint8_t> second = SomeImage(2);
    const CoreValue<std::string> keptFirst =
        KeepReadBackup(first.data(), first.size(), Model::WQ640);
    const CoreValue<std::string> keptSecond =
        KeepReadBackup(second.data(), second.size(), Model::WQ640);
    EXPECT_TRUE(keptFirst);
    EXPECT_TRUE(keptSecond);
    const std::string& a = keptFirst.Value();
    const std::string& b = keptSecond.Value();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b); // two reads in the same second keep two files
    EXPECT_EQ(home.Backups(), a.substr(0, a.rfind('/')));
    EXPECT_EQ(first, ReadBytes(a));
    EXPECT_EQ(second, ReadBytes(b));
    EXPECT_EQ(2u, FilesIn(home.Backups()).size());
    EXPECT_NE(std::string::npos, a.find("_WQ640"));
}

TEST(ImageBackupTest, AFolderThatCannotTakeTheBackupSaysSo) {
    ScratchDataHome home;
    // A file where the backup folder should be.
    EXPECT_TRUE(KeepReadBackup(SomeImage(0).data(), 448, Model::WQ540));
    // The first backup made the folder. It must be emptied before std::remove can delete it, and
    // only then can a plain file take its name.
    for (const std::string& name : FilesIn(home.Backups()))
        std::remove((home.Backups() + "/" + name).c_str());
    std::remove(home.Backups().c_str());
    WriteBytes(home.Backups(), {1, 2, 3});
    // The recorder has to exist before ShowIfFailed runs, as it collects the text and details
    // checked below.
    MessageRecorder messages;
    const CoreValue<std::string> kept = KeepReadBackup(SomeImage(0).data(), 448, Model::WQ540);
    EXPECT_FALSE(ShowIfFailed(kept.Result()));
    EXPECT_EQ("", kept.Value());
    ASSERT_EQ(1u, messages.texts.size());
    EXPECT_EQ("Cannot save the backup of the radio's image!", messages.texts[0]);
    EXPECT_FALSE(messages.details[0].empty());
}

} // namespace
