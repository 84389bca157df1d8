// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli set-password: the access password of the EEPROM map editor is
// changed only to a number typed twice, and kept only as a salted hash.
#include "CliRunner.h"
#include "TestSupport.h"

#include "model/AccessPassword.h"
#include "model/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class PasswordCli : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    std::string SettingsText() const { return ReadText(SettingsPath()); }

private:
    ScratchDir m_dir;
};
} // namespace

TEST_F(PasswordCli, ANumberTypedTwiceBecomesThePasswordAndOnlyItsHashIsKept) {
    const CliResult result = RunCli({"set-password"}, "417263\n417263\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(CheckAccessPassword(417263));
    EXPECT_FALSE(CheckAccessPassword(5283));
    const std::string settings = SettingsText();
    EXPECT_EQ(settings.find("417263"), std::string::npos);
    EXPECT_EQ(result.out.find("417263"), std::string::npos);
    EXPECT_EQ(result.err.find("417263"), std::string::npos);

    const CliResult reset = RunCli({"set-password", "--reset-password"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_TRUE(CheckAccessPassword(5283));
    EXPECT_FALSE(CheckAccessPassword(417263));
}

TEST_F(PasswordCli, RefusedEntriesChangeNothing) {
    struct Case {
        const char* input;
        int exitCode;
    } cases[] = {
        {"1234\n4321\n", 1}, // the two entries differ
        {"12ab\n12ab\n", 1}, // not a number
        {"\n\n", 1},         // nothing typed
        {"1234\n", 1},       // input ends before the second entry
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli({"set-password"}, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.input;
        EXPECT_TRUE(CheckAccessPassword(5283)) << c.input;
    }
    EXPECT_EQ(RunCli({"set-password", "extra"}).exitCode, 2);
}

// The map editor reads an empty password box as 0: neither may become the
// password, and the tool says why.
TEST_F(PasswordCli, AnEmptyPasswordAndZeroAreRefusedWithTheReason) {
    for (const char* input : {"\n\n", "0\n0\n", "000\n000\n"}) {
        const CliResult result = RunCli({"set-password"}, input);
        EXPECT_EQ(result.exitCode, 1) << input;
        EXPECT_NE(result.err.find("an empty password box reads as 0"), std::string::npos)
            << result.err;
        EXPECT_TRUE(CheckAccessPassword(5283)) << input;
        EXPECT_FALSE(CheckAccessPassword(0)) << input;
    }
}
