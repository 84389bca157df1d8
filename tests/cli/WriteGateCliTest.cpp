// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli write refuses every file that is no whole configuration a radio
// can take before a byte goes out, with every reason on stderr, and writes
// the good ones (a channel outside its band with a warning); the commands
// that only load a short file say so in one line and keep their status.
#include "CliRunner.h"
#include "GateFiles.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "model/ConfigFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Bytes = std::vector<uint8_t>;

// A simulated radio on a pty holding RadioBeforeTheWrite().
class WriteGateRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(m_eeprom, RadioBeforeTheWrite());
        ASSERT_TRUE(m_sim.Start(m_eeprom)) << m_sim.Error();
    }
    void TearDown() override { m_sim.Stop(); }
    Bytes Radio() {
        m_sim.Stop();
        return ReadBytes(m_eeprom);
    }

    ScratchDir m_dir;
    std::string m_eeprom = m_dir.File("eeprom.bin");
    SimulatorHarness m_sim;
};

class WriteGateCliTest : public WriteGateRadioTest, public ::testing::WithParamInterface<GateFile> {
protected:
    void SetUp() override {
        WriteGateRadioTest::SetUp();
        WriteBytes(m_file, GetParam().bytes);
    }

    std::string m_file = m_dir.File(GetParam().name);
};

TEST_P(WriteGateCliTest, WritesOnlyAWholeConfigurationTheRadioCanTake) {
    const GateFile& file = GetParam();
    const CliResult result = RunCli({"write", m_file, "--port", m_sim.PtyPath(), "--yes"});
    if (file.writable) {
        EXPECT_EQ(0, result.exitCode) << result.err;
        EXPECT_NE(std::string::npos, result.err.find("Write Complete!")) << result.err;
        EXPECT_EQ(std::string::npos, result.err.find(kCannotWriteHeading)) << result.err;
        if (!file.reason.empty()) {
            EXPECT_NE(std::string::npos, result.err.find("tpq482e-cli: " + file.reason + "\n"))
                << result.err;
        }
        EXPECT_NE(Radio(), RadioBeforeTheWrite());
        return;
    }
    EXPECT_EQ(1, result.exitCode) << result.err;
    EXPECT_NE(std::string::npos,
              result.err.find(std::string("tpq482e-cli: ") + kCannotWriteHeading))
        << result.err;
    EXPECT_NE(std::string::npos, result.err.find(file.reason + "\n")) << result.err;
    // No power-cycle request: nothing was started.
    EXPECT_EQ(std::string::npos, result.err.find("turn off the radio")) << result.err;
    EXPECT_EQ(Radio(), RadioBeforeTheWrite());
}

INSTANTIATE_TEST_SUITE_P(Files, WriteGateCliTest, ::testing::ValuesIn(GateFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(WriteGateRadioTest, AnEmptyStdinIsRefused) {
    const CliResult result = RunCli({"write", "-", "--port", m_sim.PtyPath(), "--yes"});
    EXPECT_EQ(1, result.exitCode) << result.err;
    EXPECT_NE(std::string::npos,
              result.err.find("stdin is 0 bytes; a configuration file is 1822 bytes\n"))
        << result.err;
    EXPECT_EQ(Radio(), RadioBeforeTheWrite());
}

TEST_F(WriteGateRadioTest, AProductionLineIsRefusedBeforeItsFirstBatch) {
    Document doc = TwoChannelUhfDocument();
    doc.m_model = static_cast<Model>(9);
    doc.m_channel[0].m_txFreq = -1;
    const std::string file = m_dir.File("bad.dat");
    ASSERT_TRUE(doc.OnSaveDocument(file));
    const CliResult result =
        RunCli({"write", file, "--port", m_sim.PtyPath(), "--repeat", "--yes"}, "\n\nq\n");
    EXPECT_EQ(1, result.exitCode) << result.err;
    // Every reason, not the first.
    EXPECT_NE(std::string::npos, result.err.find("Model 9 is not one of")) << result.err;
    EXPECT_NE(std::string::npos, result.err.find("Channel 1: TX frequency -1.0000 MHz is negative"))
        << result.err;
    EXPECT_EQ(std::string::npos, result.err.find("Connect the next radio")) << result.err;
    EXPECT_EQ(Radio(), RadioBeforeTheWrite());
}

// show, image, export, diff and print load a short file's leading fields as
// before, and say so once on stderr; their exit status stays.
TEST(LoadWarningCliTest, AShortFileLoadsWithOneWarningLine) {
    ScratchDir dir;
    Bytes bytes = ConfigFileBytes(TwoChannelUhfDocument());
    bytes.resize(500);
    const std::string file = dir.File("short.dat");
    WriteBytes(file, bytes);
    const std::string warning = "tpq482e-cli: Not a complete configuration: " + file +
                                " is 500 bytes; a configuration file is 1822 bytes\n";
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"show", file}, 0},
        {{"image", file, "-o", dir.File("out.bin")}, 0},
        {{"export", file, "-o", dir.File("out.csv")}, 0},
        {{"diff", file, file}, 0},
        {{"print", file, "-o", dir.File("out.pdf")}, 0},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(c.exitCode, result.exitCode) << c.args[0] << result.err;
        // diff loads both files: one line for each.
        const std::string expected = c.args[0] == "diff" ? warning + warning : warning;
        EXPECT_EQ(0u, result.err.rfind(expected, 0)) << c.args[0] << result.err;
        EXPECT_EQ(std::string::npos, result.err.find(warning, expected.size()))
            << c.args[0] << result.err;
    }
    // Standard input the same.
    const CliResult stdinShow = RunCli({"show", "-"}, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(0, stdinShow.exitCode);
    EXPECT_EQ(stdinShow.err, "tpq482e-cli: Not a complete configuration: stdin is 500 bytes; a "
                             "configuration file is 1822 bytes\n");
    // A whole file says nothing.
    WriteBytes(file, ConfigFileBytes(TwoChannelUhfDocument()));
    EXPECT_EQ(RunCli({"show", file}).err, "");
}

} // namespace
