// SPDX-License-Identifier: GPL-3.0-or-later
// The programming protocol through the real serial port against the radio
// simulator on a pseudo-terminal: a whole write, a whole read, and each
// failure of a transfer, driven by a fault of the simulator.
#include "ProtocolTestRecorder.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "link/CommPort.h"
#include "link/ProgrammingProtocol.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using Bytes = std::vector<uint8_t>;

// The tests compare this with the recorded message as a whole, so its spaces, line breaks and
// spelling must match what the engine shows.
const std::string kNoRadio =
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !";

// A write covers the bytes below this offset and leaves the radio's own bytes from here on, so the
// expected radio contents are joined from two sources at this point.
constexpr int kPassThruStart = kWriteBlocks * kBlockSize; // 416

// The radio's EEPROM before a transfer: an encoded configuration with its
// own pass-through block.
Bytes RadioEeprom() {
    Document doc = VariedVhfDocument();
    // Channel 1 is made to differ from the document that Connect encodes. Otherwise the two images
    // could agree below the pass-through block, and a transfer that moved nothing there would go
    // unnoticed.
    doc.m_channel[1].m_rxFreq = 151.25;
    doc.m_channel[1].m_txFreq = 151.25;
    Bytes eeprom = EncodedBytes(doc);
    for (int i = kPassThruStart; i < kImageSize; ++i) {
        // 416 % 32 is 0, so the block starts with 0xC0 and reaches 0xDF 31 bytes later; the sum
        // always fits a byte.
        eeprom[i] = static_cast<uint8_t>(0xC0 + i % 32);
    }
    return eeprom;
}

// A test calls Connect, runs one transfer on m_image through m_engine, then compares the result
// with the copies taken beforehand: m_radioBefore for the radio's side, m_imageBefore for the
// program's.
class ProtocolPtyTest : public ::testing::Test {
protected:
    // Starts the simulator with the radio's EEPROM and the options, opens
    // the port on its line as the dialog does and encodes the program's image.
    void Connect(const std::vector<std::string>& options) {
        m_radioBefore = RadioEeprom();
        // The file is written before Start, which is given its path, and the port is opened last
        // because PtyPath names the line of the started simulator.
        WriteBytes(m_eepromPath, m_radioBefore);
        // A failed ASSERT returns from Connect only; the test that called it goes on with its next
        // statement.
        ASSERT_TRUE(m_sim.Start(m_eepromPath, options)) << m_sim.Error();
        ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
        m_port.SetRts(true);
        m_port.SetDtr(false);
        m_doc = VariedVhfDocument();
        m_image = EncodeImage(m_doc);
        // The engine changes m_image in place (a write sets its version byte, a successful read
        // replaces its contents), so the comparisons need this separate copy.
        m_imageBefore.assign(m_image.begin(), m_image.end());
    }
    // After RadioAfter the port is closed already, so in those tests this is a second Close.
    void TearDown() override { m_port.Close(); }

    // Ends the simulator (which saves its EEPROM) and returns the EEPROM.
    Bytes RadioAfter() {
        // Both ends of the line are gone after this, so a test calls it only once its transfer has
        // ended.
        m_port.Close();
        m_sim.Stop();
        return m_sim.ReadEeprom();
    }

    // Members are built in the order of declaration: the path needs m_dir, the link needs m_port,
    // and the engine is given the document, the link and the observer. Keep each one above those
    // that use it.
    ScratchDir m_dir;
    std::string m_eepromPath = m_dir.File("eeprom.bin");
    SimulatorHarness m_sim;
    CommPort m_port{SinkObserver()};
    CommPortLink m_link{m_port};
    Document m_doc;
    ProtocolRecorder m_observer;
    // Nothing is handed this recorder: it takes from the message sink what m_observer shows there.
    MessageRecorder m_messages;
    // The callback's answer is fixed to true, so these tests don't cover a false one.
    ProgrammingProtocol m_engine{m_doc, [] { return true; }, m_link, m_observer};
    EepromImage m_image{};
    Bytes m_radioBefore;
    Bytes m_imageBefore;
};

