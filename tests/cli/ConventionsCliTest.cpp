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
#include <fcntl.h>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the built programs as child processes and checks what a caller sees: exit code, stdout,
// stderr and the files left behind. Most tests make their configurations in a scratch folder with
// the program's own "new" command and then go through a table of cases, naming the failing command
// line with Joined. Tests that need a radio start the simulator and use its pseudo-terminal as the
// port, with XDG_DATA_HOME pointing into the scratch folder so that records stay there. That
// variable belongs to the whole test process, so it is unset again at the end.
std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += word + " ";
    return line;
}

// Makes the file by running "new" and returns its path. A failure is reported but does not stop
// the caller, which then goes on with a path that may not exist.
std::string NewConfiguration(const ScratchDir& dir, const std::string& name, int model) {
    std::string path = dir.File(name);
    EXPECT_EQ(0, RunCli({"new", "--model", std::to_string(model), "-o", path}).exitCode);
    return path;
}

TEST(CliConventions, RepeatedOptionsAndUnknownCommandsPrintTheUsageLine) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string out = dir.File("out");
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
        // The line break in front demands that the usage stands on a line of its own below a first
        // line on stderr.
        EXPECT_NE(std::string::npos, result.err.find(std::string("\n") + c.usage))
            << Joined(c.args) << "\n"
            << result.err;
        // None of the cases may create the output, so the file needs no removal between them.
        EXPECT_FALSE(FileExists(out)) << Joined(c.args);
    }
}

TEST(CliConventions, DoubleDashEndsTheOptionsSoAFileMayBeginWithADash) {
    ScratchDir dir;
    // As the value of -o the name is accepted in spite of its dash; only as a bare argument, as
    // below, is it taken for an option.
    ASSERT_EQ(0, RunCli({"new", "--model", "3", "-o", "-x.dat"}, "", dir.Path()).exitCode);
    const CliResult refused = RunCli({"show", "-x.dat"}, "", dir.Path());
    EXPECT_EQ(2, refused.exitCode);
    EXPECT_NE(std::string::npos, refused.err.find("unknown option -x.dat")) << refused.err;
    // The same name after "--" is opened as a file, and model index 3 shows up as WQ640.
    const CliResult shown = RunCli({"show", "--", "-x.dat"}, "", dir.Path());
    EXPECT_EQ(0, shown.exitCode) << shown.err;
    EXPECT_NE(std::string::npos, shown.out.find("WQ640")) << shown.out;
    // After "--" even --help is a file name.
    const CliResult help = RunCli({"show", "--", "--help"}, "", dir.Path());
    // Exit code 1 is a file that cannot be opened; a usage error would be 2 and a printed help 0.
    EXPECT_EQ(1, help.exitCode);
    EXPECT_NE(std::string::npos, help.err.find("Cannot Open File!")) << help.err;
}

// A PDF's creation time blanked, so that two prints of a sheet compare equal.
std::string WithoutCreationDate(std::string pdf) {
    const std::string key = "/CreationDate (D:";
    const size_t at = pdf.find(key);
    // Only the text between the key and the closing bracket goes: "/CreationDate (D:123)" becomes
    // "/CreationDate (D:)". Text without the key comes back unchanged, so the same comparison
    // serves every kind of output.
    if (at != std::string::npos)
        pdf.replace(at + key.size(), pdf.find(')', at) - at - key.size(), "");
    return pdf;
}

