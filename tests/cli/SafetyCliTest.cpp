// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli export/import, diff, restore and verify: channel lists through
// the tool, differing bytes named by their field, and the radio commands
// through the real serial port against the radio simulator on a pty.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "link/TraceLog.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <regex>
#include <sstream>

namespace {

using Bytes = std::vector<uint8_t>;

// A WQ610 configuration with two channels, saved in the folder.
std::string SaveConfiguration(const ScratchDir& dir, const std::string& name) {
    Document doc = NewDocument(2);
    // Receive uses CTCSS 100.0 and transmit uses DCS 445; 67.0 and 23 belong to the signalling not
    // in use. The export test depends on these numbers: 150.6125 - 150.0125 gives its offset of
    // +0.600000, and the two signallings give its DTCS->Tone.
    doc.m_channel[0] = {
        150.0125, 150.6125, 1,  ChannelStep::Khz6_25, 1, Signalling::Ctcss, Signalling::Dcs, 100.0,
        67.0,     23,       445};
    Program(doc, 4, 156.5, 156.5, ChannelStep::Khz6_25);
    std::string path = dir.File(name);
    // EXPECT and not ASSERT: googletest's ASSERT macros return without a value, which a function
    // returning a string cannot do. A failed save marks the test as failed but still hands back
    // the path.
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
}

Bytes ImageOf(const ScratchDir& dir, const std::string& dat) {
    const std::string bin = dir.File("image-of.bin");
    EXPECT_EQ(0, RunCli({"image", dat, "-o", bin}).exitCode);
    return ReadBytes(bin);
}

TEST(SafetyCliTest, ExportThenImportLeavesTheFileAsItWas) {
    ScratchDir dir;
    const std::string dat = SaveConfiguration(dir, "a.dat");
    const Bytes before = ReadBytes(dat);
    const std::string csv = dir.File("a.csv");
    ASSERT_EQ(0, RunCli({"export", dat, "-o", csv}).exitCode);
    // 100.0 and 445 are the tones in use, while the channel's idle transmit tone 67.0 does not
    // appear and 88.5 stands in its column. The list does not carry everything in the
    // configuration, and the import below must still give back the same bytes.
    EXPECT_NE(std::string::npos, ReadText(csv).find("\r\n1,,150.012500,+,0.600000,Cross,88.5,100.0,"
                                                    "445,NN,023,DTCS->Tone,FM,6.25,,1.0W,,,,\r\n"));
    const CliResult imported = RunCli({"import", csv, "--into", dat});
    EXPECT_EQ(0, imported.exitCode) << imported.err;
    EXPECT_EQ(before, ReadBytes(dat));
}

TEST(SafetyCliTest, ABadRowIsReportedWithItsLineAndTheFileStays) {
    ScratchDir dir;
    const std::string dat = SaveConfiguration(dir, "a.dat");
    const Bytes before = ReadBytes(dat);
    const std::string csv = dir.File("bad.csv");
    WriteBytes(csv, {});
    const std::string rows =
        "Location,Frequency,Tone,rToneFreq\r\n2,151.0,,\r\n3,152.0,Tone,88.6\r\n";
    WriteText(csv, rows);
    const CliResult result = RunCli({"import", csv, "--into", dat});
    EXPECT_EQ(1, result.exitCode);
    EXPECT_EQ("tpq482e-cli: Cannot import " + csv +
                  ": line 3: rToneFreq \"88.6\" is not one of the radio's CTCSS tones\n"
                  "tpq482e-cli: 1 row(s) refused; nothing imported (--skip-invalid imports the "
                  "rows that fit)\n",
              result.err);
    EXPECT_EQ(before, ReadBytes(dat));
}

TEST(SafetyCliTest, DiffNamesEachDifferenceInTheWindowsWords) {
    ScratchDir dir;
    const std::string dat = SaveConfiguration(dir, "a.dat");
    Bytes image = ImageOf(dir, dat);
    WriteBytes(dir.File("a.bin"), image);
    // Flipping the low bit takes the time from 100 to 90 ms; the verify test flips bit 1 of the
    // same byte and gets 120. Both fit a step of 10 ms a count with an odd count stored.
    image[0x005] ^= 0x01; // the scan speed time
    image[0x004] ^= 0x01; // bit 0: the PLL IC
    image[0x1B0] ^= 0xFF; // the pass-through block
    WriteBytes(dir.File("b.bin"), image);

    const CliResult same = RunCli({"diff", dat, dir.File("a.bin")});
    EXPECT_EQ(0, same.exitCode) << same.err;
    EXPECT_EQ("the images are the same\n", same.out);

    const CliResult result = RunCli({"diff", dir.File("a.bin"), dir.File("b.bin")});
    EXPECT_EQ(1, result.exitCode);
    // The lines do not follow the addresses: the named setting at 0x005 comes first, then the
    // pass-through byte at 0x1B0, and last the byte at 0x004, which is reported by its address.
    EXPECT_EQ(Lines(result.out), (std::vector<std::string>{
                                     "Scan speed time 100 → 90 ms",
                                     "Pass-through byte 0x1B0: 00 → FF",
                                     "EEPROM byte 0x004: 48 → 49",
                                     "3 bytes differ",
                                 }));
    EXPECT_EQ(std::string::npos, result.out.find("m_")) << result.out;

    // --json: the bytes as before, the fields by their stable keys.
    const CliResult json = RunCli({"diff", dir.File("a.bin"), dir.File("b.bin"), "--json"});
    EXPECT_EQ(1, json.exitCode);
    // Channel 0 marks a change that belongs to no channel, since the tool numbers channels from 1.
    // A byte without a field gets a key made from its address, byte_4 for 0x004.
    EXPECT_NE(std::string::npos,
              json.out.find(R"("changes":[{"channel":0,"field":"scan_speed","a":"100","b":"90",)"
                            R"("text":"Scan speed time 100 → 90 ms"},)"))
        << json.out;
    EXPECT_NE(std::string::npos,
              json.out.find(R"({"channel":0,"field":"byte_4","a":"48","b":"49",)"))
        << json.out;
}

TEST(SafetyCliTest, DiffOfTwoConfigurationsNamesChannelsAndModels) {
    ScratchDir dir;
    Document a = NewDocument(3);
    Program(a, 2, 460.0125, 460.0125, ChannelStep::Khz6_25);
    Program(a, 7, 461.0, 461.0, ChannelStep::Khz6_25).m_scan = 1;
    ASSERT_TRUE(a.OnSaveDocument(dir.File("a.dat")));
    Document b = a;
    b.m_channel[2].m_rxFreq = 460.025;
    b.m_channel[7].m_scan = 0;
    ASSERT_TRUE(b.OnSaveDocument(dir.File("b.dat")));
    Document c = NewDocument(1);
    ASSERT_TRUE(c.OnSaveDocument(dir.File("c.dat")));

    const CliResult channels = RunCli({"diff", dir.File("a.dat"), dir.File("b.dat")});
    EXPECT_EQ(1, channels.exitCode) << channels.err;
    const std::vector<std::string> lines = Lines(channels.out);
    ASSERT_GE(lines.size(), 3u) << channels.out;
    EXPECT_EQ(lines[0], "Channel 3: RX frequency 460.0125 → 460.0250 MHz");
    EXPECT_EQ(lines[1], "Channel 8: Scan ON → OFF");
    // The last line must end with the 13 characters of " bytes differ"; the number before them is
    // left open, because one frequency can change several bytes.
    EXPECT_EQ(lines.back().find(" bytes differ"), lines.back().size() - 13) << lines.back();

    const CliResult model = RunCli({"diff", dir.File("a.dat"), dir.File("c.dat")});
    EXPECT_EQ(0u, model.out.rfind("Model WQ640 → WQ540\n", 0)) << model.out;
    EXPECT_EQ(std::string::npos, model.out.find("UHF model")) << model.out;
}

TEST(SafetyCliTest, DiffOfAMissingFileFails) {
    ScratchDir dir;
    const CliResult result = RunCli({"diff", dir.File("none.bin"), dir.File("none.dat")});
    // As cmp and diff: 2 when the files could not be compared, without the usage line.
    EXPECT_EQ(2, result.exitCode);
    EXPECT_EQ(std::string::npos, result.err.find("usage:")) << result.err;
    EXPECT_NE(std::string::npos, result.err.find("Cannot Open File!")) << result.err;
    EXPECT_EQ("", result.out);
}

// The radio commands against the simulator, with the backups in a scratch folder.
class SafetyRadioTest : public ::testing::Test {
protected:
    // The tool puts its backups under this variable's folder, so the scratch folder keeps a run
    // away from the user's own data and lets Backups() start from nothing.
    void SetUp() override { setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1); }
    void TearDown() override {
        m_sim.Stop();
        unsetenv("XDG_DATA_HOME");
    }
    // The image has to be on disk before the simulator starts on it. A failed ASSERT in here
    // leaves this helper but not the test that called it, so the test goes on without a radio.
    void StartRadio(const Bytes& eeprom) {
        WriteBytes(m_eeprom, eeprom);
        ASSERT_TRUE(m_sim.Start(m_eeprom)) << m_sim.Error();
    }
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        // No folder gives an empty list and not a failure; the test with the silent radio relies
        // on that. The names come in the order of readdir, which is not sorted.
        if (DIR* d = opendir(m_dir.File("TPQ-482E/backups").c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    names.push_back(m_dir.File("TPQ-482E/backups/") + e->d_name);
            closedir(d);
        }
        return names;
    }

