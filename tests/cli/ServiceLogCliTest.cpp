// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli log: the service log as a table and as JSON, from a date on;
// and the record each transfer leaves, against the simulator, saying how
// the command ended.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "model/Document.h"
#include "model/FlatJson.h"
#include "model/ServiceLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Each test gets its own scratch folder as the data folder, so the log starts empty and the counts
// of records below hold whatever ran before.
class ServiceLogCliTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("XDG_DATA_HOME", m_dir.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    // Appends straight to the log, without a radio, so that time and result can be chosen. The
    // ASSERT ends this helper and not the test that called it.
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
        // Printed as 4.0 in the table and left as 4012 in the JSON; the test below checks both.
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
    // A heading and three records, which puts the COM2 record at index 2.
    ASSERT_EQ(4u, lines.size()) << all.out;
    EXPECT_EQ(0u, lines[0].find("TIME ")) << lines[0];
    EXPECT_NE(std::string::npos, lines[2].find("COM2")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find(" failed ")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find("4.0  fleet.dat")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find("Write Fail!")) << lines[2];

    // 08:00+00:00 is the same moment as 09:00+01:00, the time of the COM2 record: a record exactly
    // at the limit is kept, and COM1, from the day before, is left out.
    const CliResult since = RunCli({"log", "--since", "2026-12-31T08:00+00:00", "--json"});
    ASSERT_EQ(0, since.exitCode) << since.err;
    // {"records":[{...},{...}]} on one line, each record a flat object.
    const std::string head = R"({"records":[)";
    const std::string tail = "]}\n";
    ASSERT_EQ(0u, since.out.rfind(head, 0)) << since.out;
    ASSERT_GE(since.out.size(), head.size() + tail.size());
    EXPECT_EQ(tail, since.out.substr(since.out.size() - tail.size())) << since.out;
    EXPECT_EQ(1, std::count(since.out.begin(), since.out.end(), '\n')) << since.out;
    // The records are flat, so this text marks the border between two of them; finding it once and
    // not again means two records.
    const size_t firstEnd = since.out.find("},{");
    ASSERT_NE(std::string::npos, firstEnd) << since.out;
    EXPECT_EQ(std::string::npos, since.out.find("},{", firstEnd + 1)) << "two records only";
    // The start skips the head and the length takes in the closing brace at firstEnd, which leaves
    // one complete object for the parser. COM2 being in it shows that the older record is printed
    // first.
    const auto first = ParseFlatJson(since.out.substr(head.size(), firstEnd + 1 - head.size()));
    ASSERT_TRUE(first) << since.out;
    EXPECT_EQ("COM2", first->at("port"));
    EXPECT_EQ("failed", first->at("result"));
    EXPECT_EQ("4012", first->at("duration_ms"));
}

TEST_F(ServiceLogCliTest, AnEmptyLogAndABadDate) {
    // No record has been added here: a log that has not been started is no error and gives an
    // empty list.
    const CliResult empty = RunCli({"log", "--json"});
    EXPECT_EQ(0, empty.exitCode) << empty.err;
    EXPECT_EQ("{\"records\":[]}\n", empty.out);
    const CliResult bad = RunCli({"log", "--since", "last week"});
    EXPECT_EQ(2, bad.exitCode);
    EXPECT_NE(std::string::npos, bad.err.find("--since needs a date")) << bad.err;
}

struct RecordCase {
    const char* name;
    std::vector<std::string> simulator; // the radio's fault options
    // "@NAME" is NAME in the scratch folder: a.dat and a.bin are there, fifo is a FIFO.
    std::vector<std::string> args;
    int exitCode;
    const char* operation;
    bool ok;
    const char* message; // how the record's message begins
    const char* file;    // the record's file, "@NAME" too
};

// googletest finds this by the argument's type, so it has to stay in the namespace of RecordCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class ServiceLogRecordTest : public ServiceLogCliTest,
                             public ::testing::WithParamInterface<RecordCase> {
protected:
    // The cases are built before the scratch folder exists, so they hold "@r.dat" and the real
    // path is put in here. Text without a leading @ passes unchanged. The expected file goes
    // through the same step.
    std::string At(const std::string& arg) const {
        return arg.rfind('@', 0) == 0 ? m_dir.File(arg.substr(1)) : arg;
    }
};