struct WriteVersionCase {
    const char* version;
    // Expected in byte 16 of both the radio's EEPROM and the program's map after the write.
    uint8_t byte16;
    // A write shows the version with blanks around the dot, as in "1 . 1"; the read test below
    // expects "1.2" without them.
    const char* text;
};

// GoogleTest finds this overload through the type's namespace and prints the version in failures
// instead of the struct's raw bytes.
void PrintTo(const WriteVersionCase& c, std::ostream* out) {
    *out << c.version;
}

class ProtocolPtyWriteTest : public ProtocolPtyTest,
                             public ::testing::WithParamInterface<WriteVersionCase> {};

TEST_P(ProtocolPtyWriteTest, RadioHoldsImageBytes0To415AndKeepsItsPassThroughBlock) {
    const WriteVersionCase& c = GetParam();
    Connect({"--radio-version", c.version});
    const TransferOutcome outcome = m_engine.OnWrite(m_image);

    // The whole list is compared, so a second message would fail the test as well as a wrong one.
    EXPECT_EQ(m_messages.texts, (std::vector<std::string>{"Write Complete!"}));
    EXPECT_EQ(m_observer.versionText, c.text);
    EXPECT_TRUE(outcome.IsDone());
    Bytes expected = m_imageBefore;
    // With version "11" the radio gets the map as encoded, except that byte 16 is 3.
    expected[16] = c.byte16;
    const Bytes radio = RadioAfter();
    // An ASSERT, because the iterators below step 416 bytes into the data and must not run past a
    // shorter file.
    ASSERT_EQ(radio.size(), static_cast<size_t>(kImageSize));
    EXPECT_EQ(Bytes(radio.begin(), radio.begin() + kPassThruStart),
              Bytes(expected.begin(), expected.begin() + kPassThruStart));
    EXPECT_EQ(Bytes(radio.begin() + kPassThruStart, radio.end()),
              Bytes(m_radioBefore.begin() + kPassThruStart, m_radioBefore.end()));
    // The map is what it was, but for the version byte.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m_image.data()));
}

INSTANTIATE_TEST_SUITE_P(Versions, ProtocolPtyWriteTest,
                         ::testing::Values(WriteVersionCase{"11", 3, "1 . 1"},
                                           WriteVersionCase{"23", 2, "2 . 3"}),
                         [](const ::testing::TestParamInfo<WriteVersionCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, which also have to be unique: "11" gives Version11.
                             return std::string("Version") + info.param.version;
                         });

TEST_F(ProtocolPtyTest, ReadTakesTheWholeRadioImageIntoTheDocument) {
    Connect({"--radio-version", "12"});
    const TransferOutcome outcome = m_engine.OnRead(m_image);

    EXPECT_EQ(m_messages.texts, (std::vector<std::string>{"Read Complete!"}));
    EXPECT_EQ(m_observer.versionText, "1.2");
    EXPECT_TRUE(outcome.IsDone());
    EXPECT_TRUE(std::equal(m_radioBefore.begin(), m_radioBefore.end(), m_image.data()));

    // The document is the decoded radio image, pass-through block included.
    Document expected = VariedVhfDocument();
    // The expected document starts from the same sample as m_doc, so whatever decoding leaves
    // alone is equal on both sides.
    EepromImage radio;
    std::copy(m_radioBefore.begin(), m_radioBefore.end(), radio.begin());
    DecodeImage(radio, expected);
    ASSERT_TRUE(m_doc.OnSaveDocument(m_dir.File("read.dat")));
    // The documents are compared through their saved files, so a difference shows only in what
    // OnSaveDocument writes.
    ASSERT_TRUE(expected.OnSaveDocument(m_dir.File("expected.dat")));
    EXPECT_EQ(ReadBytes(m_dir.File("read.dat")), ReadBytes(m_dir.File("expected.dat")));
    // First and last byte of the pattern from RadioEeprom: 0xC0 + 0 and 0xC0 + 31, which also pins
    // the order of rows and columns.
    EXPECT_EQ(m_doc.m_passThru[0][0], 0xC0);
    EXPECT_EQ(m_doc.m_passThru[3][7], 0xDF);
}