    // Declared first because m_eeprom is built from it, and destroyed last, after the simulator
    // that uses a file in it.
    ScratchDir m_dir;
    std::string m_eeprom = m_dir.File("eeprom.bin");
    SimulatorHarness m_sim;
};

Bytes Pattern(uint8_t seed) {
    // The values wrap at 256: with seed 0x11, address 20 holds 17 + 260 = 277, stored as 21. Two
    // seeds differ by the same amount at every address, so a byte that was written can be told
    // from one that was kept.
    Bytes bytes(kImageSize);
    for (int i = 0; i < kImageSize; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 13);
    return bytes;
}

TEST_F(SafetyRadioTest, RestoreWritesTheImageByteForByte) {
    const Bytes radioBefore = Pattern(0x40);
    StartRadio(radioBefore);
    const Bytes kept = Pattern(0x11);
    WriteBytes(m_dir.File("kept.bin"), kept);
    const std::string trace = m_dir.File("trace.txt");
    const CliResult result = RunCli(
        {"restore", m_dir.File("kept.bin"), "--port", m_sim.PtyPath(), "--yes", "--trace", trace});
    ASSERT_EQ(0, result.exitCode) << result.err;
    m_sim.Stop();
    const Bytes radio = ReadBytes(m_eeprom);
    ASSERT_EQ(static_cast<size_t>(kImageSize), radio.size());
    // Address 16 holds 225 in kept and 16 in radioBefore, so finding 3 there shows a value that
    // came from neither image.
    for (int i = 0; i < kImageSize; ++i) {
        // Byte 16 by the firmware (the simulator's 1.1 takes 3); 416 on stay the radio's.
        const uint8_t expected = i == 16 ? 3 : i < 416 ? kept[i] : radioBefore[i];
        EXPECT_EQ(expected, radio[i]) << "address " << i;
    }
    // The trace: every line timestamped; the handshake both ways.
    const std::string log = ReadText(trace);
    EXPECT_NE(std::string::npos, log.find(" TX 76 57 CD\n"));
    EXPECT_NE(std::string::npos, log.find(" RX AA AA 11\n"));
    std::istringstream lines(log);
    for (std::string l; std::getline(lines, l);)
        EXPECT_TRUE(std::regex_match(l, std::regex(R"(\d\d:\d\d:\d\d\.\d{3} .+)"))) << l;
}

