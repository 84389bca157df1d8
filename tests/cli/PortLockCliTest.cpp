// SPDX-License-Identifier: GPL-3.0-or-later
// Two tpq482e-cli reads of one radio at the same moment, through the real
// port against the simulator on a pty: one reads the radio, the other is
// refused before it sends a byte, with the first one's process named.
#include "CliRunner.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}
} // namespace

TEST(PortLockCliTest, TwoReadsOfOnePortAtOnceLetOneThroughAndNameIt) {
    ScratchDir dir;
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    SimulatorHarness sim;
    ASSERT_TRUE(sim.Start(dir.File("eeprom.bin"))) << sim.Error();
    const std::string cli = std::string(TPQ_BIN_DIR) + "/tools/tpq482e-cli";
    const std::vector<std::string> first = {"read", "--port", sim.PtyPath(), "-o",
                                            dir.File("first.dat")};
    const std::vector<std::string> second = {"read", "--port", sim.PtyPath(), "-o",
                                             dir.File("second.dat")};
    pid_t firstPid = 0;
    pid_t secondPid = 0;
    CliResult secondResult;
    const CliResult firstResult = RunProgram(cli, first, "", "", [&](pid_t pid) {
        firstPid = pid;
        secondResult = RunProgram(cli, second, "", "", [&](pid_t other) { secondPid = other; });
    });
    unsetenv("XDG_DATA_HOME");

    ASSERT_NE(firstResult.exitCode == 0, secondResult.exitCode == 0) << firstResult.err << "\n---\n"
                                                                     << secondResult.err;
    const bool firstWon = firstResult.exitCode == 0;
    const CliResult& refused = firstWon ? secondResult : firstResult;
    const pid_t winner = firstWon ? firstPid : secondPid;
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(sim.PtyPath() + " is in use by PID " + std::to_string(winner) +
                               " (tpq482e-cli)"),
              std::string::npos)
        << refused.err;
    EXPECT_TRUE(Exists(dir.File(firstWon ? "first.dat" : "second.dat")));
    EXPECT_FALSE(Exists(dir.File(firstWon ? "second.dat" : "first.dat")));
}
