// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli's command-line conventions: repeated options and unknown
// commands are usage errors, "--" ends the options, "-" is a stream, the
// comparison commands end as cmp does, --json, --version, and every
// command's --help lists the options the man page lists.
#include "CliRunner.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace {

using Bytes = std::vector<uint8_t>;

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string Text(const std::string& path) {
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += word + " ";
    return line;
}

std::string NewConfiguration(const ScratchDir& dir, const std::string& name, int model) {
    const std::string path = dir.File(name);
    EXPECT_EQ(0, RunCli({"new", "--model", std::to_string(model), "-o", path}).exitCode);
    return path;
}

TEST(CliConventions, RepeatedOptionsAndUnknownCommandsPrintTheUsageLine) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2), out = dir.File("out");
    struct Case {
        std::vector<std::string> args;
        const char* usage; // the start of the usage line on stderr
    } cases[] = {
        {{"new", "--model", "2", "--model", "3", "-o", out}, "usage: tpq482e-cli new "},
        {{"new", "--model=2", "--model", "2", "-o", out}, "usage: tpq482e-cli new "},
        {{"write", dat, "--port", "COM1", "--yes", "--yes"}, "usage: tpq482e-cli write "},
        {{"image", dat, "-o", out, "-o", out}, "usage: tpq482e-cli image "},
        {{"diff", dat, dat, "--json", "--json"}, "usage: tpq482e-cli diff "},
        {{"frobnicate", dat}, "usage: tpq482e-cli COMMAND "},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(2, result.exitCode) << Joined(c.args);
        EXPECT_NE(std::string::npos, result.err.find(std::string("\n") + c.usage))
            << Joined(c.args) << "\n"
            << result.err;
        EXPECT_FALSE(Exists(out)) << Joined(c.args);
    }
}

TEST(CliConventions, DoubleDashEndsTheOptionsSoAFileMayBeginWithADash) {
    ScratchDir dir;
    ASSERT_EQ(0, RunCli({"new", "--model", "3", "-o", "-x.dat"}, "", dir.Path()).exitCode);
    const CliResult refused = RunCli({"show", "-x.dat"}, "", dir.Path());
    EXPECT_EQ(2, refused.exitCode);
    EXPECT_NE(std::string::npos, refused.err.find("unknown option -x.dat")) << refused.err;
    const CliResult shown = RunCli({"show", "--", "-x.dat"}, "", dir.Path());
    EXPECT_EQ(0, shown.exitCode) << shown.err;
    EXPECT_NE(std::string::npos, shown.out.find("WQ640")) << shown.out;
    // After "--" even --help is a file name.
    const CliResult help = RunCli({"show", "--", "--help"}, "", dir.Path());
    EXPECT_EQ(1, help.exitCode);
    EXPECT_NE(std::string::npos, help.err.find("Cannot Open File!")) << help.err;
}

TEST(CliConventions, ADashIsStandardInputOrOutput) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string bin = dir.File("a.bin"), csv = dir.File("a.csv");
    ASSERT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    const std::string image = Text(bin);

    const CliResult imageOut = RunCli({"image", dat, "-o", "-"});
    EXPECT_EQ(0, imageOut.exitCode) << imageOut.err;
    EXPECT_EQ(image, imageOut.out);
    EXPECT_FALSE(Exists("-"));

    const CliResult mapIn = RunCli({"map", "-"}, image);
    EXPECT_EQ(0, mapIn.exitCode) << mapIn.err;
    EXPECT_EQ(RunCli({"map", bin}).out, mapIn.out);

    const std::string decoded = dir.File("decoded.dat");
    EXPECT_EQ(0, RunCli({"decode", "-", "-o", decoded}, image).exitCode);
    EXPECT_EQ(RunCli({"decode", bin, "-o", dir.File("d2.dat")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir.File("d2.dat")), ReadBytes(decoded));

    const CliResult csvOut = RunCli({"export", dat, "-o", "-"});
    EXPECT_EQ(0, csvOut.exitCode) << csvOut.err;
    EXPECT_EQ(Text(csv), csvOut.out);

    const std::string into = NewConfiguration(dir, "into.dat", 2);
    const CliResult csvIn = RunCli({"import", "-", "--into", into}, Text(csv));
    EXPECT_EQ(0, csvIn.exitCode) << csvIn.err;

    // A short or long stream is refused as a short or long file is.
    const CliResult shortImage = RunCli({"map", "-"}, image.substr(0, 100));
    EXPECT_EQ(1, shortImage.exitCode);
    EXPECT_NE(std::string::npos, shortImage.err.find("stdin is not an EEPROM image: 100 bytes"))
        << shortImage.err;
    const CliResult longImage = RunCli({"map", "-"}, image + "x");
    EXPECT_EQ(1, longImage.exitCode);
    EXPECT_NE(std::string::npos, longImage.err.find("more than 448 bytes")) << longImage.err;
}