TEST(CliConventions, ADashIsStandardInputOrOutputAndGivesTheFilesBytes) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string other = dir.File("b.dat");
    const std::string bin = dir.File("a.bin");
    const std::string csv = dir.File("a.csv");
    // The image and the CSV file are input for later checks, so the test stops here if they cannot
    // be made.
    ASSERT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    ASSERT_EQ(0, RunCli({"new", "--model", "3", "-o", other}).exitCode);
    // The files' bytes are held in memory to be fed to stdin in the stream runs.
    const std::string config = ReadText(dat);
    const std::string image = ReadText(bin);
    // A configuration longer or shorter than the record, as a file and as a stream.
    const std::string longer = config + std::string(300, 'x');
    const std::string shorter = config.substr(0, 100);
    WriteText(dir.File("long.dat"), longer);
    WriteText(dir.File("short.dat"), shorter);
    const std::string out = dir.File("out");
    struct Case {
        std::vector<std::string> withFiles; // its result in out, or on stdout
        // The same command with "-" in place of the file names. Its stdout has to equal what the
        // file run wrote or printed, and both runs have to end with the same code: 1 for the two
        // different models in diff, 0 for an image compared with its own configuration.
        std::vector<std::string> withStreams;
        std::string input;
        int exitCode;
    } cases[] = {
        {{"new", "--model", "4", "-o", out}, {"new", "--model", "4", "-o", "-"}, "", 0},
        {{"image", dat, "-o", out}, {"image", "-", "-o", "-"}, config, 0},
        {{"image", dat, "-o", out, "--pll-ic", "1"},
         {"image", "-", "-o", "-", "--pll-ic", "1"},
         config,
         0},
        {{"decode", bin, "-o", out}, {"decode", "-", "-o", "-"}, image, 0},
        {{"map", bin}, {"map", "-"}, image, 0},
        {{"export", dat, "-o", out}, {"export", "-", "-o", "-"}, config, 0},
        {{"show", dat}, {"show", "-"}, config, 0},
        {{"show", dir.File("long.dat")}, {"show", "-"}, longer, 0},
        {{"show", dir.File("short.dat"), "--json"}, {"show", "-", "--json"}, shorter, 0},
        {{"diff", other, dat}, {"diff", other, "-"}, config, 1},
        {{"diff", bin, dat, "--json"}, {"diff", "-", dat, "--json"}, image, 0},
        {{"print", dat, "-o", out}, {"print", "-", "-o", "-"}, config, 0},
    };
    for (const Case& c : cases) {
        // Removes the last case's output, so that the file's presence below tells whether this
        // case wrote one or printed its result.
        unlink(out.c_str());
        const CliResult files = RunCli(c.withFiles, "", dir.Path());
        ASSERT_EQ(c.exitCode, files.exitCode) << Joined(c.withFiles) << files.err;
        // Commands such as show and map have no output file, and their stdout is the result to
        // compare.
        const std::string expected = FileExists(out) ? ReadText(out) : files.out;
        const CliResult streams = RunCli(c.withStreams, c.input, dir.Path());
        EXPECT_EQ(c.exitCode, streams.exitCode) << Joined(c.withStreams) << streams.err;
        EXPECT_EQ(WithoutCreationDate(expected), WithoutCreationDate(streams.out))
            << Joined(c.withStreams);
        // Taking "-" for a file name would leave a file of that name in the working folder.
        EXPECT_FALSE(FileExists(dir.File("-"))) << Joined(c.withStreams);
    }

    const std::string into = NewConfiguration(dir, "into.dat", 2);
    // The import reads the CSV from stdin, while --into still names a real file.
    const CliResult csvIn = RunCli({"import", "-", "--into", into}, ReadText(csv));
    EXPECT_EQ(0, csvIn.exitCode) << csvIn.err;

    // A short or long stream is refused as a short or long file is.
    const CliResult shortImage = RunCli({"map", "-"}, image.substr(0, 100));
    EXPECT_EQ(1, shortImage.exitCode);
    EXPECT_NE(std::string::npos, shortImage.err.find("stdin is not an EEPROM image: 100 bytes"))
        << shortImage.err;
    // One byte too many, 449 in all, is enough to be refused.
    const CliResult longImage = RunCli({"map", "-"}, image + "x");
    EXPECT_EQ(1, longImage.exitCode);
    EXPECT_NE(std::string::npos, longImage.err.find("more than 448 bytes")) << longImage.err;
}