TEST_F(SafetyRadioTest, VerifyReportsTheRadiosDifferencesAndKeepsABackup) {
    const std::string dat = SaveConfiguration(m_dir, "a.dat");
    Bytes radio = ImageOf(m_dir, dat);
    radio[16] = 3; // as a write to firmware 1.1 leaves it
    StartRadio(radio);
    const CliResult same = RunCli({"verify", dat, "--port", m_sim.PtyPath(), "--yes"});
    EXPECT_EQ(0, same.exitCode) << same.err;
    EXPECT_NE(std::string::npos, same.out.find("the radio holds " + dat)) << same.out;
    m_sim.Stop();

    radio[0x005] ^= 0x02;
    radio[0x1C5] ^= 0x55; // not written by a write: not compared
    StartRadio(radio);
    const CliResult differs = RunCli({"verify", dat, "--port", m_sim.PtyPath(), "--yes"});
    EXPECT_EQ(1, differs.exitCode);
    EXPECT_NE(std::string::npos,
              differs.out.find("\nScan speed time 100 → 120 ms\n1 byte differs\n"))
        << differs.out;

    // One backup from each verify, the one that found no difference included. The order of the
    // list is not fixed, hence the search through both for the image with 0x1C5 changed: the
    // backup also holds bytes that the comparison passes over.
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(2u, backups.size());
    bool found = false;
    for (const std::string& path : backups)
        found = found || ReadBytes(path) == radio;
    EXPECT_TRUE(found) << "no backup holds the radio's last image";
    EXPECT_NE(std::string::npos, backups[0].find("_WQ610")) << backups[0];
}