TEST(CliConventions, DiffEndsAsCmpDoesWithTextOrJson) {
    ScratchDir dir;
    const std::string a = NewConfiguration(dir, "a.dat", 2), b = NewConfiguration(dir, "b.dat", 3);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out; // a part of stdout
    } cases[] = {
        {{"diff", a, a}, 0, "the images are the same\n"},
        {{"diff", a, b}, 1, " bytes differ\n"},
        {{"diff", a, dir.File("none.dat")}, 2, ""},
        {{"diff", "--json", a, a}, 0, R"({"identical":true,"count":0,"differences":[]})"},
        {{"diff", a, b, "--json"}, 1, R"({"identical":false,"count":)"},
        {{"diff", a, b, "--json"}, 1, R"("differences":[{"address":)"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(c.exitCode, result.exitCode) << Joined(c.args) << result.err;
        EXPECT_NE(std::string::npos, result.out.find(c.out)) << Joined(c.args) << result.out;
    }
}

TEST(CliConventions, JsonIsOneDocumentOnOneLine) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 3), bin = dir.File("a.bin");
    ASSERT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    struct Case {
        std::vector<std::string> args;
        std::regex shape;
    } cases[] = {
        {{"map", bin, "--json"},
         std::regex(R"(\{"rows":\[(\{"address":\d+,"bytes":\[(\d+,){15}\d+\]\},?){28}\]\}\n)")},
        {{"ports", "--json"},
         std::regex(R"(\{"ports":\[(\{"com":"COM\d+","number":\d+,"device":"[^"]+"\},?)*\]\}\n)")},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(0, result.exitCode) << Joined(c.args) << result.err;
        EXPECT_TRUE(std::regex_match(result.out, c.shape)) << Joined(c.args) << result.out;
    }
    // show's document is long: std::regex would recurse once per character
    // (too deep for the sanitizers' stack), so its shape is checked by parts.
    const CliResult show = RunCli({"show", dat, "--json"});
    EXPECT_EQ(0, show.exitCode) << show.err;
    const std::string head =
        R"({"model":"WQ640","modelIndex":3,"channels":[{"channel":1,"rxMHz":0,)";
    const std::string tail = "\"]}\n";
    EXPECT_EQ(0u, show.out.rfind(head, 0)) << show.out;
    EXPECT_NE(std::string::npos, show.out.find(R"("sheet":[")", head.size())) << show.out;
    ASSERT_GE(show.out.size(), tail.size());
    EXPECT_EQ(tail, show.out.substr(show.out.size() - tail.size())) << show.out;
    EXPECT_EQ(1, std::count(show.out.begin(), show.out.end(), '\n')) << show.out;
}

TEST(CliConventions, VersionIsTheProjectsVersionInEveryProgram) {
    for (const char* program : {"tpq482e-cli", "tpq482e-radiosim"}) {
        const CliResult result =
            RunProgram(std::string(TPQ_BIN_DIR "/tools/") + program, {"--version"});
        EXPECT_EQ(0, result.exitCode) << program;
        EXPECT_TRUE(
            std::regex_match(result.out, std::regex(std::string(program) + R"( \d+\.\d+\.\d+\n)")))
            << result.out;
    }
}