TEST(CliConventions, OneStreamCannotBeTwoFiles) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    // A file named "-" is never read in place of the stream.
    WriteBytes(dir.File("-"), ReadBytes(dat));
    struct Case {
        std::vector<std::string> args;
        // A part of the message that tells why the stream is refused. The prompts need stdin for
        // their answers, so a configuration cannot come from there as well; the case with --yes
        // and --repeat is still refused. On the output side stdout takes one file of one radio.
        const char* problem;
    } cases[] = {
        {{"diff", "-", "-"}, "only one file may be - (stdin)"},
        {{"import", "-", "--into", "-"}, "--into cannot be -"},
        {{"write", "-", "--port", "COM1"}, "when stdin answers the prompts"},
        {{"write", "-", "--port", "COM1", "--yes", "--repeat"}, "when stdin answers the prompts"},
        {{"verify", "-", "--port", "COM1"}, "when stdin answers the prompts"},
        {{"restore", "-", "--port", "COM1"}, "when stdin answers the prompts"},
        {{"read", "--port", "COM1", "-o", "-", "--image", "-"}, "only one file may be - (stdout)"},
        {{"read", "--port", "COM1", "--port", "COM2", "-o", "-"}, "holds one radio's read"},
        {{"read", "--port", "COM1", "-o", "x.dat", "--image", "-", "--repeat"},
         "holds one radio's read"},
    };
    for (const Case& c : cases) {
        // Each run gets a full configuration on stdin and has a file named "-" at hand, so neither
        // an empty stream nor a missing file can be the cause of the error.
        const CliResult result = RunCli(c.args, ReadText(dat), dir.Path());
        EXPECT_EQ(2, result.exitCode) << Joined(c.args);
        EXPECT_NE(std::string::npos, result.err.find(c.problem)) << Joined(c.args) << result.err;
        EXPECT_NE(std::string::npos, result.err.find("\nusage: tpq482e-cli ")) << result.err;
        // The file named "-" must not have been written to either, as "--into -" or "-o -" might
        // do.
        EXPECT_EQ(ReadBytes(dat), ReadBytes(dir.File("-"))) << Joined(c.args);
    }
    // diff A - compares with stdin, not with the file named "-".
    const CliResult diff = RunCli({"diff", dat, "-"}, "", dir.Path());
    EXPECT_EQ(1, diff.exitCode) << diff.err;
}

TEST(CliConventions, ABinaryFileIsNeverWrittenToATerminal) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string bin = dir.File("a.bin");
    ASSERT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    // A pseudo-terminal stands in for the screen. O_NOCTTY keeps it from becoming the test's
    // controlling terminal, and O_CLOEXEC keeps this end out of the programs started below.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_LE(0, terminal);
    // The other end can be opened only after grantpt and unlockpt.
    ASSERT_EQ(0, grantpt(terminal));
    ASSERT_EQ(0, unlockpt(terminal));
    // ptsname returns a buffer that a later call may overwrite, so the name is copied.
    const std::string screen = ptsname(terminal);
    const std::vector<std::vector<std::string>> cases = {
        {"new", "--model", "1", "-o", "-"},
        {"image", dat, "-o", "-"},
        {"decode", bin, "-o", "-"},
        {"print", dat, "-o", "-"},
        {"read", "--port", "COM1", "-o", "-"},
        {"read", "--port", "COM1", "-o", dir.File("r.dat"), "--image", "-"},
    };
    for (const std::vector<std::string>& args : cases) {
        // stdout on the terminal; stderr as RunProgram captures it.
        std::vector<std::string> shell = {"-c", R"("$@" > "$0")", screen, CliProgram()};
        // The shell gives the first word after the script to $0 and the rest to "$@": the
        // terminal's name is the target of the redirection, and the program with its arguments is
        // the command.
        shell.insert(shell.end(), args.begin(), args.end());
        const CliResult result = RunProgram("/bin/sh", shell, "", dir.Path());
        // 2 is the code of a usage error, and the message goes to stderr, which is not redirected.
        EXPECT_EQ(2, result.exitCode) << Joined(args) << result.err;
        EXPECT_NE(std::string::npos, result.err.find("- (stdout) is a terminal")) << result.err;
    }
    // Closed only after the last case, as the terminal's name is of use only while this end is
    // open.
    close(terminal);
    EXPECT_FALSE(FileExists(dir.File("-")));
    // The last case names a real file next to the stream; being refused, it must not create that
    // one either.
    EXPECT_FALSE(FileExists(dir.File("r.dat")));
}

TEST(CliConventions, DiffEndsAsCmpDoesWithTextOrJson) {
    ScratchDir dir;
    const std::string a = NewConfiguration(dir, "a.dat", 2);
    const std::string b = NewConfiguration(dir, "b.dat", 3);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // An empty text is found in any output, so for the missing file only the exit code 2
        // counts. The number before " bytes differ" is left open, and --json is accepted before
        // the file names as well as after them.
        const char* out; // a part of stdout
    } cases[] = {
        {{"diff", a, a}, 0, "the images are the same\n"},
        {{"diff", a, b}, 1, " bytes differ\n"},
        {{"diff", a, dir.File("none.dat")}, 2, ""},
        {{"diff", "--json", a, a},
         0,
         R"({"identical":true,"count":0,"differences":[],"changes":[]})"},
        {{"diff", a, b, "--json"}, 1, R"({"identical":false,"count":)"},
        {{"diff", a, b, "--json"}, 1, R"("differences":[{"address":)"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(c.exitCode, result.exitCode) << Joined(c.args) << result.err;
        EXPECT_NE(std::string::npos, result.out.find(c.out)) << Joined(c.args) << result.out;
    }
}

