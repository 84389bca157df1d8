// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {
// Splits on runs of whitespace, so leading, trailing and repeated blanks vanish. A comparison
// through this function checks the printed values and their order but not the column spacing.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The buffer holds seven characters plus the terminator, and snprintf cuts off longer text.
// Callers here pass at most 255, so two digits are the longest result.
std::string Hex(unsigned value, const char* format) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

// Compares the command-line route with the same work done directly on Document objects: new must
// match OnSaveDocument, and image must match opening the file and encoding it. Models 2 and 5 run
// a second time with the option set to 1.
TEST(CliFileCommands, NewThenImageEqualsTheEncoderInProcess) {
    struct Case {
        int model;
        const char* pllOption; // nullptr: the start-up value 0
        int pllIc;
    } cases[] = {{0, nullptr, 0}, {1, nullptr, 0}, {2, nullptr, 0}, {3, nullptr, 0},
                 {4, nullptr, 0}, {5, nullptr, 0}, {2, "1", 1},     {5, "1", 1}};
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string dat = dir.File("new.dat");
        const std::string bin = dir.File("new.bin");
        CliResult made = RunCli({"new", "--model", std::to_string(c.model), "-o", dat});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        std::vector<std::string> imageArgs{"image", dat, "-o", bin};
        // Leaving the option out, rather than passing "0", also tests the default that the command
        // falls back on.
        if (c.pllOption)
            imageArgs.insert(imageArgs.end(), {"--pll-ic", c.pllOption});
        CliResult encoded = RunCli(imageArgs);
        ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
        EXPECT_EQ(encoded.err, "");

        // The file is what File>New saves with the model selected.
        ASSERT_TRUE(NewDocument(c.model).OnSaveDocument(dir.File("expected.dat")));
        EXPECT_EQ(ReadBytes(dat), ReadBytes(dir.File("expected.dat"))) << c.model;

        // The image is that of the file opened in a program just started: the
        // parameter bytes the file does not hold stay those of the start-up WQ540.
        Document doc;
        // Set before the open, so the document already has this value while the file loads, as it
        // would in a running program. The cast relies on the option's 0 and 1 being the numeric
        // values of PllIc.
        doc.m_pllIc = static_cast<PllIc>(c.pllIc);
        ASSERT_TRUE(doc.OnOpenDocument(dat));
        EXPECT_EQ(ReadBytes(bin), EncodedBytes(doc)) << "model " << c.model << " pll " << c.pllIc;
    }
}

// The round trip is judged on the images: start.dat to first.bin, back.dat, then second.bin. The
// two images must be equal byte for byte, while start.dat and back.dat are never compared with
// each other.
TEST(CliFileCommands, DecodeGivesBackTheConfigurationOfTheImage) {
    for (int model = 0; model < 6; ++model) {
        ScratchDir dir;
        Document doc = ChannelsInUseDocument(model);
        ASSERT_TRUE(doc.OnSaveDocument(dir.File("start.dat")));
        ASSERT_EQ(RunCli({"image", dir.File("start.dat"), "-o", dir.File("first.bin")}).exitCode,
                  0);

        CliResult decoded = RunCli({"decode", dir.File("first.bin"), "-o", dir.File("back.dat")});
        ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
        ASSERT_EQ(RunCli({"image", dir.File("back.dat"), "-o", dir.File("second.bin")}).exitCode,
                  0);
        EXPECT_EQ(ReadBytes(dir.File("second.bin")), ReadBytes(dir.File("first.bin")))
            << "model " << model;

        // The decoded file is what the decoder makes of the image in a program just started.
        Document expected;
        // Assigned before DecodeImage because the decoder writes into this same document; anything
        // it stores itself must come after this starting value.
        expected.m_pllIc = PllIc::MB15E03SL;
        const std::vector<uint8_t> image = ReadBytes(dir.File("first.bin"));
        // This must stay ahead of the copy. std::copy writes as many bytes as the file held and
        // does not check the room in firstImage.
        ASSERT_EQ(image.size(), static_cast<size_t>(kImageSize));
        EepromImage firstImage;
        std::copy(image.begin(), image.end(), firstImage.begin());
        DecodeImage(firstImage, expected);
        ASSERT_TRUE(expected.OnSaveDocument(dir.File("expected.dat")));
        EXPECT_EQ(ReadBytes(dir.File("back.dat")), ReadBytes(dir.File("expected.dat")));
    }
}

