// SPDX-License-Identifier: GPL-3.0-or-later
// set and get by name, models, --model by name and import -o: set writes
// all or nothing and lists every refused key; -o leaves the input as it was.
#include "CliRunner.h"
#include "SampleDocuments.h"
#include "TestSupport.h"
#include "model/ConfigFileBytes.h"
#include "model/Document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
const std::string kCli = "tpq482e-cli";

class SetGetCliTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can take m_in to
    // exist. m_out is a path and no file yet.
    void SetUp() override {
        ASSERT_EQ(0, RunCli({"new", "--model", "WQ640", "-o", m_in}).exitCode);
    }
    // Has to come before the two paths, which are built from it in the order of declaration.
    ScratchDir m_dir;
    std::string m_in = m_dir.File("in.dat");
    std::string m_out = m_dir.File("out.dat");
};
} // namespace

TEST_F(SetGetCliTest, SetWritesTheOutputAndLeavesTheInputAsItWas) {
    const std::vector<uint8_t> before = ReadBytes(m_in);
    const CliResult set =
        RunCli({"set", m_in, "ch3.rx=460.0125", "ch3.scan=off", "ch3.rx-ctcss=88.5", "gps=on",
                "tx-timeout=60", "modem=gmsk", "-o", m_out});
    ASSERT_EQ(0, set.exitCode) << set.err;
    EXPECT_EQ(before, ReadBytes(m_in));
    const CliResult get =
        RunCli({"get", m_out, "ch3.rx", "ch3.rx-ctcss", "gps", "tx-timeout", "modem", "model"});
    EXPECT_EQ(0, get.exitCode) << get.err;
    EXPECT_EQ("ch3.rx=460.0125\nch3.rx-ctcss=88.5\ngps=on\ntx-timeout=60\nmodem=gmsk\n"
              "model=WQ640\n",
              get.out);
    // ch3.tx was not among the keys set: on this new configuration, setting ch3.rx gave the
    // transmit frequency the same value.
    const CliResult json = RunCli({"get", "--json", m_out, "ch3.tx"});
    EXPECT_EQ("[{\"key\":\"ch3.tx\",\"value\":\"460.0125\"}]\n", json.out);

    // Without -o the file itself is rewritten.
    ASSERT_EQ(0, RunCli({"set", m_in, "ch1.rx=455.5"}).exitCode);
    // Read with Document and not with get, so a fault shared by set and get would show. ch1 is
    // index 0.
    Document doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_in));
    EXPECT_DOUBLE_EQ(455.5, doc.m_channel[0].m_rxFreq);
}

TEST_F(SetGetCliTest, ARefusedKeyChangesNothingAndEveryOneIsListed) {
    const std::vector<uint8_t> before = ReadBytes(m_in);
    // gps=on is valid and still must not be written. The three refused keys give a line each and
    // the total makes the fourth; 150.0 lies outside 450 - 490 and 995 above 990.
    const CliResult set =
        RunCli({"set", m_in, "ch3.rx=150.0", "tx-timeout=995", "gps=on", "ch3.colour=red"});
    EXPECT_EQ(1, set.exitCode);
    EXPECT_EQ(before, ReadBytes(m_in));
    const std::vector<std::string> lines = Lines(set.err);
    ASSERT_EQ(4u, lines.size()) << set.err;
    EXPECT_EQ(kCli + ": Cannot set ch3.rx: Valid Settings UHF 450 - 490 Mhz", lines[0]);
    EXPECT_EQ(kCli + ": Cannot set tx-timeout: Valid Settings 10 - 990", lines[1]);
    EXPECT_EQ(0u, lines[2].find(kCli + ": Cannot set ch3.colour: no such key"));
    EXPECT_EQ(kCli + ": 3 key(s) refused; nothing changed", lines[3]);

    // A malformed command line ends with 2, a key that the tool does not know with 1.
    EXPECT_EQ(2, RunCli({"set", m_in, "gps"}).exitCode); // not KEY=VALUE
    EXPECT_EQ(2, RunCli({"set", m_in}).exitCode);
    EXPECT_EQ(1, RunCli({"get", m_in, "nothing"}).exitCode);
}