// One JSON value and a newline, nothing after it: the brackets outside the
// strings close only at its last character.
bool IsOneDocumentOnOneLine(const std::string& text) {
    // The shortest document is "{}" with its newline, three characters, and the first newline must
    // also be the last character.
    if (text.size() < 3 || text.back() != '\n' || text.find('\n') != text.size() - 1)
        return false;
    int depth = 0;
    bool inString = false;
    // Stops before the closing newline.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. c is still the backslash in the next line, which keeps inString true.
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && (--depth < 0 || (depth == 0 && i + 2 < text.size()))) {
            // Reached by a closing bracket that was never opened, or by one that closes the
            // outermost value too early. In "{}{}" with its newline, 5 characters, depth is 0 at i
            // = 1 and 1 + 2 < 5, so it is refused; in "{}" alone 1 + 2 < 3 fails and the check
            // goes on.
            return false;
        }
    }
    // A bare number or string leaves depth at 0 too, so the first character has to be a bracket.
    return depth == 0 && !inString && (text[0] == '{' || text[0] == '[');
}

// The keys of a JSON document: each string that a colon follows.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::string current;
    bool inString = false;
    // True from the end of a string until another character than a space or a colon follows.
    bool afterString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // The character after a backslash is taken as it is, so an escaped quote becomes
                // part of the text and does not end it.
                current += text[++i];
            } else if (c == '"') {
                inString = false;
                afterString = true;
            } else {
                current += c;
            }
        } else if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == ':' && afterString) {
            // A colon inside a string never gets here: {"time": "12:30"} gives the one key "time".
            keys.push_back(current);
        } else if (c != ' ') {
            // A comma or bracket after a string shows that it was a value. Spaces are passed over,
            // so a key may be set apart from its colon.
            afterString = false;
        }
    }
    return keys;
}