TEST_P(ServiceLogRecordTest, TheRecordSaysHowTheCommandEnded) {
    const RecordCase& c = GetParam();
    Document doc = NewDocument(3);
    ASSERT_TRUE(doc.OnSaveDocument(m_dir.File("a.dat")));
    ASSERT_EQ(0, RunCli({"image", m_dir.File("a.dat"), "-o", m_dir.File("a.bin")}).exitCode);
    ASSERT_EQ(0, mkfifo(m_dir.File("fifo").c_str(), 0600));
    SimulatorHarness sim;
    ASSERT_TRUE(sim.Start(m_dir.File("eeprom.bin"), c.simulator)) << sim.Error();

    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(At(arg));
    // Added last because the path of the pty is known once the simulator has started.
    args.insert(args.end(), {"--port", sim.PtyPath()});
    const CliResult result = RunCli(args);
    EXPECT_EQ(c.exitCode, result.exitCode) << result.err;

    // One record, whose result is the command's.
    std::vector<ServiceRecord> records;
    // The commands that prepared a.dat and a.bin ran with the same data folder; a count of one
    // shows that they left no record.
    ASSERT_TRUE(ReadServiceLog(ServiceLogPath(), records));
    ASSERT_EQ(1u, records.size());
    const ServiceRecord& r = records[0];
    EXPECT_EQ(c.operation, r.operation);
    EXPECT_EQ(c.ok, r.ok);
    EXPECT_EQ(0u, r.message.find(c.message)) << r.message;
    EXPECT_EQ(At(c.file), r.file);
    EXPECT_EQ("1.1", r.radioVersion);
    // SHA-256 is 32 bytes, or 64 hex digits. It is there for the failed saves as well, because the
    // radio had been read by then.
    EXPECT_EQ(64u, r.imageSha256.size());
    if (!c.ok) {
        EXPECT_NE(std::string::npos, result.err.find(c.message)) << result.err;
    }
    struct stat fifo {};
    ASSERT_EQ(0, stat(m_dir.File("fifo").c_str(), &fifo));
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode)); // refused, not replaced
}

// The lambda gives each case its name in the test list, so names must be unique and made of
// letters, digits or underscores. In ReadWhoseImageCannotBeSaved the record names r.dat, the main
// output, although it is the --image path that cannot be written.
INSTANTIATE_TEST_SUITE_P(
    Commands, ServiceLogRecordTest,
    ::testing::Values(
        RecordCase{
            "Read", {}, {"read", "-o", "@r.dat"}, 0, kOpRead, true, "Read Complete!", "@r.dat"},
        RecordCase{"ReadIntoAMissingFolder",
                   {},
                   {"read", "-o", "@no-such-folder/r.dat"},
                   1,
                   kOpRead,
                   false,
                   "Cannot Save File!: ",
                   "@no-such-folder/r.dat"},
        RecordCase{"ReadIntoAFifo",
                   {},
                   {"read", "-o", "@fifo"},
                   1,
                   kOpRead,
                   false,
                   "Cannot Save File!: ",
                   "@fifo"},
        RecordCase{"ReadWhoseImageCannotBeSaved",
                   {},
                   {"read", "-o", "@r.dat", "--image", "@no-such-folder/r.bin"},
                   1,
                   kOpRead,
                   false,
                   "Cannot Save File!: ",
                   "@r.dat"},
        RecordCase{"WriteVerified",
                   {},
                   {"write", "@a.dat", "--verify", "--yes"},
                   0,
                   kOpWriteVerify,
                   true,
                   "Write Complete!",
                   "@a.dat"},
        RecordCase{"WriteVerifiedStoredWrong",
                   {"--store-wrong", "0x120"},
                   {"write", "@a.dat", "--verify", "--yes"},
                   1,
                   kOpWriteVerify,
                   false,
                   "Verify Fail! 1 bytes differ",
                   "@a.dat"},
        RecordCase{"Restore",
                   {},
                   {"restore", "@a.bin", "--yes"},
                   0,
                   kOpRestore,
                   true,
                   "Write Complete!",
                   "@a.bin"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

} // namespace
