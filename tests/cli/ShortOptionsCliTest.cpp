// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as people type it: the short spellings of the common
// options, values joined on (-oFILE), --quiet that leaves only errors and
// --verbose that shows each exchange with the radio (against the simulator).
#include "CliRunner.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
using Args = std::vector<std::string>;

// Runs the command-line tool with short, joined and long option forms and judges it by exit code,
// text and the files it writes. WithOut puts a scratch path into each parameter's words, and the
// resulting file must equal the one the long options give. Further cases pin the messages for
// wrong spellings, the help text and a failure under -q. RadioVerbosity starts a simulated radio
// and makes a file for it first, so that its test can compare the same write at three levels of
// output.
struct Spelling {
    const char* name;
    Args args; // "OUT" stands for the file written
};

class CommandLineSpelling : public ::testing::TestWithParam<Spelling> {};

// The path is filled in while the test runs, because the parameters are built before its scratch
// directory exists. The first OUT is replaced wherever it stands in a word, so with /tmp/x the
// word -oOUT becomes -o/tmp/x and -o=OUT becomes -o=/tmp/x.
Args WithOut(const Args& args, const std::string& out) {
    Args result;
    for (const std::string& word : args) {
        std::string filled = word;
        const size_t at = filled.find("OUT");
        if (at != std::string::npos)
            filled.replace(at, 3, out);
        result.push_back(filled);
    }
    return result;
}
} // namespace

// Every spelling writes what the long one writes.
TEST_P(CommandLineSpelling, MeansWhatTheLongOptionsMean) {
    ScratchDir dir;
    ASSERT_EQ(0, RunCli({"new", "--model", "2", "-o", dir.File("long.dat")}).exitCode);
    const CliResult result = RunCli(WithOut(GetParam().args, dir.File("short.dat")));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir.File("short.dat")), ReadBytes(dir.File("long.dat")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLineSpelling,
    ::testing::Values(Spelling{"ShortModel", {"new", "-m", "2", "-o", "OUT"}},
                      Spelling{"JoinedValues", {"new", "-m2", "-oOUT"}},
                      Spelling{"EqualsValues", {"new", "--model=2", "-o=OUT"}},
                      Spelling{"QuietAnywhere", {"new", "-m", "2", "-q", "-o", "OUT"}}),
    [](const ::testing::TestParamInfo<Spelling>& info) { return std::string(info.param.name); });

// -qx is not split into -q and -x: the x counts as a value joined to -q. -m and --model are one
// option, so the two together are a repeat, reported under the long name. These usage errors exit
// with 2, while a file that cannot be opened gives 1 below.
TEST(CommandLineSpelling, WrongShortSpellingsAreNamedAsTyped) {
    const struct {
        Args args;
        std::string problem;
    } cases[] = {
        {{"new", "-qx", "-m", "2", "-o", "a.dat"}, "tpq482e-cli: -q takes no value"},
        {{"new", "-m", "2", "-o"}, "tpq482e-cli: -o needs a value"},
        {{"new", "-m", "1", "--model", "2", "-o", "a.dat"}, "tpq482e-cli: --model given twice"},
        {{"show", "-y", "a.dat"}, "tpq482e-cli: unknown option -y"},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.problem;
        EXPECT_EQ(Lines(result.err).at(0), c.problem);
    }
}

TEST(CommandLineSpelling, HelpShowsTheShortSpellings) {
    const CliResult help = RunCli({"write", "--help"});
    EXPECT_NE(help.out.find("  -p, --port PORT"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  -y, --yes"), std::string::npos);
    EXPECT_NE(help.out.find("  -v, --verbose"), std::string::npos);
    EXPECT_NE(help.out.find("  -q, --quiet"), std::string::npos);
}

TEST(QuietCommand, AFailureStillSaysWhy) {
    ScratchDir dir;
    const CliResult result = RunCli({"image", "-q", dir.File("none.dat"), "-o", dir.File("x.bin")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("tpq482e-cli: Cannot Open File!"), std::string::npos) << result.err;
}

class RadioVerbosity : public ::testing::Test {
protected:
    void SetUp() override {
        // The setting holds for the whole test process, so TearDown takes it back; otherwise later
        // tests would go on using this fixture's directory.
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
        ASSERT_TRUE(m_sim.Start(m_dir.File("eeprom.bin"))) << m_sim.Error();
        ASSERT_EQ(0, RunCli({"new", "-m", "3", "-o", m_dat}).exitCode);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }
    CliResult Write(const std::string& option) {
        Args args = {"write", m_dat, "-p", m_sim.PtyPath(), "-y"};
        if (!option.empty())
            args.push_back(option);
        return RunCli(args);
    }

    // Must stay ahead of m_dat, whose initializer calls m_dir.File(): members are initialized in
    // the order they are declared.
    ScratchDir m_dir;
    std::string m_dat = m_dir.File("radio.dat");
    SimulatorHarness m_sim;
};

TEST_F(RadioVerbosity, QuietLeavesOnlyErrorsAndVerboseShowsEachExchange) {
    const CliResult plain = Write("");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(plain.err.find("Write Complete!"), std::string::npos) << plain.err;
    EXPECT_NE(plain.out.find("Radio version"), std::string::npos) << plain.out;

    // The plain run above has shown text on both streams, so the empty ones here are the work of
    // -q.
    const CliResult quiet = Write("-q");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, "");

    const CliResult verbose = Write("-v");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
    // The newline pins the end of the line: these three bytes close one logged exchange.
    EXPECT_NE(verbose.err.find(" TX 76 57 CD\n"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find(" RX AA"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("Write Complete!"), std::string::npos);
}