// Every key of every --json document in one style: lower case words joined by "_".
bool IsSnakeCase(const std::string& key) {
    // all_of is true for an empty range, so an empty key has to be refused on its own.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

TEST(CliConventions, JsonIsOneDocumentOnOneLine) {
    ScratchDir dir;
    // Child processes inherit it, so verify's record lands in the scratch folder and log reads it
    // from there.
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    // The simulated radio holds 448 zero bytes, which differ from a new configuration; verify is
    // therefore expected to end with 1.
    WriteBytes(dir.File("eeprom.bin"), Bytes(448, 0));
    SimulatorHarness sim;
    ASSERT_TRUE(sim.Start(dir.File("eeprom.bin"))) << sim.Error();
    const std::string dat = NewConfiguration(dir, "a.dat", 3);
    const std::string bin = dir.File("a.bin");
    const std::string other = NewConfiguration(dir, "b.dat", 2);
    ASSERT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    // Long documents are checked by their start, a part and their end:
    // std::regex would recurse once per character (too deep for the
    // sanitizers' stack). verify comes before log, which lists it.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // head must open the output, part must stand somewhere behind it, and tail must end it.
        // For map the 448 bytes make 28 rows of 16, so the last row's address is 27 * 16 = 432.
        std::string head, part, tail;
        const char* shape; // a regex for the whole of a short document, or nullptr
    } cases[] = {
        {{"map", bin, "--json"},
         0,
         R"({"rows":[{"address":0,"bytes":[)",
         R"({"address":432,"bytes":[)",
         "]}]}\n",
         R"(\{"rows":\[(\{"address":\d+,"bytes":\[(\d+,){15}\d+\]\},?){28}\]\}\n)"},
        {{"ports", "--json"},
         0,
         R"({"ports":[)",
         "",
         "]}\n",
         R"(\{"ports":\[(\{"com":"COM\d+","number":\d+,"device":"[^"]+","maker":"[^"]*",)"
         R"("product":"[^"]*","serial":"[^"]*","vendor_id":"[0-9a-f]*","product_id":"[0-9a-f]*"\},?)*\]\}\n)"},
        {{"show", dat, "--json"},
         0,
         R"({"model":"WQ640","model_index":3,"channels":[{"channel":1,"rx_mhz":0,)",
         R"("sheet":[")",
         "\"]}\n",
         nullptr},
        {{"diff", dat, other, "--json"},
         1,
         R"({"identical":false,"count":)",
         R"("differences":[{"address":)",
         "}]}\n",
         nullptr},
        {{"diff", dat, bin, "--json"},
         0,
         R"({"identical":true,"count":0,"differences":[],"changes":[]})",
         "",
         "}\n",
         nullptr},
        {{"verify", dat, "--port", sim.PtyPath(), "--yes", "--json"},
         1,
         R"({"identical":false,"count":)",
         R"(,"radio_version":)",
         "}\n",
         nullptr},
        {{"log", "--json"},
         0,
         R"({"records":[{"time": ")",
         R"("operation": "verify")",
         "}]}\n",
         nullptr},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(c.exitCode, result.exitCode) << Joined(c.args) << result.err;
        EXPECT_TRUE(IsOneDocumentOnOneLine(result.out)) << Joined(c.args) << result.out;
        // rfind from position 0 can match only at the very start, so this tests the beginning
        // without searching the rest.
        EXPECT_EQ(0u, result.out.rfind(c.head, 0)) << Joined(c.args) << result.out;
        // The search begins behind head, so a text that head already holds does not count. An
        // empty part is found at once.
        EXPECT_NE(std::string::npos, result.out.find(c.part, c.head.size()))
            << Joined(c.args) << result.out;
        // Stops the test when the output is shorter than tail, as the subtraction below would wrap
        // around.
        ASSERT_GE(result.out.size(), c.tail.size()) << Joined(c.args);
        EXPECT_EQ(c.tail, result.out.substr(result.out.size() - c.tail.size()))
            << Joined(c.args) << result.out;
        if (c.shape) {
            EXPECT_TRUE(std::regex_match(result.out, std::regex(c.shape)))
                << Joined(c.args) << result.out;
        }
        // Keys are checked for every case, including the long documents that have no shape.
        for (const std::string& key : KeysOf(result.out))
            EXPECT_TRUE(IsSnakeCase(key)) << Joined(c.args) << ": " << key;
    }
    // The simulator runs until the last case, since verify needs its port.
    sim.Stop();
    unsetenv("XDG_DATA_HOME");
}

TEST(CliConventions, VersionIsTheProjectsVersionInEveryProgram) {
    for (const char* program : {"tpq482e-cli", "tpq482e-radiosim"}) {
        const CliResult result =
            RunProgram(std::string(TPQ_BIN_DIR "/tools/") + program, {"--version"});
        EXPECT_EQ(0, result.exitCode) << program;
        // regex_match covers the whole of stdout: the program's name, three numbers with dots
        // between them and a newline, as in "tpq482e-cli 1.2.3".
        EXPECT_TRUE(
            std::regex_match(result.out, std::regex(std::string(program) + R"( \d+\.\d+\.\d+\n)")))
            << result.out;
    }
}

TEST(CliConventions, TheSimulatorsOldVersionSpellingStillSetsTheRadioWithAWarning) {
    // With a value the option sets the radio's version and prints a warning; -h makes the
    // simulator end instead of waiting for a session.
    const CliResult warned = RunProgram(SimulatorHarness::BinaryPath(), {"--version", "12", "-h"});
    EXPECT_EQ(0, warned.exitCode);
    EXPECT_NE(std::string::npos, warned.err.find("warning: --version 12 is now --radio-version"))
        << warned.err;

    ScratchDir dir;
    // Both spellings must have the same effect, a radio that reports the value 12 as "1.2".
    for (const char* option : {"--version", "--radio-version"}) {
        SimulatorHarness sim;
        ASSERT_TRUE(sim.Start(dir.File("eeprom.bin"), {option, "12"})) << sim.Error();
        // Set only around the read, so that its record goes to the scratch folder.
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
        // Takes the brackets off the front, so "[-o" becomes "-o"; a word made of brackets alone
        // becomes empty and is dropped by the size test.
        word.erase(0, word.find_first_not_of('['));
        // A lone "-" is no option, and neither is a placeholder such as PORT. The cut at "]" turns
        // "--json]" into "--json"; without a bracket the whole word is kept.
        if (word.size() > 1 && word[0] == '-')
            options.push_back(word.substr(0, word.find(']')));
    }
    return options;
}

