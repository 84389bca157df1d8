// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli write and read with several --port options: every radio at
// once through the real serial port against its own simulator on a pty, one
// radio's fault ending only its own transfer, the production line driven
// through standard input, and the service log's record of each radio. The
// suite's name holds "Thread", so that ThreadSanitizer runs it.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "model/Document.h"
#include "model/ServiceLog.h"
#include "model/Sha256.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;
using Options = std::vector<std::string>;

// Every test gets its own scratch folder, which holds the document, the expected image, the
// simulators' EEPROM files and the service log. StartRadios must run first, because PortArgs, Run,
// Row and RadioEeprom all work on m_sims, and the index i in them is the order in which the radios
// were started. RadioEeprom ends its radio, so it comes after the last transfer that radio has to
// answer.
class FleetThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tool runs as a child process and inherits this variable, so its service log lands in
        // the scratch folder, where Records() looks for it, and not in the user's own data folder.
        setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1);
        Document doc = NewDocument(3);
        Program(doc, 0, 451.5, 451.5, ChannelStep::Khz6_25);
        ASSERT_TRUE(doc.OnSaveDocument(m_dat));
        const std::string bin = m_dir.File("fleet.bin");
        // The expected bytes come from the tool's image command, which needs no port. Each later
        // comparison therefore sets what came over the serial line against what the document
        // encodes to.
        ASSERT_EQ(0, RunCli({"image", m_dat, "-o", bin}).exitCode);
        m_image = ReadBytes(bin);
        // Without this byte HoldsTheImage would fail at offset 16 for a correctly written radio,
        // and the hash expected in the log would differ too. at() throws if the image is shorter
        // than 17 bytes.
        m_image.at(16) = 3; // as a write to firmware 1.1 leaves it
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    // Starts one simulator per entry, each with its options.
    void StartRadios(const std::vector<Options>& options) {
        for (size_t i = 0; i < options.size(); ++i) {
            auto sim = std::make_unique<SimulatorHarness>();
            const std::string eeprom = m_dir.File("radio" + std::to_string(i) + ".bin");
            // A uniform filler makes a block that was never written stand out from the image. The
            // file has to exist before Start is given its path.
            WriteBytes(eeprom, Bytes(kImageSize, 0x5A));
            ASSERT_TRUE(sim->Start(eeprom, options[i])) << sim->Error();
            m_sims.push_back(std::move(sim));
        }
    }
    // Gives "--port" and the path in pairs, in the order of m_sims, so radio 0 is the first port
    // on the command line.
    std::vector<std::string> PortArgs() const {
        std::vector<std::string> args;
        for (const auto& sim : m_sims) {
            args.emplace_back("--port");
            args.push_back(sim->PtyPath());
        }
        return args;
    }
    // Puts the arguments in the order command, ports, further options. With no input given,
    // standard input is empty and a prompt meets its end at once.
    CliResult Run(std::vector<std::string> args, const std::vector<std::string>& more,
                  const std::string& input = std::string()) {
        const std::vector<std::string> ports = PortArgs();
        args.insert(args.end(), ports.begin(), ports.end());
        args.insert(args.end(), more.begin(), more.end());
        return RunCli(args, input);
    }
    // The result table's row of radio i: its words after the port.
    std::string Row(const CliResult& result, size_t i) const {
        // The space after the path is part of the match: without it a search for /dev/pts/1 would
        // also accept the row of /dev/pts/12. A radio with no row gives an empty string, in which
        // no expected word is found, so the caller's check fails.
        for (const std::string& line : Lines(result.out))
            if (line.rfind(m_sims[i]->PtyPath() + " ", 0) == 0)
                return line;
        return std::string();
    }
    // The simulator is stopped before its EEPROM is read, so the bytes can't change under the
    // comparison. Its port answers no transfer after this.
    Bytes RadioEeprom(size_t i) {
        m_sims[i]->Stop();
        return m_sims[i]->ReadEeprom();
    }
    // Returns the whole log of the test so far, not just the last run: two runs with two radios
    // give four records. An unreadable log fails the test here but still returns what was
    // collected.
    std::vector<ServiceRecord> Records() const {
        std::vector<ServiceRecord> records;
        EXPECT_TRUE(ReadServiceLog(m_dir.File("TPQ-482E/service-log.jsonl"), records));
        return records;
    }
    // Only the first kWriteBlocks * kBlockSize bytes are compared; what lies behind them is not
    // looked at. The size is checked first, so that std::equal can't run past the end of a short
    // EEPROM.
    bool HoldsTheImage(const Bytes& eeprom) const {
        return eeprom.size() == kImageSize &&
               std::equal(m_image.begin(), m_image.begin() + kWriteBlocks * kBlockSize,
                          eeprom.begin());
    }

    // Must stay the first member. m_dat is initialised from it, and since members are destroyed in
    // reverse order, the simulators go before the folder that holds their files.
    ScratchDir m_dir;
    std::string m_dat = m_dir.File("fleet.dat");
    Bytes m_image;
    // Held by pointer, so each harness keeps its address while the vector grows.
    std::vector<std::unique_ptr<SimulatorHarness>> m_sims;
};