// One fault of the simulator and how the press ends.
struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    bool write; // WRITE, else READ
    // Compared whole, and also used to tell whether the transfer is expected to succeed.
    std::string message;
    int radioBlocksWritten = 0; // write: blocks the radio holds afterwards
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class ProtocolPtyFaultTest : public ProtocolPtyTest,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ProtocolPtyFaultTest, PressEndsWithItsMessageAndLosesNothing) {
    const FaultCase& c = GetParam();
    Connect(c.options);
    const TransferOutcome outcome = c.write ? m_engine.OnWrite(m_image) : m_engine.OnRead(m_image);
    EXPECT_EQ(m_messages.texts, (std::vector<std::string>{c.message}));
    EXPECT_FALSE(m_engine.Quiet());
    // Either the bar is hidden or it stands at 0; a visible bar left part of the way fails.
    EXPECT_FALSE(m_observer.progressVisible && m_observer.progress != 0);

    // Success is derived from the expected text, so the outcome and the message are checked
    // against each other without another field per case.
    const bool complete = c.message == "Write Complete!" || c.message == "Read Complete!";
    if (c.write) {
        EXPECT_EQ(outcome.IsDone(), complete);
        // The radio keeps every block it acknowledged and nothing else.
        const Bytes radio = RadioAfter();
        ASSERT_EQ(radio.size(), static_cast<size_t>(kImageSize));
        const long written = c.radioBlocksWritten * kBlockSize;
        // Taken from m_image after the write, not from m_imageBefore, because the radio received
        // the map with its version byte already set. With 3 blocks written, the first 3 *
        // kBlockSize bytes come from here and the rest from the old EEPROM.
        Bytes expected(m_image.data(), m_image.data() + written);
        expected.insert(expected.end(), m_radioBefore.begin() + written, m_radioBefore.end());
        EXPECT_EQ(radio, expected);
        return;
    }
    EXPECT_EQ(outcome.IsDone(), complete);
    // A failed read must leave the map untouched, even when earlier frames arrived intact, as with
    // a fault at frame 12.
    const Bytes& image = complete ? m_radioBefore : m_imageBefore;
    EXPECT_TRUE(std::equal(image.begin(), image.end(), m_image.data()));
}