// The man page's spelling of an option: "\-\-port".
std::string RoffOption(const std::string& option) {
    std::string roff;
    // Every dash is escaped, also those inside a name: "--pll-ic" becomes "\-\-pll\-ic".
    for (char c : option)
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

TEST(CliConventions, EveryCommandsHelpListsItsOptionsAsTheManPageDoes) {
    const std::string man = ReadText(TPQ_SOURCE_DIR "/packaging/man/tpq482e-cli.1");
    const CliResult help = RunCli({"--help"});
    std::istringstream lines(help.out);
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // A command's line in the help is two spaces, the name in lower case, at least two spaces
        // and the description; other lines are passed over.
        if (std::regex_match(line, m, std::regex(R"(  ([a-z-]+)  .*)")))
            commands.push_back(m[1]);
    }
    // Without a least number a changed layout of the help would leave the list empty, and the loop
    // below would pass without checking anything.
    ASSERT_GE(commands.size(), 14u);
    for (const std::string& command : commands) {
        const CliResult own = RunCli({command, "--help"});
        EXPECT_EQ(0, own.exitCode) << command;
        // Only the first line of the command's help is the usage line that the options are taken
        // from.
        const std::string usage = own.out.substr(0, own.out.find('\n'));
        EXPECT_EQ(0u, usage.find("usage: tpq482e-cli " + command)) << usage;
        // The name goes through RoffOption because a command may contain a dash, which the man
        // page escapes.
        EXPECT_NE(std::string::npos, man.find(".SS " + RoffOption(command)))
            << command << " not in the man page";
        for (const std::string& option : UsageOptions(usage)) {
            // "  --trace FILE", or after its short spelling: "  -p, --port PORT".
            EXPECT_TRUE(std::regex_search(own.out, std::regex("\n  (-[a-z], )?" + option + " ")))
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
    // Kept to put the file back before each case and to compare it after a refused import.
    const Bytes before = ReadBytes(dat);
    struct Case {
        // Rows 1-16 are good and row 40 is refused, so the second case names one row where the
        // first names all 36. Row 99 fails without naming a refused row, and "3-" is a usage
        // error. "3,5,9-12" picks 2 + 4 = 6 rows, which fill channels 1 to 6 in a row and not the
        // channels of their own numbers.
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
        // Every case begins with the same file, as a successful import changes it.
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
        // An import that fails must leave every byte as it was, even when some of the chosen rows
        // were good.
        if (c.exitCode != 0) {
            EXPECT_EQ(before, ReadBytes(dat)) << Joined(args);
        }
    }
}

// The refused rows' lines reach stderr in one write, not one write a line
// (counted by strace, where the machine has it and lets it trace; the leak
// checker of a sanitizer build cannot run under a tracer).
TEST(CliConventions, ImportWritesItsRefusedRowsToStderrAtOnce) {
    ScratchDir dir;
    const std::string frs = TPQ_SOURCE_DIR "/tests/data/chirp-csv/US_FRS_and_GMRS_Channels.csv";
    const std::string dat = NewConfiguration(dir, "uhf.dat", 3);
    const std::string calls = dir.File("calls");
    // -o sends the trace to a file, so it does not mix with the program's stderr, and -f follows
    // child processes. -E sets a variable for the traced program alone.
    const CliResult traced =
        RunProgram("/usr/bin/strace", {"-f", "-qq", "-e", "trace=write", "-o", calls, "-E",
                                       "ASAN_OPTIONS=detect_leaks=0", CliProgram(), "import", frs,
                                       "--into", dat, "--skip-invalid"});
    if (traced.exitCode != 0)
        GTEST_SKIP() << "no strace that can trace here: " << traced.err;
    const Bytes bytes = ReadBytes(calls);
    size_t toStderr = 0;
    // In the trace each call on file descriptor 2 begins with "write(2, ", so the lines that hold
    // it are the writes to stderr.
    for (const std::string& line : Lines(std::string(bytes.begin(), bytes.end())))
        toStderr += line.find("write(2, ") != std::string::npos ? 1 : 0;
    // Shows that refused rows were printed at all, so the single write counted next is theirs.
    EXPECT_NE(std::string::npos, traced.err.find(": line "));
    EXPECT_EQ(1u, toStderr) << traced.err;
}

TEST(CliConventions, ExportThenImportGivesTheSameFileByteForByte) {
    ScratchDir dir;
    const std::string dat = NewConfiguration(dir, "a.dat", 2);
    const std::string murs = TPQ_SOURCE_DIR "/tests/data/chirp-csv/US_MURS_Channels.csv";
    ASSERT_EQ(0, RunCli({"import", murs, "--into", dat}).exitCode);
    // The state the round trip has to give back, with five channels filled from the CSV file.
    const Bytes filled = ReadBytes(dat);
    const std::string csv = dir.File("a.csv");
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    // Into a copy whose channels were changed since.
    const std::string other = dir.File("b.dat");
    WriteBytes(other, filled);
    // Channels 1 and 5 get other frequencies and powers by a CSV text on stdin.
    ASSERT_EQ(0, RunCli({"import", "-", "--into", other},
                        "Location,Frequency,Mode,Skip,Power\n1,160.0,FM,S,50W\n5,161.0,NFM,,1W\n")
                     .exitCode);
    // If the change had no effect, the comparison at the end would prove nothing.
    ASSERT_NE(filled, ReadBytes(other));
    const CliResult back = RunCli({"import", csv, "--into", other});
    EXPECT_EQ(0, back.exitCode) << back.err;
    EXPECT_EQ("5 channels filled: 1 2 3 4 5\n", back.out);
    // Compares the whole file and not only the channels, so what the import does not fill must be
    // equal too.
    EXPECT_EQ(filled, ReadBytes(other));
}

// read and write against the simulator.
class CliRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the simulator and the program are started, as a child gets its environment
        // when it starts.
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
        WriteBytes(m_dir.File("eeprom.bin"), Bytes(448, 0));
        ASSERT_TRUE(m_sim.Start(m_dir.File("eeprom.bin"))) << m_sim.Error();
    }
    void TearDown() override {
        m_sim.Stop();
        // Undone for the tests that follow in the same process.
        unsetenv("XDG_DATA_HOME");
    }
    ScratchDir m_dir;
    SimulatorHarness m_sim;
};