TEST_F(FleetThreadTest, FourRadiosAreWrittenAndVerifiedAtOnce) {
    // Radio 2 reports another version: the option value 23 appears in the table as 2.3, while the
    // simulators without the option show 1.1.
    StartRadios({{}, {}, {"--radio-version", "23"}, {}});
    const CliResult result = Run({"write", m_dat}, {"--verify", "--yes"});
    EXPECT_EQ(0, result.exitCode) << result.out << result.err;
    for (size_t i = 0; i < 4; ++i) {
        const std::string row = Row(result, i);
        EXPECT_NE(std::string::npos, row.find(" ok ")) << result.out;
        EXPECT_NE(std::string::npos, row.find(i == 2 ? " 2.3 " : " 1.1 ")) << row;
        EXPECT_NE(std::string::npos, row.find("Write Complete!")) << row;
    }
    for (size_t i = 0; i < 4; ++i) {
        const Bytes eeprom = RadioEeprom(i);
        // Radio 2 is let through because its byte 16 ends up as 2, where m_image holds 3. The next
        // check pins that byte for every radio.
        EXPECT_TRUE(HoldsTheImage(eeprom) || i == 2) << "radio " << i;
        EXPECT_EQ(i == 2 ? 2 : 3, eeprom.at(16)) << "radio " << i;
    }
    // One record per radio, with the image each radio got.
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(4u, records.size());
    // The transfers run side by side, so no order of the records is assumed and they are looked up
    // by port. Two records for one port would fall into one entry and leave the map with fewer
    // than 4, which the second count catches.
    std::map<std::string, ServiceRecord> byPort;
    for (const ServiceRecord& r : records)
        byPort[r.port] = r;
    ASSERT_EQ(4u, byPort.size());
    const ServiceRecord& first = byPort[m_sims[0]->PtyPath()];
    EXPECT_EQ(kOpWriteVerify, first.operation);
    EXPECT_TRUE(first.ok);
    EXPECT_EQ("1.1", first.radioVersion);
    EXPECT_EQ("WQ640", first.model);
    EXPECT_EQ(m_dat, first.file);
    // The hash covers the full image, including the bytes behind the written blocks that
    // HoldsTheImage skips, and it includes the changed byte 16.
    EXPECT_EQ(Sha256Hex(m_image.data(), m_image.size()), first.imageSha256);
    EXPECT_EQ("Write Complete!", first.message);
    // A write alone takes about 4.0 s, so 6.9 s is only reached if the recorded time includes
    // reading back for the verify.
    EXPECT_GE(first.durationMs, 6900);
    EXPECT_TRUE(ParseIsoTime(first.time)) << first.time;
}

// message is looked for anywhere in the failed radio's table row, but must stand at the very start
// of its log message.
struct FaultCase {
    const char* name;
    Options options;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its output; without it
// the struct would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class FleetThreadFaultTest : public FleetThreadTest,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FleetThreadFaultTest, OneRadiosFaultEndsOnlyItsOwnTransfer) {
    const FaultCase& c = GetParam();
    // The faulty radio is number 1, with healthy ones before and after it, so a fault that spread
    // to either side would show.
    StartRadios({{}, c.options, {}, {}});
    const CliResult result = Run({"write", m_dat}, {"--verify", "--yes"});
    EXPECT_EQ(1, result.exitCode) << result.out << result.err;
    const std::string failed = Row(result, 1);
    EXPECT_NE(std::string::npos, failed.find(" failed ")) << result.out;
    EXPECT_NE(std::string::npos, failed.find(c.message)) << failed;
    // Index 1 is left out: what a failed transfer leaves in that EEPROM is not checked. Stopping
    // the radios here is harmless, as the run is over and its rows are already in result.
    for (size_t i : {0u, 2u, 3u}) {
        EXPECT_NE(std::string::npos, Row(result, i).find(" ok ")) << result.out;
        EXPECT_TRUE(HoldsTheImage(RadioEeprom(i))) << "radio " << i;
    }
    size_t failedRecords = 0;
    for (const ServiceRecord& r : Records()) {
        failedRecords += r.ok ? 0 : 1;
        if (!r.ok) {
            EXPECT_EQ(m_sims[1]->PtyPath(), r.port);
            // A position of 0 means that the message begins with the expected text. For the byte
            // stored wrong, that text ends after "0x120: ", so the values that follow are left
            // open.
            EXPECT_EQ(0u, r.message.find(c.message)) << r.message;
        }
    }
    EXPECT_EQ(1u, failedRecords);
}

