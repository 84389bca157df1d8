// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli log: the service log as a table and as JSON, from a date on.
#include "CliRunner.h"
#include "TestSupport.h"
#include "model/FlatJson.h"
#include "model/ServiceLog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ServiceLogCliTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    void Add(const std::string& time, const std::string& port, bool ok) {
        ServiceRecord r;
        r.time = time;
        r.operation = kOpWrite;
        r.port = port;
        r.device = port;
        r.radioVersion = "1.1";
        r.model = "WQ610";
        r.file = "fleet.dat";
        r.ok = ok;
        r.message = ok ? "Write Complete!" : "Write Fail!";
        r.durationMs = 4012;
        ASSERT_TRUE(AppendServiceRecord(r));
    }

    ScratchDir m_dir;
};

TEST_F(ServiceLogCliTest, PrintsEachRecordFromTheDateOn) {
    Add("2026-12-30T17:00:00+01:00", "COM1", true);
    Add("2026-12-31T09:00:00+01:00", "COM2", false);
    Add("2026-12-31T09:00:05+01:00", "COM3", true);

    const CliResult all = RunCli({"log"});
    ASSERT_EQ(0, all.exitCode) << all.err;
    const std::vector<std::string> lines = Lines(all.out);
    ASSERT_EQ(4u, lines.size()) << all.out;
    EXPECT_EQ(0u, lines[0].find("TIME ")) << lines[0];
    EXPECT_NE(std::string::npos, lines[2].find("COM2")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find(" failed ")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find("4.0  fleet.dat")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find("Write Fail!")) << lines[2];

    const CliResult since = RunCli({"log", "--since", "2026-12-31T08:00+00:00", "--json"});
    ASSERT_EQ(0, since.exitCode) << since.err;
    const std::vector<std::string> json = Lines(since.out);
    ASSERT_EQ(4u, json.size()) << since.out;
    EXPECT_EQ("[", json[0]);
    EXPECT_EQ("]", json[3]);
    const auto first = ParseFlatJson(json[1].substr(0, json[1].size() - 1)); // less its comma
    ASSERT_TRUE(first) << json[1];
    EXPECT_EQ("COM2", first->at("port"));
    EXPECT_EQ("failed", first->at("result"));
    EXPECT_EQ("4012", first->at("duration_ms"));
}

TEST_F(ServiceLogCliTest, AnEmptyLogAndABadDate) {
    const CliResult empty = RunCli({"log", "--json"});
    EXPECT_EQ(0, empty.exitCode) << empty.err;
    EXPECT_EQ("[]\n", empty.out);
    const CliResult bad = RunCli({"log", "--since", "last week"});
    EXPECT_EQ(2, bad.exitCode);
    EXPECT_NE(std::string::npos, bad.err.find("--since needs a date")) << bad.err;
}

} // namespace