// Blocks and frames count from 0. A refused block 3 leaves blocks 0 to 2, so 3 are held; garbage
// in the reply to block 2 comes after it was stored, also 3; stopping after block 9 leaves 10. A
// number after a colon limits the repeats: "25:3" and "27:4" still complete, while the same faults
// without a limit end the transfer.
INSTANTIATE_TEST_SUITE_P(
    Faults, ProtocolPtyFaultTest,
    ::testing::Values(
        FaultCase{"WriteRefused", {"--refuse"}, true, "Write Fail!", 0},
        FaultCase{"ReadRefused", {"--refuse"}, false, "Read Fail!", 0},
        FaultCase{"WriteToSilentRadio", {"--silent"}, true, kNoRadio, 0},
        FaultCase{"ReadFromSilentRadio", {"--silent"}, false, kNoRadio, 0},
        FaultCase{"WriteAnsweredTooLate", {"--late", "250"}, true, kNoRadio, 0},
        FaultCase{"ReadAnsweredTooLate", {"--late", "250"}, false, kNoRadio, 0},
        FaultCase{"GarbageBeforeWriteHandshakeReply",
                  {"--garbage", "handshake"},
                  true,
                  "Write Complete!",
                  kWriteBlocks},
        FaultCase{"BlockRepeatedFourTimes", {"--nak-block", "3"}, true, "Write Fail!", 3},
        FaultCase{"BlockRepeatedThreeTimes",
                  {"--nak-block", "25:3"},
                  true,
                  "Write Complete!",
                  kWriteBlocks},
        FaultCase{"BlockAnsweredUnexpectedly", {"--bad-ack-block", "7"}, true, "Write Fail!", 7},
        FaultCase{"GarbageBeforeBlockReply", {"--garbage", "block:2"}, true, "Write Fail!", 3},
        FaultCase{"RadioStopsInTheWrite", {"--stop-after", "9"}, true, "Write Fail!", 10},
        FaultCase{"RadioHangsUpInTheWrite", {"--hang-up-after", "4"}, true, "Write Fail!", 5},
        FaultCase{"FirstFrameWrongFiveTimes", {"--bad-checksum-frame", "0"}, false, "Read Fail"},
        FaultCase{
            "LaterFrameWrongFiveTimes", {"--bad-checksum-frame", "12"}, false, "Read 1 Fail!"},
        FaultCase{"FrameWrongFourTimes", {"--bad-checksum-frame", "27:4"}, false, "Read Complete!"},
        FaultCase{"FrameUnderAnotherAddress", {"--bad-header-frame", "20"}, false, "Read 1 Fail!"},
        FaultCase{"GarbageBeforeFrame", {"--garbage", "frame:5"}, false, "Read Fail!"},
        FaultCase{"RadioStopsInTheRead", {"--stop-after", "13"}, false, "Read Fail!"},
        FaultCase{"RadioHangsUpInTheRead", {"--hang-up-after", "13"}, false, "Read Fail!"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A write with its read-back: how the press ends, and what the message names.
struct VerifyCase {
    const char* name;
    std::vector<std::string> options;
    std::string message;
    std::string detailPart; // a part of the message's detail ("" when none is asked)
};

void PrintTo(const VerifyCase& c, std::ostream* out) {
    *out << c.name;
}

class ProtocolPtyVerifyTest : public ProtocolPtyTest,
                              public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(ProtocolPtyVerifyTest, WriteCountsOnlyWhenTheRadioReturnsWhatWasWritten) {
    const VerifyCase& c = GetParam();
    Connect(c.options);
    // Set before the write, because OnWrite does the read-back within the same call and reports
    // one result for both.
    m_engine.SetVerify(true);
    const TransferOutcome outcome = m_engine.OnWrite(m_image);

    EXPECT_EQ(m_messages.texts, (std::vector<std::string>{c.message}));
    // Guards the index into details below.
    ASSERT_EQ(m_messages.details.size(), 1u);
    EXPECT_NE(m_messages.details[0].find(c.detailPart), std::string::npos) << m_messages.details[0];
    EXPECT_EQ(outcome.IsDone(), c.message == "Write Complete!");
    EXPECT_EQ(outcome.Message(), c.message);
    EXPECT_FALSE(m_engine.Quiet());
    // The read-back replaces neither the map nor the document.
    Bytes expected = m_imageBefore;
    // These cases name no radio version; the expected byte is the one version "11" gives above.
    expected[16] = 3;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m_image.begin()));
    // The progress bar ran through the read-back and is hidden after it.
    EXPECT_FALSE(m_observer.progressVisible);
}

// 0x19F is 415, the last byte a write covers. That case also has its block refused twice, which
// the write survives, so only the read-back finds the wrong byte. In the last case the radio took
// the blocks, yet the transfer doesn't count as done because the read-back failed.
INSTANTIATE_TEST_SUITE_P(
    ReadBack, ProtocolPtyVerifyTest,
    ::testing::Values(VerifyCase{"RadioHoldsTheImage", {}, "Write Complete!", ""},
                      VerifyCase{"OneByteStoredWrong",
                                 {"--store-wrong", "20"},
                                 "Verify Fail! 1 bytes differ",
                                 "TX on delay 20 → "},
                      VerifyCase{"BlockRepeatedThenStoredWrong",
                                 {"--store-wrong", "0x19F", "--nak-block", "25:2"},
                                 "Verify Fail! 1 bytes differ",
                                 "0x19F"},
                      VerifyCase{
                          "ReadBackFails", {"--bad-checksum-frame", "12"}, "Read 1 Fail!", ""}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return info.param.name; });

} // namespace