TEST(CliFileCommands, MapPrintsTwentyEightLabelledRows) {
    ScratchDir dir;
    std::vector<uint8_t> image(kImageSize);
    // The step of 7 is odd, so any 256 consecutive bytes are all different and a shifted or
    // swapped cell shows up. Byte 0 is 03 and byte 16 is 16 * 7 + 3 = 115, printed as 73 at the
    // start of row 1. The pattern repeats after 256 bytes, so rows 0 and 16 differ only in their
    // labels.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    WriteBytes(dir.File("image.bin"), image);

    CliResult result = RunCli({"map", dir.File("image.bin")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    // One heading plus 28 rows of 16 bytes. An ASSERT is needed because the checks below index up
    // to lines[28].
    ASSERT_EQ(lines.size(), 29u);

    std::vector<std::string> heading;
    for (unsigned c = 0; c < 16; ++c)
        heading.push_back(Hex(c, "%X"));
    EXPECT_EQ(Words(lines[0]), heading);
    for (unsigned row = 0; row < 28; ++row) {
        std::vector<std::string> expected{Hex(row, "%X")};
        for (unsigned c = 0; c < 16; ++c)
            expected.push_back(Hex(image[row * 16 + c], "%02X"));
        EXPECT_EQ(Words(lines[row + 1]), expected) << "row " << row;
        // Words ignores spacing, so equal line lengths are what checks that the rows are as wide
        // as the heading.
        EXPECT_EQ(lines[row + 1].size(), lines[0].size()) << "row " << row;
    }
    // The last row is 27, hexadecimal 1B. Taking the first two characters also proves that the
    // label starts in the first column.
    EXPECT_EQ(lines[28].substr(0, 2), "1B");
}

// Exit code 2 stands for a wrong command line, in contrast to the 1 that the tests below expect
// when a file cannot be read, written or accepted.
TEST(CliFileCommands, WrongCommandLinesExitTwoAndWriteNothing) {
    ScratchDir dir;
    // A real input file must exist first, so that the cases using it can fail only on their
    // arguments and not on a missing file.
    ASSERT_EQ(RunCli({"new", "--model", "1", "-o", dir.File("ok.dat")}).exitCode, 0);
    const std::string ok = dir.File("ok.dat");
    const std::string out = dir.File("out");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"new", "-o", out},
        {"new", "--model", "6", "-o", out},
        {"new", "--model", "-1", "-o", out},
        {"new", "--model", "1x", "-o", out},
        {"new", "--model", "", "-o", out},
        {"new", "--model", "1"},
        {"new", "--model", "1", "-o"},
        {"new", "--model", "1", "-o", out, "extra"},
        {"image", "-o", out},
        {"image", ok, "-o", out, "--pll-ic", "2"},
        {"image", ok, "-o", out, "--colour", "red"},
        {"decode", ok},
        {"map"},
        {"map", ok, ok},
    };
    for (const std::vector<std::string>& args : cases) {
        std::string line;
        for (const std::string& word : args)
            line += word + " ";
        CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 2) << line;
        EXPECT_NE(result.err, "") << line;
        EXPECT_EQ(result.out, "") << line;
        // The cases share one output path, so a file written by one of them would make the later
        // ones fail here too.
        EXPECT_FALSE(FileExists(out)) << line;
    }
}

