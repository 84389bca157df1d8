// SPDX-License-Identifier: GPL-3.0-or-later
// The access password: default 5283 while no setting is stored, a changed
// password kept only as a salted hash, reset by removing the setting.
#include "model/AccessPassword.h"
#include "TestSupport.h"
#include "model/AppSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

// Sets the process's umask while it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_before(umask(mask)) {}
    ~ScopedUmask() { umask(m_before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_before;
};

class AccessPasswordTest : public ::testing::Test {
protected:
    std::string StoredHash() const {
        AppSettings settings(m_path);
        settings.Load();
        return settings.Get(kAccessPasswordKey);
    }
    std::string FileText() const { return ReadText(m_path); }

    ScratchDir m_dir;
    std::string m_path = m_dir.File("tpq482e.conf");
};

TEST_F(AccessPasswordTest, DefaultIs5283WithoutASetting) {
    EXPECT_TRUE(CheckAccessPassword(5283, m_path));
    for (int32_t wrong : {0, 5282, 52830, -5283})
        EXPECT_FALSE(CheckAccessPassword(wrong, m_path)) << wrong;
}

TEST_F(AccessPasswordTest, ChangedPasswordIsStoredOnlyAsASaltedHash) {
    ASSERT_TRUE(SetAccessPassword(70417, m_path));

    EXPECT_TRUE(CheckAccessPassword(70417, m_path));
    EXPECT_FALSE(CheckAccessPassword(5283, m_path));
    EXPECT_FALSE(CheckAccessPassword(7041, m_path));

    const std::string hash = StoredHash();
    EXPECT_TRUE(hash.rfind("$y$", 0) == 0 || hash.rfind("$6$", 0) == 0) << hash;
    EXPECT_EQ(FileText().find("70417"), std::string::npos) << "password in clear text";

    // Setting the same password again draws a new salt.
    ASSERT_TRUE(SetAccessPassword(70417, m_path));
    EXPECT_NE(StoredHash(), hash);
    EXPECT_TRUE(CheckAccessPassword(70417, m_path));
}

TEST_F(AccessPasswordTest, OtherSettingsSurviveASetAndAReset) {
    AppSettings settings(m_path);
    settings.Set("extra_ports", "/dev/pts/9");
    ASSERT_TRUE(settings.Save());

    ASSERT_TRUE(SetAccessPassword(1, m_path));
    EXPECT_TRUE(CheckAccessPassword(1, m_path));
    ASSERT_TRUE(ResetAccessPassword(m_path));

    EXPECT_TRUE(StoredHash().empty());
    EXPECT_TRUE(CheckAccessPassword(5283, m_path));
    AppSettings after(m_path);
    after.Load();
    EXPECT_EQ(after.Get("extra_ports"), "/dev/pts/9");
}

TEST_F(AccessPasswordTest, DamagedHashMatchesNothing) {
    for (const char* damaged : {"$y$", "garbage", "$6$salt$", "*0"}) {
        AppSettings settings(m_path);
        settings.Set(kAccessPasswordKey, damaged);
        ASSERT_TRUE(settings.Save());
        EXPECT_FALSE(CheckAccessPassword(5283, m_path)) << damaged;
        EXPECT_FALSE(CheckAccessPassword(0, m_path)) << damaged;
    }
}

TEST_F(AccessPasswordTest, PasswordsThatCannotBeTypedAreRefused) {
    for (int32_t bad : {-1, 1000000000}) {
        const CoreResult set = SetAccessPassword(bad, m_path);
        EXPECT_FALSE(set) << bad;
        EXPECT_FALSE(set.Reason().empty());
    }
    // The map editor reads an empty password box as 0.
    const CoreResult zero = SetAccessPassword(0, m_path);
    EXPECT_FALSE(zero);
    EXPECT_EQ(zero.Reason(), kZeroPasswordRefusal);
    EXPECT_TRUE(StoredHash().empty());
    EXPECT_TRUE(SetAccessPassword(kMaxAccessPassword, m_path));
    EXPECT_TRUE(CheckAccessPassword(kMaxAccessPassword, m_path));
}

// The hash is the user's alone: a 4-digit password falls to a brute force
// of it in minutes.
TEST_F(AccessPasswordTest, TheHashIsKeptInAFileAndFolderOfTheUserAlone) {
    const ScopedUmask everyoneMayRead(0);
    const std::string folder = m_dir.File("config/TPQ-482E");
    const std::string path = folder + "/tpq482e.conf";
    EXPECT_TRUE(SetAccessPassword(1234, path));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    for (const std::string& created : {folder, m_dir.File("config")}) {
        ASSERT_EQ(stat(created.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << created;
    }
    // A file that others could read (an older program's) becomes the user's alone.
    chmod(path.c_str(), 0644);
    EXPECT_TRUE(SetAccessPassword(4321, path));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(ResetAccessPassword(path));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(AccessPasswordTest, SettingsThatCannotBeReadAreNotReplaced) {
    // A folder where the settings file should be: reading it fails, and a
    // save would replace whatever other settings it was meant to hold.
    const std::string folder = m_dir.File("folder.conf");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const CoreResult set = SetAccessPassword(1234, folder);
    EXPECT_FALSE(set);
    EXPECT_NE(set.Reason().find(folder), std::string::npos) << set.Reason();
    const CoreResult reset = ResetAccessPassword(folder);
    EXPECT_FALSE(reset);
    EXPECT_FALSE(reset.Reason().empty());
    struct stat st {};
    EXPECT_TRUE(stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

struct ParseCase {
    const char* text;
    bool accepted;
    int32_t value;
};

TEST(AccessPasswordText, DigitsOnlyUpToNine) {
    const ParseCase cases[] = {
        {"5283", true, 5283},     {"0", true, 0},
        {"000123", true, 123},    {"999999999", true, 999999999},
        {"1234567890", false, 0}, {"", false, 0},
        {" 12", false, 0},        {"12 ", false, 0},
        {"-5", false, 0},         {"+5", false, 0},
        {"12a", false, 0},        {"0x1F", false, 0},
    };
    for (const ParseCase& c : cases) {
        int32_t value = -7;
        EXPECT_EQ(ParseAccessPassword(c.text, value), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(value, c.accepted ? c.value : -7) << '"' << c.text << '"';
    }
}

} // namespace