TEST(CliConventions, TheSimulatorsOldVersionSpellingStillSetsTheRadioWithAWarning) {
    const CliResult warned = RunProgram(CSimulatorHarness::BinaryPath(), {"--version", "12", "-h"});
    EXPECT_EQ(0, warned.exitCode);
    EXPECT_NE(std::string::npos, warned.err.find("warning: --version 12 is now --radio-version"))
        << warned.err;

    ScratchDir dir;
    for (const char* option : {"--version", "--radio-version"}) {
        CSimulatorHarness sim;
        ASSERT_TRUE(sim.Start(dir.File("eeprom.bin"), {option, "12"})) << sim.Error();
        setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
        const CliResult read = RunCli({"read", "--port", sim.PtyPath(), "-o", dir.File("r.dat")});
        unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(0, read.exitCode) << read.err;
        EXPECT_NE(std::string::npos, read.out.find("Radio version: 1.2")) << option << read.out;
    }
}

// The options of a usage line: "--port" of "--port PORT", "-o" of "[-o FILE]".
std::vector<std::string> UsageOptions(const std::string& usage) {
    std::vector<std::string> options;
    std::istringstream words(usage);
    for (std::string word; words >> word;) {
        word.erase(0, word.find_first_not_of('['));
        if (word.size() > 1 && word[0] == '-')
            options.push_back(word.substr(0, word.find(']')));
    }
    return options;
}

// The man page's spelling of an option: "\-\-port".
std::string RoffOption(const std::string& option) {
    std::string roff;
    for (char c : option)
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

TEST(CliConventions, EveryCommandsHelpListsItsOptionsAsTheManPageDoes) {
    const std::string man = Text(TPQ_SOURCE_DIR "/packaging/man/tpq482e-cli.1");
    const CliResult help = RunCli({"--help"});
    std::istringstream lines(help.out);
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(  ([a-z-]+)  .*)")))
            commands.push_back(m[1]);
    }
    ASSERT_GE(commands.size(), 14u);
    for (const std::string& command : commands) {
        const CliResult own = RunCli({command, "--help"});
        EXPECT_EQ(0, own.exitCode) << command;
        const std::string usage = own.out.substr(0, own.out.find('\n'));
        EXPECT_EQ(0u, usage.find("usage: tpq482e-cli " + command)) << usage;
        EXPECT_NE(std::string::npos, man.find(".SS " + RoffOption(command)))
            << command << " not in the man page";
        for (const std::string& option : UsageOptions(usage)) {
            EXPECT_NE(std::string::npos, own.out.find("\n  " + option + " "))
                << command << " --help has no line for " << option;
            EXPECT_NE(std::string::npos, man.find(RoffOption(option)))
                << option << " of " << command << " not in the man page";
        }
    }
}

TEST(CliConventions, ImportChoosesRowsListsEveryRefusedOneAndSaysWhatItFilled) {
    ScratchDir dir;
    const std::string frs = TPQ_SOURCE_DIR "/tests/data/chirp-csv/US_FRS_and_GMRS_Channels.csv";
    const std::string dat = NewConfiguration(dir, "uhf.dat", 3);
    const Bytes before = ReadBytes(dat);
    struct Case {
        std::vector<std::string> options;
        int exitCode;
        const char* out;
        size_t refusedLines; // lines on stderr naming a refused row
    } cases[] = {
        {{}, 1, "", 36},
        {{"--rows", "1-16,40"}, 1, "", 1},
        {{"--rows", "99"}, 1, "", 0},
        {{"--rows", "3-"}, 2, "", 0},
        {{"--rows", "3,5,9-12"}, 0, "6 channels filled: 1 2 3 4 5 6\n", 0},
        {{"--skip-invalid"}, 0, "16 channels filled: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 36},
    };
    for (const Case& c : cases) {
        WriteBytes(dat, before);
        std::vector<std::string> args = {"import", frs, "--into", dat};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(c.exitCode, result.exitCode) << Joined(args) << result.err;
        EXPECT_EQ(c.out, result.out) << Joined(args);
        size_t refused = 0;
        for (const std::string& line : Lines(result.err))
            refused += std::regex_search(line, std::regex(R"(: line \d+: )")) ? 1 : 0;
        EXPECT_EQ(c.refusedLines, refused) << Joined(args) << result.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(before, ReadBytes(dat)) << Joined(args);
        }
    }
}