TEST(CliFileCommands, HelpListsEveryCommandAndItsUsage) {
    CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The line break, the indent and the trailing space tie the match to an entry in the command
    // list; the bare word elsewhere in the help text does not count.
    for (const char* name : {"new", "image", "decode", "map"})
        EXPECT_NE(help.out.find(std::string("\n  ") + name + " "), std::string::npos) << name;

    CliResult image = RunCli({"image", "--help"});
    EXPECT_EQ(image.exitCode, 0);
    EXPECT_EQ(Lines(image.out).at(0),
              "usage: tpq482e-cli image FILE.dat -o IMAGE.bin [--pll-ic 0|1]");
}

TEST(CliFileCommands, ImageOfTheWrongSizeIsRefused) {
    // One byte too few, one too many, and an empty file, around the 448 bytes of 28 rows by 16.
    for (size_t size : {size_t(447), size_t(449), size_t(0)}) {
        ScratchDir dir;
        WriteBytes(dir.File("odd.bin"), std::vector<uint8_t>(size, 0x11));
        // The element type is spelled out because a range-for cannot deduce it from nested bare
        // braces.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"decode", dir.File("odd.bin"), "-o", dir.File("out.dat")},
              std::vector<std::string>{"map", dir.File("odd.bin")}}) {
            CliResult result = RunCli(args);
            EXPECT_EQ(result.exitCode, 1) << args[0] << " " << size;
            EXPECT_NE(result.err.find("is not an EEPROM image: " + std::to_string(size) + " bytes"),
                      std::string::npos)
                << result.err;
            EXPECT_EQ(result.out, "");
            EXPECT_FALSE(FileExists(dir.File("out.dat")));
        }
    }
}

TEST(CliFileCommands, OutputIntoAMissingFolderFailsAndLeavesNothing) {
    ScratchDir dir;
    const std::string dat = dir.File("in.dat");
    const std::string bin = dir.File("in.bin");
    // Both inputs are made successfully first, which leaves the missing output folder as the only
    // reason for the image and decode cases to fail.
    ASSERT_EQ(RunCli({"new", "--model", "3", "-o", dat}).exitCode, 0);
    ASSERT_EQ(RunCli({"image", dat, "-o", bin}).exitCode, 0);
    const std::string missing = dir.File("missing");
    const std::vector<std::vector<std::string>> cases = {
        {"new", "--model", "0", "-o", missing + "/x.dat"},
        {"image", dat, "-o", missing + "/x.bin"},
        {"decode", bin, "-o", missing + "/x.dat"},
    };
    for (const std::vector<std::string>& args : cases) {
        CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1) << args[0];
        EXPECT_EQ(result.err, "tpq482e-cli: Cannot Save File!: No such file or directory\n")
            << args[0];
        // The command must not create the folder on its own.
        EXPECT_FALSE(FileExists(missing)) << args[0];
    }
}

TEST(CliFileCommands, UnreadableInputFailsAndKeepsTheOutput) {
    ScratchDir dir;
    // The output file exists beforehand with known bytes, so a command that opened or emptied its
    // output before reading the input would be caught.
    WriteBytes(dir.File("kept"), {9, 9, 9});
    const std::vector<std::vector<std::string>> cases = {
        {"image", dir.File("none.dat"), "-o", dir.File("kept")},
        {"image", dir.Path(), "-o", dir.File("kept")},
        {"decode", dir.File("none.bin"), "-o", dir.File("kept")},
        {"map", dir.File("none.bin")},
    };
    for (const std::vector<std::string>& args : cases) {
        CliResult result = RunCli(args);
        EXPECT_EQ(result.exitCode, 1) << args[0] << " " << args[1];
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. The reason after the prefix is left open, since a missing file and a
        // directory given as input can fail differently.
        EXPECT_EQ(result.err.rfind("tpq482e-cli: Cannot Open File!: ", 0), 0u) << result.err;
        EXPECT_EQ(ReadBytes(dir.File("kept")), (std::vector<uint8_t>{9, 9, 9}));
    }
}