TEST_F(CliRadioTest, WhenOneOutputCannotBeWrittenNeitherIsLeftBehind) {
    const std::string image = m_dir.File("radio.bin");
    // The folder does not exist, so saving the configuration fails while the image's path can be
    // written.
    const std::string unwritable = m_dir.File("no-such-folder/radio.dat");
    const CliResult fresh =
        RunCli({"read", "--port", m_sim.PtyPath(), "-o", unwritable, "--image", image});
    EXPECT_EQ(1, fresh.exitCode);
    EXPECT_NE(std::string::npos, fresh.err.find("Cannot Save File!")) << fresh.err;
    // The image could have been saved by itself, but a failed read must leave neither of its two
    // files.
    EXPECT_FALSE(FileExists(image));

    // An image that was there before is given back as it was.
    const Bytes before(448, 0x5A);
    WriteBytes(image, before);
    const CliResult again =
        RunCli({"read", "--port", m_sim.PtyPath(), "-o", unwritable, "--image", image});
    EXPECT_EQ(1, again.exitCode);
    EXPECT_EQ(before, ReadBytes(image));

    const std::string dat = m_dir.File("radio.dat");
    // The same image path with a folder that exists: now both files are written, the image over
    // the old one.
    const CliResult both = RunCli({"read", "--port", m_sim.PtyPath(), "-o", dat, "--image", image});
    EXPECT_EQ(0, both.exitCode) << both.err;
    EXPECT_EQ(Bytes(448, 0).size(), ReadBytes(image).size());
    EXPECT_TRUE(FileExists(dat));
}