// The name of each case becomes the last part of its test name, as in
// Faults/FleetThreadFaultTest.OneRadiosFaultEndsOnlyItsOwnTransfer/RadioHangsUp. Names must
// therefore be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, FleetThreadFaultTest,
    ::testing::Values(FaultCase{"BlockRefusedFourTimes", {"--nak-block", "5"}, "Write Fail!"},
                      FaultCase{"RadioHangsUp", {"--hang-up-after", "7"}, "Write Fail!"},
                      FaultCase{"OneByteStoredWrong",
                                {"--store-wrong", "0x120"},
                                "Verify Fail! 1 bytes differ: EEPROM byte 0x120: "}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(FleetThreadTest, TheProductionLineRunsABatchPerEnterUntilQ) {
    StartRadios({{}, {}});
    // The first batch starts without a prompt. Then comes prompt 1, the empty line starts batch 2,
    // and at prompt 2 the q ends the line: two prompts, two batches, and 2 x 2 = 4 radios done.
    const CliResult result = Run({"write", m_dat}, {"--yes", "--repeat"}, "\nq\n");
    EXPECT_EQ(0, result.exitCode) << result.out << result.err;
    // The prompt on stderr; stdout holds only the results.
    const std::string prompt =
        "Connect the next radio(s), switch off and on, then press Enter (q to stop)";
    const std::vector<std::string> prompts = Lines(result.err);
    // std::count compares whole lines, so the prompt must stand on a line of its own.
    EXPECT_EQ(2, std::count(prompts.begin(), prompts.end(), prompt)) << result.err;
    EXPECT_EQ(std::string::npos, result.out.find("Connect the next")) << result.out;
    const std::vector<std::string> lines = Lines(result.out);
    EXPECT_EQ("Radios done: 4, failed: 0", lines.back()) << result.out;
    EXPECT_EQ(4u, Records().size());

    // The end of the input ends the line as q does; a failed radio is counted.
    m_sims[1]->Stop();
    // Radio 1 is stopped but its port is still passed. Standard input is empty, so the one batch
    // that needs no Enter runs and the first prompt meets the end of input: one radio done, one
    // failed. "done" counts only the successes, and one failure is enough for exit code 1.
    const CliResult ended = Run({"write", m_dat}, {"--yes", "--repeat"});
    EXPECT_EQ(1, ended.exitCode);
    EXPECT_EQ("Radios done: 1, failed: 1", Lines(ended.out).back()) << ended.out;
}

TEST_F(FleetThreadTest, SeveralRadiosAreReadEachIntoItsOwnFile) {
    StartRadios({{}, {}});
    // The radios start out with filler bytes, so they are written first to give the reads a real
    // configuration to decode.
    ASSERT_EQ(0, Run({"write", m_dat}, {"--yes"}).exitCode);
    const std::string out = m_dir.File("read.dat");
    const CliResult result = Run({"read", "-o", out}, {"--image", m_dir.File("read.bin")});
    EXPECT_EQ(0, result.exitCode) << result.out << result.err;
    std::vector<Bytes> files;
    for (const auto& sim : m_sims) {
        // With several ports the last part of the port's path goes into the file name before the
        // extension: /dev/pts/5 gives read-5.dat and, for the raw image, read-5.bin.
        const std::string name = sim->PtyPath().substr(sim->PtyPath().rfind('/') + 1);
        files.push_back(ReadBytes(m_dir.File("read-" + name + ".dat")));
        EXPECT_FALSE(files.back().empty()) << name;
        EXPECT_TRUE(HoldsTheImage(ReadBytes(m_dir.File("read-" + name + ".bin")))) << name;
    }
    EXPECT_EQ(files[0], files[1]); // both radios hold the same configuration
    // Two records from the write and two from the read.
    EXPECT_EQ(4u, Records().size());
}

TEST_F(FleetThreadTest, PortsWhoseNamesEndAlikeAreReadIntoFilesOfTheirOwn) {
    StartRadios({{}, {}});
    ASSERT_EQ(0, Run({"write", m_dat}, {"--yes"}).exitCode);
    // Two benches, each with its radio's adapter under the same name.
    std::vector<std::string> ports;
    for (size_t i = 0; i < 2; ++i) {
        const std::string bench = m_dir.File("bench" + std::to_string(i + 1));
        ASSERT_EQ(0, mkdir(bench.c_str(), 0700));
        // The last part of both paths is "radio", so it can't tell the files apart. The tool has
        // to add the folder, which gives out-bench1-radio.dat and out-bench2-radio.dat.
        ASSERT_EQ(0, symlink(m_sims[i]->PtyPath().c_str(), (bench + "/radio").c_str()));
        ports.insert(ports.end(), {"--port", bench + "/radio"});
    }
    std::vector<std::string> args = {"read", "-o", m_dir.File("out.dat")};
    args.insert(args.end(), ports.begin(), ports.end());
    // Goes straight to RunCli, since Run would add the pty paths and not the links.
    const CliResult result = RunCli(args);
    EXPECT_EQ(0, result.exitCode) << result.out << result.err;
    EXPECT_FALSE(ReadBytes(m_dir.File("out-bench1-radio.dat")).empty()) << result.out;
    EXPECT_FALSE(ReadBytes(m_dir.File("out-bench2-radio.dat")).empty()) << result.out;
    EXPECT_EQ(4u, Records().size()); // the write and the read of both radios

    // Names that end alike in every part would share a file: refused, no radio touched.
    const std::string same = m_dir.File("bench1") + "/./radio";
    // bench1/radio and bench1/./radio are two spellings of one path, so not even the folder names
    // tell them apart. Exit code 2 sets this refusal apart from a transfer that failed, which
    // gives 1, and the unchanged count of 4 records shows that no transfer was begun.
    const CliResult refused = RunCli({"read", "-o", m_dir.File("twice.dat"), "--port",
                                      m_dir.File("bench1/radio"), "--port", same});
    EXPECT_EQ(2, refused.exitCode) << refused.out << refused.err;
    EXPECT_NE(std::string::npos, refused.err.find("would both be read into")) << refused.err;
    EXPECT_EQ(4u, Records().size());
}

TEST_F(FleetThreadTest, ARadioWhoseFileCannotBeSavedFailsAloneInTheTableAndTheLog) {
    StartRadios({{}, {}});
    const std::string out = m_dir.File("read.dat");
    // A folder where radio 1's file would go.
    const std::string& pty = m_sims[1]->PtyPath();
    const std::string taken = m_dir.File("read-" + pty.substr(pty.rfind('/') + 1) + ".dat");
    // A folder under the file's name makes saving fail even for a user with full rights, which a
    // write-protected file would not.
    ASSERT_EQ(0, mkdir(taken.c_str(), 0700));
    const CliResult result = Run({"read", "-o", out}, {});
    EXPECT_EQ(1, result.exitCode) << result.out << result.err;
    EXPECT_NE(std::string::npos, Row(result, 0).find(" ok ")) << result.out;
    EXPECT_NE(std::string::npos, Row(result, 1).find(" failed ")) << result.out;
    EXPECT_NE(std::string::npos, Row(result, 1).find("Cannot Save File!: ")) << result.out;
    EXPECT_NE(std::string::npos, result.err.find(pty + ": Cannot Save File!")) << result.err;
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(2u, records.size());
    // The transfer from the second radio itself goes through; only saving its file fails. Its
    // record still has to say failed, so it can't be written before the outcome of the save is
    // known.
    for (const ServiceRecord& r : records) {
        const bool theFailedOne = r.port == pty;
        EXPECT_EQ(!theFailedOne, r.ok) << r.port;
        EXPECT_EQ(0u, r.message.find(theFailedOne ? "Cannot Save File!: " : "Read Complete!"))
            << r.message;
    }
}

TEST_F(FleetThreadTest, CtrlCTwiceStopsEveryRadioAndEachIsRecordedFailed) {
    StartRadios({{}, {}});
    std::vector<std::string> args = {"write", m_dat, "--yes"};
    const std::vector<std::string> ports = PortArgs();
    args.insert(args.end(), ports.begin(), ports.end());
    const auto started = std::chrono::steady_clock::now();
    const CliResult result = RunProgram(CliProgram(), args, "", "", [](pid_t pid) {
        // Into the write: the first Ctrl+C lets it go on, the second stops it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        kill(pid, SIGINT);
        // The pause keeps the two signals apart. A SIGINT that arrives while another is still
        // pending is merged with it, and the tool would then see only one.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(pid, SIGINT);
    });
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count();
    // Stopping by Ctrl+C ends with the ordinary failure code 1, while the other signals tested
    // below end with 128 plus their number.
    EXPECT_EQ(1, result.exitCode) << result.out << result.err;
    EXPECT_NE(std::string::npos, result.err.find("Ctrl+C again stops them")) << result.err;
    // The value compared is in milliseconds. The second signal is sent about 2000 ms after the
    // start, which leaves some 1900 ms for stopping and still stays below the length of a full
    // write.
    EXPECT_LT(seconds, 3900) << "the transfers ran to their end"; // a write takes 4.0 s
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(2u, records.size());
    for (const ServiceRecord& r : records) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ("stopped by Ctrl+C", r.message);
    }
}