TEST_F(SafetyRadioTest, WriteWithVerifyFailsWhenTheRadioKeepsAByteWrong) {
    const std::string dat = SaveConfiguration(m_dir, "a.dat");
    WriteBytes(m_eeprom, Pattern(1));
    ASSERT_TRUE(m_sim.Start(m_eeprom, {"--store-wrong", "5"})) << m_sim.Error();
    // Without --verify the wrong byte goes unnoticed and the command ends with 0. The second
    // write, to the same running simulator, reports it.
    const CliResult plain = RunCli({"write", dat, "--port", m_sim.PtyPath(), "--yes"});
    EXPECT_EQ(0, plain.exitCode) << plain.err;
    const CliResult verified =
        RunCli({"write", dat, "--port", m_sim.PtyPath(), "--yes", "--verify"});
    EXPECT_EQ(1, verified.exitCode);
    EXPECT_NE(std::string::npos,
              verified.err.find("Verify Fail! 1 bytes differ: Scan speed time 100 → "))
        << verified.err;
    EXPECT_EQ(std::string::npos, verified.err.find("Write Complete!")) << verified.err;
}

TEST_F(SafetyRadioTest, ASilentRadioFailsAndKeepsNoBackup) {
    WriteBytes(m_eeprom, Pattern(1));
    ASSERT_TRUE(m_sim.Start(m_eeprom, {"--silent"})) << m_sim.Error();
    ScratchDir dir;
    const std::string dat = SaveConfiguration(dir, "a.dat");
    const CliResult result = RunCli({"verify", dat, "--port", m_sim.PtyPath(), "--yes"});
    EXPECT_EQ(2, result.exitCode); // trouble, not a difference
    EXPECT_NE(std::string::npos, result.err.find("connectted to PC")) << result.err;
    EXPECT_TRUE(Backups().empty());
}

} // namespace

namespace {

TEST(TraceOptionTest, IsTakenOutOfTheProgramsArguments) {
    struct Case {
        std::vector<std::string> words;
        bool ok;
        std::vector<std::string> left;
        std::string path;
    };
    const Case cases[] = {
        {{"tpq482e", "a.dat"}, true, {"tpq482e", "a.dat"}, ""},
        {{"tpq482e", "--trace", "t.log", "a.dat"}, true, {"tpq482e", "a.dat"}, "t.log"},
        {{"tpq482e", "a.dat", "--trace=u.log"}, true, {"tpq482e", "a.dat"}, "u.log"},
        {{"tpq482e", "--trace"}, false, {}, ""},
        {{"tpq482e", "--trace="}, false, {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = c.words;
        std::vector<char*> argv;
        // argv points into the strings of words, so words must neither be resized nor go away
        // while argv is in use.
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(words.size());
        // The trace belongs to the whole program and outlives a case, so a case without the option
        // is judged by the pointer not changing, not by it being null.
        TraceLog* before = ProgramTrace();
        EXPECT_EQ(c.ok, TakeTraceOption(argc, argv.data())) << c.words.back();
        if (!c.ok)
            continue;
        // argc comes back smaller: four words with "--trace t.log" among them leave two, and just
        // the first argc entries of argv count.
        EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.left);
        if (c.path.empty())
            EXPECT_EQ(before, ProgramTrace());
        else
            EXPECT_EQ(c.path, ProgramTrace()->Path());
    }
}

} // namespace