TEST(CliConventions, ExportThenImportGivesTheSameFileByteForByte) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string murs = TPQ_SOURCE_DIR "/tests/data/chirp-csv/US_MURS_Channels.csv";
    ASSERT_EQ(0, RunCli({"import", murs, "--into", dat}).exitCode);
    const Bytes filled = ReadBytes(dat);
    const std::string csv = dir.File("a.csv");
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    // Into a copy whose channels were changed since.
    const std::string other = dir.File("b.dat");
    WriteBytes(other, filled);
    ASSERT_EQ(0, RunCli({"import", "-", "--into", other},
                        "Location,Frequency,Mode,Skip,Power\n1,160.0,FM,S,50W\n5,161.0,NFM,,1W\n")
                     .exitCode);
    ASSERT_NE(filled, ReadBytes(other));
    const CliResult back = RunCli({"import", csv, "--into", other});
    EXPECT_EQ(0, back.exitCode) << back.err;
    EXPECT_EQ("5 channels filled: 1 2 3 4 5\n", back.out);
    EXPECT_EQ(filled, ReadBytes(other));
}

// read and write against the simulator.
class CliRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
        WriteBytes(m_dir.File("eeprom.bin"), Bytes(448, 0));
        ASSERT_TRUE(m_sim.Start(m_dir.File("eeprom.bin"))) << m_sim.Error();
    }
    void TearDown() override {
        m_sim.Stop();
        unsetenv("XDG_DATA_HOME");
    }
    ScratchDir m_dir;
    CSimulatorHarness m_sim;
};

TEST_F(CliRadioTest, WhenOneOutputCannotBeWrittenNeitherIsLeftBehind) {
    const std::string image = m_dir.File("radio.bin");
    const std::string unwritable = m_dir.File("no-such-folder/radio.dat");
    const CliResult fresh =
        RunCli({"read", "--port", m_sim.PtyPath(), "-o", unwritable, "--image", image});
    EXPECT_EQ(1, fresh.exitCode);
    EXPECT_NE(std::string::npos, fresh.err.find("Cannot Save File!")) << fresh.err;
    EXPECT_FALSE(Exists(image));

    // An image that was there before is given back as it was.
    const Bytes before(448, 0x5A);
    WriteBytes(image, before);
    const CliResult again =
        RunCli({"read", "--port", m_sim.PtyPath(), "-o", unwritable, "--image", image});
    EXPECT_EQ(1, again.exitCode);
    EXPECT_EQ(before, ReadBytes(image));

    const std::string dat = m_dir.File("radio.dat");
    const CliResult both = RunCli({"read", "--port", m_sim.PtyPath(), "-o", dat, "--image", image});
    EXPECT_EQ(0, both.exitCode) << both.err;
    EXPECT_EQ(Bytes(448, 0).size(), ReadBytes(image).size());
    EXPECT_TRUE(Exists(dat));
}

TEST_F(CliRadioTest, TracesOfWriteAndReadShowTheModemLinesAsTheDocsDo) {
    const std::string dat = NewConfiguration(m_dir, "a.dat", 2);
    struct Case {
        std::vector<std::string> args;
        const char* session;
        const char* handshake;
    } cases[] = {
        {{"write", dat, "--yes"}, "write", "TX 76 57 CD"},
        {{"read", "-o", m_dir.File("r.dat")}, "read", "TX 71 52 C3"},
        {{"verify", dat, "--yes"}, "verify", "TX 71 52 C3"},
        {{"restore", m_dir.File("eeprom.bin"), "--yes"}, "restore", "TX 76 57 CD"},
    };
    for (const Case& c : cases) {
        const std::string trace = m_dir.File(std::string(c.session) + ".trace");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--port", m_sim.PtyPath(), "--trace", trace});
        const CliResult result = RunCli(args);
        EXPECT_NE(-1, result.exitCode) << result.err;
        // The first lines without their time stamps.
        std::vector<std::string> lines;
        for (const std::string& line : Lines(Text(trace)))
            lines.push_back(line.substr(line.find(' ') + 1));
        lines.resize(4);
        const std::vector<std::string> expected = {std::string(c.session) + " " + m_sim.PtyPath(),
                                                   "RTS on", "DTR off", c.handshake};
        EXPECT_EQ(expected, lines) << c.session;
    }
}

} // namespace