TEST_F(FleetThreadTest, AMessageOfSeveralLinesAndAPortThatDidNotOpenKeepTheirRowsWhole) {
    StartRadios({{"--silent"}});
    const std::string missing = m_dir.File("no-such-port");
    // The missing port comes through the further options and so stands behind radio 0 on the
    // command line, which makes its row the last one.
    const CliResult result = Run({"write", m_dat}, {"--yes", "--port", missing});
    EXPECT_EQ(1, result.exitCode) << result.out << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // The silent radio's message has line breaks. Printed as it is, it would add lines to the
    // table and this count would be above 3; in the row the parts are joined by spaces instead.
    ASSERT_EQ(3u, lines.size()) << result.out; // the heading and one row per radio
    EXPECT_NE(std::string::npos,
              Row(result, 0).find("Check your radio power ON or OFF ! Or check your radio "
                                  "connectted to PC !"))
        << result.out;
    // Row() only knows the ports of simulators, so this row is reached by its position.
    EXPECT_EQ(0u, lines[2].find(missing + " ")) << result.out;
    EXPECT_NE(std::string::npos, lines[2].find("Fail to open " + missing)) << result.out;
    // The log keeps the message as it is; a port that never opened has no model.
    for (const ServiceRecord& r : Records()) {
        if (r.port == missing) {
            EXPECT_EQ("unknown", r.model);
            EXPECT_EQ("", r.imageSha256);
        } else {
            EXPECT_NE(std::string::npos, r.message.find('\n')) << r.message;
        }
    }
}