TEST_F(CliRadioTest, ReadWritesOneOutputToStdoutAndWriteAndVerifyReadStdin) {
    const std::string dat = NewConfiguration(m_dir, "a.dat", 2);
    const std::string config = ReadText(dat);
    const std::string port = m_sim.PtyPath();
    // Puts the configuration from stdin into the radio; --yes answers the prompts, as stdin is
    // taken.
    ASSERT_EQ(0, RunCli({"write", "-", "--port", port, "--yes"}, config).exitCode);
    const std::string read = m_dir.File("r.dat");
    const std::string image = m_dir.File("r.bin");
    // An ordinary read into two files gives the bytes that the stream cases below are compared
    // with.
    ASSERT_EQ(0, RunCli({"read", "--port", port, "-o", read, "--image", image}).exitCode);
    const std::string missing = m_dir.File("no-such-folder/x");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        // Compared as a whole, so a message mixed into the file's bytes on stdout would fail the
        // case. For verify it is the output of the same command with the file's name in place of
        // "-".
        std::string out;       // all of stdout
        std::string file;      // the other output, "" when none
        std::string fileHolds; // what it then holds
    } cases[] = {
        {{"read", "-o", "-"}, 0, ReadText(read), "", ""},
        {{"read", "-o", "-", "--image", m_dir.File("i.bin")},
         0,
         ReadText(read),
         m_dir.File("i.bin"),
         ReadText(image)},
        {{"read", "-o", m_dir.File("o.dat"), "--image", "-"},
         0,
         ReadText(image),
         m_dir.File("o.dat"),
         ReadText(read)},
        // Both or neither: a file that cannot be written leaves stdout empty.
        {{"read", "-o", "-", "--image", missing}, 1, "", "", ""},
        {{"read", "-o", missing, "--image", "-"}, 1, "", "", ""},
        // 0: the radio holds what write - wrote.
        {{"verify", "-", "--yes", "--json"},
         0,
         RunCli({"verify", dat, "--port", port, "--yes", "--json"}).out,
         "",
         ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The port is added here because its name is known only at run time and is the same for
        // each case.
        args.insert(args.end(), {"--port", port});
        const CliResult result = RunCli(args, config, m_dir.Path());
        EXPECT_EQ(c.exitCode, result.exitCode) << Joined(args) << result.err;
        EXPECT_EQ(c.out, result.out) << Joined(args);
        // Cases whose second output fails, or that have none, leave the name empty.
        if (!c.file.empty()) {
            EXPECT_EQ(c.fileHolds, ReadText(c.file)) << Joined(args);
        }
        EXPECT_FALSE(FileExists(m_dir.File("-"))) << Joined(args);
    }
    // A closed pipe fails the read and takes the file back.
    const std::string taken = m_dir.File("taken.dat");
    // true ends without reading, which closes the pipe. With pipefail the shell's exit code is
    // that of the failed read and not the 0 of true; $0, $1 and $2 are the program, the port and
    // the file.
    const CliResult closed = RunProgram(
        "/bin/bash", {"-c", R"(set -o pipefail; "$0" read --port "$1" -o "$2" --image - | true)",
                      CliProgram(), port, taken});
    // 1 is the program's own error code. Had the signal of a broken pipe ended it, the shell would
    // report 128 + 13 = 141.
    EXPECT_EQ(1, closed.exitCode) << closed.err;
    EXPECT_NE(std::string::npos, closed.err.find("Cannot write to stdout")) << closed.err;
    EXPECT_FALSE(FileExists(taken));
}

TEST_F(CliRadioTest, TracesOfWriteAndReadShowTheModemLinesAsTheDocsDo) {
    const std::string dat = NewConfiguration(m_dir, "a.dat", 2);
    struct Case {
        std::vector<std::string> args;
        // The first word of the trace, which also names the trace file, so each session has its
        // own.
        const char* session;
        // write and restore open with the same bytes, and so do read and verify.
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
        // The outcome of the session is left open, since only the trace is checked here.
        EXPECT_NE(-1, result.exitCode) << result.err;
        // The first lines without their time stamps.
        std::vector<std::string> lines;
        // Cuts each line behind its first space. A line without a space stays whole, because npos
        // + 1 is 0.
        for (const std::string& line : Lines(ReadText(trace)))
            lines.push_back(line.substr(line.find(' ') + 1));
        // A trace with fewer than four lines is filled up with empty ones, so it fails the
        // comparison below instead of being read past its end.
        lines.resize(4);
        // The order matters: the session's name and port, then RTS on, DTR off, and only then the
        // first bytes sent.
        const std::vector<std::string> expected = {std::string(c.session) + " " + m_sim.PtyPath(),
                                                   "RTS on", "DTR off", c.handshake};
        EXPECT_EQ(expected, lines) << c.session;
    }
}

} // namespace