TEST_F(SetGetCliTest, ModelsAreNamedByNumberOrName) {
    const CliResult models = RunCli({"models"});
    ASSERT_EQ(0, models.exitCode);
    // The number before each name is accepted by --model too, as the case "0" below shows for
    // WQ510.
    EXPECT_EQ(
        (std::vector<std::string>{"0  WQ510\tVHF 148 - 174 Mhz", "1  WQ540\tUHF 450 - 490 Mhz",
                                  "2  WQ610\tVHF 148 - 174 Mhz", "3  WQ640\tUHF 450 - 490 Mhz",
                                  "4  WQ610E\tVHF 146 - 174 Mhz", "5  WQ640E\tUHF 450 - 490 Mhz"}),
        Lines(models.out));
    EXPECT_NE(std::string::npos, RunCli({"models", "--json"}).out.find("\"low_mhz\":146"));
    // Case does not matter and a space inside the name is allowed: "WQ610 E" must give WQ610E and
    // not stop at WQ610.
    const struct {
        const char* name;
        Model model;
    } names[] = {{"WQ640", Model::WQ640},
                 {"wq640e", Model::WQ640E},
                 {"WQ610 E", Model::WQ610E},
                 {"0", Model::WQ510}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        ASSERT_EQ(0, RunCli({"new", "--model", n.name, "-o", m_out}).exitCode);
        Document doc;
        ASSERT_TRUE(doc.OnOpenDocument(m_out));
        EXPECT_EQ(n.model, doc.m_model);
    }
    EXPECT_EQ(2, RunCli({"new", "--model", "WQ999", "-o", m_out}).exitCode);
}

TEST_F(SetGetCliTest, ImportWithOutputLeavesTheConfigurationAsItWas) {
    const std::string csv = m_dir.File("list.csv");
    const std::string list = "Location,Frequency\r\n1,455.0\r\n";
    WriteBytes(csv, std::vector<uint8_t>(list.begin(), list.end()));
    const std::vector<uint8_t> before = ReadBytes(m_in);
    // --into names the configuration that the list is laid over; with -o the result goes to m_out
    // instead of back into it.
    const CliResult import = RunCli({"import", csv, "--into", m_in, "-o", m_out});
    ASSERT_EQ(0, import.exitCode) << import.err;
    EXPECT_EQ(before, ReadBytes(m_in));
    Document doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_out));
    EXPECT_DOUBLE_EQ(455.0, doc.m_channel[0].m_rxFreq);
}

TEST_F(SetGetCliTest, TheTextFormComesBackByteForByteAndNamesEachFaultsLine) {
    const std::string yaml = m_dir.File("config.yaml");
    // Numbers outside the lists of the step, the tone group, the modem mode
    // and the flow control, as a damaged or foreign file may hold them.
    const std::string pastLists = m_dir.File("past-lists.dat");
    // The casts put in values that have no name. The text form has to fall back on the number, as
    // in tone-group=7 below, or the file could not come back byte for byte.
    Document damaged = NewDocument(3);
    damaged.m_channel[1].m_step = static_cast<ChannelStep>(7);
    damaged.m_channel[1].m_toneGroup = static_cast<ToneGroup>(7);
    damaged.m_mode = static_cast<ModemMode>(-1);
    damaged.m_flowControl = static_cast<FlowControl>(3);
    ASSERT_TRUE(damaged.OnSaveDocument(pastLists));
    EXPECT_EQ("ch2.tone-group=7\n", RunCli({"get", pastLists, "ch2.tone-group"}).out);
    for (const std::string& dat :
         {m_in, std::string(TPQ_SOURCE_DIR "/tests/data/full-configuration.dat"), pastLists}) {
        SCOPED_TRACE(dat);
        ASSERT_EQ(0, RunCli({"export", "--format", "yaml", dat, "-o", yaml}).exitCode);
        // m_out does not exist on the first pass, and on the later ones it holds the previous
        // configuration; the result must equal dat in both situations, so nothing old may remain.
        const CliResult import = RunCli({"import", "--format", "yaml", yaml, "--into", m_out});
        ASSERT_EQ(0, import.exitCode) << import.err;
        EXPECT_EQ(ReadBytes(dat), ReadBytes(m_out));
    }
    const CliResult json = RunCli({"export", "--format", "json", m_in, "-o", "-"});
    EXPECT_EQ(0u, json.out.find("[\n{\"name\":\"model\",\"value\":\"WQ640\"},\n"));
    // The sum is 52 + 272 + 2 + 2 = 328 lines. A field added to the text form changes it.
    EXPECT_EQ(52u + 16u * 17u + 2u + 2u, Lines(json.out).size()); // a field a line

    // Two of the faults have a line number, counted from 1; a missing field such as gps has none
    // to give. One run must report them together and not stop at the first.
    const std::string bad = "model: WQ640\nch1.width: medium\ncolour: red\n";
    WriteBytes(yaml, std::vector<uint8_t>(bad.begin(), bad.end()));
    const std::string out = m_dir.File("never.dat");
    const CliResult refused = RunCli({"import", "--format", "yaml", yaml, "--into", out});
    EXPECT_EQ(1, refused.exitCode);
    EXPECT_NE(
        std::string::npos,
        refused.err.find("line 2: ch1.width \"medium\" is not wide, narrow or a whole number"));
    EXPECT_NE(std::string::npos, refused.err.find("line 3: colour is not a field"));
    EXPECT_NE(std::string::npos, refused.err.find(": gps is missing"));
    struct stat st {};
    // stat must fail: a refused import may not leave even an empty file behind.
    EXPECT_NE(0, stat(out.c_str(), &st));
}