// radios is the number of simulators to start, and recorded is the exact log message expected for
// each of them.
struct SignalCase {
    const char* name;
    size_t radios;
    Options options;
    int signal;
    const char* recorded;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class FleetThreadSignalTest : public FleetThreadTest,
                              public ::testing::WithParamInterface<SignalCase> {};

// A closed terminal, a logout or a service manager: every transfer stops at
// its next block as at a second Ctrl+C, each radio recorded as failed, the
// table printed, and the status tells the signal.
TEST_P(FleetThreadSignalTest, EndsEveryTransferAsASecondCtrlCDoes) {
    const SignalCase& c = GetParam();
    // Makes c.radios empty option lists, so every simulator runs with its defaults.
    StartRadios(std::vector<Options>(c.radios));
    std::vector<std::string> args = {"write", m_dat, "--yes"};
    const std::vector<std::string> ports = PortArgs();
    args.insert(args.end(), ports.begin(), ports.end());
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto started = std::chrono::steady_clock::now();
    const CliResult result = RunProgram(CliProgram(), args, "", "", [&](pid_t pid) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // One signal is enough here, where Ctrl+C has to come twice.
        kill(pid, c.signal);
    });
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    // The shell's convention for a process ended by a signal: on Linux 128 + 15 = 143 for SIGTERM
    // and 128 + 1 = 129 for SIGHUP.
    EXPECT_EQ(128 + c.signal, result.exitCode) << result.out << result.err;
    EXPECT_LT(ms, 3900) << "the transfers ran to their end"; // a write takes 4.0 s
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(c.radios, records.size()) << result.err;
    for (const ServiceRecord& r : records) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(c.recorded, r.message);
    }
    // The table is checked for several radios or with --repeat; the case with a single radio and
    // no option is left out.
    if (c.radios > 1 || !c.options.empty()) {
        for (size_t i = 0; i < c.radios; ++i)
            EXPECT_NE(std::string::npos, Row(result, i).find(" failed ")) << result.out;
    }
    // The radios keep only the blocks they acknowledged.
    for (size_t i = 0; i < c.radios; ++i)
        EXPECT_FALSE(HoldsTheImage(RadioEeprom(i))) << "radio " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, FleetThreadSignalTest,
    ::testing::Values(SignalCase{"ThreeRadiosSigterm", 3, {}, SIGTERM, "stopped by SIGTERM"},
                      SignalCase{"OneRadioSighup", 1, {}, SIGHUP, "stopped by SIGHUP"},
                      SignalCase{
                          "ProductionLineSigterm", 2, {"--repeat"}, SIGTERM, "stopped by SIGTERM"}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

// The console the tool runs on is closed (a terminal window, an ssh session):
// the kernel's SIGHUP stops the transfers drawn on it.
TEST_F(FleetThreadTest, AClosedConsoleStopsEveryTransferAsSighupDoes) {
    StartRadios({{}, {}});
    std::vector<std::string> words = {CliProgram(), "write", m_dat, "--yes"};
    const std::vector<std::string> ports = PortArgs();
    words.insert(words.end(), ports.begin(), ports.end());
    // execv wants an array of pointers that ends in a null. The pointers lead into words, which
    // must not change from here on. All of it is built before the fork, so the child has nothing
    // left to allocate.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int console = -1;
    // forkpty makes the child the leader of a new session with this pty as its controlling
    // terminal. That is what lets the kernel send it SIGHUP when the other end is closed; a plain
    // pipe would not.
    const pid_t pid = forkpty(&console, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves without running the test program's exit
        // handlers or flushing its buffers a second time, and 127 then fails the status check
        // below.
        _exit(127);
    }
    // The progress lines are taken off the console while it is open.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    std::string shown;
    // The console has to be emptied all the while, or its buffer could fill and block the tool in
    // a write. Waiting at most 50 ms at a time keeps the end close to 1500 ms; a failed read adds
    // nothing and doesn't end the loop.
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready = {console, POLLIN, 0};
        char buffer[512];
        if (poll(&ready, 1, 50) > 0) {
            const ssize_t n = read(console, buffer, sizeof buffer);
            if (n > 0)
                shown.append(buffer, static_cast<size_t>(n));
        }
    }
    // This is the hang-up itself: it closes the master side while the transfers are still under
    // way.
    close(console);
    int status = 0;
    waitpid(pid, &status, 0);
    // The tool must catch the signal and exit by itself. Killed by the signal's default action, it
    // would have had no chance to write its records.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << shown;
    EXPECT_EQ(128 + SIGHUP, WEXITSTATUS(status));
    EXPECT_NE(std::string::npos, shown.find(m_sims[0]->PtyPath())) << shown;
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(2u, records.size());
    for (const ServiceRecord& r : records)
        EXPECT_EQ("stopped by SIGHUP", r.message);
}

TEST_F(FleetThreadTest, AReaderThatClosedStdoutEndsNoTransferBeforeItsRecord) {
    StartRadios({{}});
    int out[2];
    ASSERT_EQ(0, pipe(out));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: first the pipe's write end becomes standard
    // output, then the child's copy of the read end is closed. If the child kept that copy, the
    // pipe would still have a reader and its writes would not fail.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = StartProgram(
        CliProgram(), {"write", m_dat, "--yes", "--port", m_sims[0]->PtyPath()}, actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(pid, 0);
    close(out[1]);
    // With the last read end gone, a write to standard output raises SIGPIPE, or fails with EPIPE
    // if the signal is ignored.
    close(out[0]); // the reader goes before the version line is written
    int status = 0;
    waitpid(pid, &status, 0);
    // By default SIGPIPE would kill the tool in the middle of the transfer. The exit code is left
    // open; what counts is that the record says ok and the radio holds the image.
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    const std::vector<ServiceRecord> records = Records();
    ASSERT_EQ(1u, records.size());
    EXPECT_TRUE(records[0].ok) << records[0].message;
    EXPECT_TRUE(HoldsTheImage(RadioEeprom(0)));
}

} // namespace
