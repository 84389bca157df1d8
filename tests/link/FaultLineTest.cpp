// SPDX-License-Identifier: GPL-3.0-or-later
// Faults on the line, against the radio simulator over a pseudo-terminal
// through the real port: the radio hangs up in the middle of a transfer,
// talks rubbish, answers late, or floods the receive queue. Every press
// ends with one message of the protocol's own, the receive thread ends when
// the line goes, and nothing is lost: a failed read leaves the image and the
// document as they were, a failed write leaves the radio with the blocks it
// acknowledged, and a fresh radio afterwards works. The console ends every
// command on a dead or noisy line too.
#include "ProtocolTestRecorder.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "WaitFor.h"
#include "eeprom/Image.h"
#include "link/CommPort.h"
#include "link/ConsoleEngine.h"
#include "link/ConsoleFrames.h"
#include "link/ProgrammingProtocol.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <ostream>
#include <thread>

namespace {
using namespace std::chrono_literals;

constexpr const char* kNoAnswer =
    "  Check your radio power ON or OFF !\n\n Or check your radio connectted to PC !";

enum class Press { Write, Read };

// How long a hang-up, a flood or a simulator's exit may take to be seen.
constexpr std::chrono::milliseconds kSeenWithin = 5000ms;

// What the radio holds at first: the image of a VHF configuration.
std::vector<uint8_t> RadioImage() {
    return EncodedBytes(VhfRadioDocument());
}

class FaultLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_eeprom = m_scratch.File("eeprom.bin");
        m_radioImage = RadioImage();
        WriteBytes(m_eeprom, m_radioImage);
        m_doc = TwoChannelUhfDocument();
        m_imageBytes = EncodeImage(m_doc);
        m_image.assign(m_imageBytes.begin(), m_imageBytes.end());
    }
    void TearDown() override { m_port.Close(); }

    // A simulator with the options, and the port opened on its line.
    void Connect(const std::vector<std::string>& options) {
        m_port.Close();
        m_port.m_queueRead.Clear(); // while no receive thread runs
        ASSERT_TRUE(m_sim.Start(m_eeprom, options)) << m_sim.Error();
        ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
        m_port.SetRts(true);
        m_port.SetDtr(false);
    }

    // One press of WRITE or READ; returns the messages it showed.
    std::vector<std::string> PressButton(Press press) {
        MessageRecorder messages;
        CommPortLink link(m_port);
        ProtocolRecorder observer;
        ProgrammingProtocol protocol(
            m_doc, [] { return true; }, link, observer);
        m_outcome =
            press == Press::Write ? protocol.OnWrite(m_imageBytes) : protocol.OnRead(m_imageBytes);
        return messages.texts;
    }

    // After the radio went away: the receive thread ends by itself, and a
    // fresh radio on a new line takes a whole write and gives a whole read.
    void ExpectReceiveThreadEndsAndAFreshRadioWorks() {
        EXPECT_TRUE(WaitFor([&] { return !m_port.IsReceiving(); }, kSeenWithin));
        EXPECT_TRUE(WaitFor([&] { return !m_sim.IsRunning(); }, kSeenWithin));
        m_sim.Stop();
        Connect({});
        m_doc = TwoChannelUhfDocument();
        m_imageBytes = EncodeImage(m_doc);
        m_image.assign(m_imageBytes.begin(), m_imageBytes.end());
        EXPECT_EQ(PressButton(Press::Write), std::vector<std::string>{"Write Complete!"});
        EXPECT_EQ(PressButton(Press::Read), std::vector<std::string>{"Read Complete!"});
        m_sim.Stop();
        const std::vector<uint8_t> eeprom = m_sim.ReadEeprom();
        ASSERT_EQ(eeprom.size(), static_cast<size_t>(kImageSize));
        EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.begin() + kWriteBlocks * kBlockSize,
                               m_imageBytes.data()));
    }

    // The image and the document are as before a failed read.
    void ExpectReadLeftNothingChanged() {
        EXPECT_TRUE(std::equal(m_image.begin(), m_image.end(), m_imageBytes.data()));
        EXPECT_EQ(m_doc.m_model, Model::WQ640);
        EXPECT_EQ(m_doc.m_channel[0].m_rxFreq, 450.125);
        EXPECT_FALSE(m_outcome.IsDone());
    }

    // The radio's EEPROM holds the written blocks before `blocks` (m_imageBytes
    // as the write sent it, version byte included) and its old bytes after.
    void ExpectRadioHoldsFirstBlocks(int blocks) {
        const std::vector<uint8_t> eeprom = m_sim.ReadEeprom();
        const std::vector<uint8_t>& before = m_radioImage;
        ASSERT_EQ(eeprom.size(), static_cast<size_t>(kImageSize));
        const long written = blocks * kBlockSize;
        EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.begin() + written, m_imageBytes.data()));
        EXPECT_TRUE(std::equal(eeprom.begin() + written, eeprom.end(), before.begin() + written));
    }

    ScratchDir m_scratch;
    std::string m_eeprom;
    SimulatorHarness m_sim;
    CommPort m_port{SinkObserver()};
    Document m_doc;
    std::vector<uint8_t> m_image;                             // the image as encoded
    EepromImage m_imageBytes{};                               // the image the presses work on
    TransferOutcome m_outcome = TransferOutcome::Stopped(""); // the last press's
    std::vector<uint8_t> m_radioImage;
};

TEST_F(FaultLineTest, HangUpInTheMiddleOfAWriteFailsAndKeepsTheAcknowledgedBlocks) {
    Connect({"--hang-up-after", "10"});
    EXPECT_EQ(PressButton(Press::Write), std::vector<std::string>{"Write Fail!"});
    EXPECT_FALSE(m_outcome.IsDone());
    EXPECT_TRUE(WaitFor([&] { return !m_sim.IsRunning(); }, kSeenWithin));
    ExpectRadioHoldsFirstBlocks(11);
    ExpectReceiveThreadEndsAndAFreshRadioWorks();
}

TEST_F(FaultLineTest, HangUpInTheMiddleOfAReadFailsAndChangesNothing) {
    Connect({"--hang-up-after", "10"});
    EXPECT_EQ(PressButton(Press::Read), std::vector<std::string>{"Read Fail!"});
    ExpectReadLeftNothingChanged();
    ExpectReceiveThreadEndsAndAFreshRadioWorks();
}

// A press on a line whose radio is gone: the port's writes fail, the press
// ends with the no-answer message, and the port can be closed.
TEST_F(FaultLineTest, PressAfterTheLineHungUpEndsWithTheNoAnswerMessage) {
    Connect({"--hang-up-after", "0"});
    EXPECT_EQ(PressButton(Press::Read), std::vector<std::string>{"Read Fail!"});
    EXPECT_TRUE(WaitFor([&] { return !m_port.IsReceiving(); }, kSeenWithin));
    for (Press press : {Press::Write, Press::Read})
        EXPECT_EQ(PressButton(press), std::vector<std::string>{kNoAnswer});
    m_port.Close();
    EXPECT_FALSE(m_port.IsConnected());
}

// Counts the receive thread's overflow messages while the test thread looks
// at the count (MessageRecorder's list may not be read during a run).
class OverflowCounter : public IMessageSink {
public:
    OverflowCounter() : m_previous(GetMessageSink()) { SetMessageSink(this); }
    ~OverflowCounter() override { SetMessageSink(m_previous); }
    MsgAnswer Show(const std::string& text, MsgButtons /*buttons*/,
                   const std::string& /*detail*/) override {
        ++(text == "m_QueueRead FULL!" ? m_full : m_other);
        return MsgAnswer::Ok;
    }
    std::atomic<int> m_full{0};
    std::atomic<int> m_other{0};

private:
    IMessageSink* m_previous;
};

// A radio that pours out more than the receive queue holds while the program
// is not taking: the bursts that do not fit are dropped with "m_queueRead
// FULL!", the queue never holds more than it can, later bursts are queued
// again once there is room, and the line still carries a whole write.
TEST_F(FaultLineTest, FloodOverflowsTheQueueAndTheLineRecovers) {
    // Every console command is answered with 3000 bytes.
    std::string flood;
    for (int i = 0; i < 3000; ++i)
        flood += i % 2 ? "A5 " : "5A ";
    Connect({"--console-answer", flood});
    OverflowCounter messages;
    const ConsoleFrame frame = MakeConsoleFrame(ConsoleRow(ConsoleCommand::SetOpen));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(m_port.Write(frame.bytes.data(), 3), 3);
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(WaitFor([&] { return messages.m_full > 0; }, kSeenWithin));
    EXPECT_LE(m_port.m_queueRead.GetCount(), ByteQueue::kCapacity);
    EXPECT_GT(m_port.m_queueRead.GetCount(), 3000);

    // Take everything; the next answer fits again.
    uint8_t byte = 0;
    while (m_port.m_queueRead.Get(byte)) {
        EXPECT_TRUE(byte == 0x5A || byte == 0xA5);
    }
    ASSERT_EQ(m_port.Write(frame.bytes.data(), 3), 3);
    EXPECT_TRUE(WaitFor([&] { return m_port.m_queueRead.GetCount() == 3000; }, kSeenWithin));
    while (m_port.m_queueRead.Get(byte)) {
    }
    EXPECT_TRUE(m_port.IsReceiving());
    EXPECT_EQ(messages.m_other, 0);

    EXPECT_EQ(PressButton(Press::Write), std::vector<std::string>{"Write Complete!"});
}

// A radio that babbles random bytes between its replies: whatever the noise
// does to the exchange, the press ends with one of its own messages, and
// nothing is half done: each block of the radio's EEPROM is the old one or
// the written one, and a read either completes or changes nothing.
struct Babble {
    const char* name;
    Press press;
    const char* babble; // --babble MS:N
};

void PrintTo(const Babble& babble, std::ostream* out) {
    *out << babble.name;
}

class BabblingRadioTest : public FaultLineTest, public ::testing::WithParamInterface<Babble> {};

TEST_P(BabblingRadioTest, EndsWithOneOfItsMessagesAndNothingHalfDone) {
    const Press press = GetParam().press;
    Connect({"--babble", GetParam().babble});
    const std::vector<std::string> messages = PressButton(press);
    m_port.Close();
    m_sim.Stop();
    ASSERT_EQ(messages.size(), 1u);
    const std::vector<std::string> possible =
        press == Press::Write
            ? std::vector<std::string>{"Write Complete!", "Write Fail!", kNoAnswer}
            : std::vector<std::string>{"Read Complete!", "Read Fail!", "Read Fail", "Read 1 Fail!",
                                       kNoAnswer};
    EXPECT_NE(std::find(possible.begin(), possible.end(), messages[0]), possible.end())
        << messages[0];

    if (press == Press::Write) {
        const std::vector<uint8_t> eeprom = m_sim.ReadEeprom();
        ASSERT_EQ(eeprom.size(), static_cast<size_t>(kImageSize));
        for (int block = 0; block < kReadBlocks; ++block) {
            SCOPED_TRACE(block);
            const long start = block * kBlockSize;
            const bool old = std::equal(eeprom.begin() + start, eeprom.begin() + start + kBlockSize,
                                        m_radioImage.begin() + start);
            const bool written =
                block < kWriteBlocks &&
                std::equal(eeprom.begin() + start, eeprom.begin() + start + kBlockSize,
                           m_imageBytes.data() + start);
            EXPECT_TRUE(old || written);
        }
    } else if (messages[0] == "Read Complete!") {
        EXPECT_TRUE(std::equal(m_radioImage.begin(), m_radioImage.end(), m_imageBytes.data()));
    } else {
        ExpectReadLeftNothingChanged();
    }
}

// Noise in every wait, and noise now and then, so that some exchanges pass
// and the transfer breaks off in its middle.
INSTANTIATE_TEST_SUITE_P(Line, BabblingRadioTest,
                         ::testing::Values(Babble{"WriteNoisyAlways", Press::Write, "20:3"},
                                           Babble{"ReadNoisyAlways", Press::Read, "20:3"},
                                           Babble{"WriteNoisyAtTimes", Press::Write, "900:2"},
                                           Babble{"ReadNoisyAtTimes", Press::Read, "700:2"}),
                         [](const ::testing::TestParamInfo<Babble>& info) {
                             return info.param.name;
                         });

// Rubbish in front of the radio's replies, and replies that come late.
struct NoisyRadio {
    const char* name;
    std::vector<std::string> options;
    Press press;
    const char* message;
    int blocksKept; // a write: the blocks the radio holds afterwards
};

void PrintTo(const NoisyRadio& radio, std::ostream* out) {
    *out << radio.name;
}

class NoisyRadioTest : public FaultLineTest, public ::testing::WithParamInterface<NoisyRadio> {};

TEST_P(NoisyRadioTest, EndsWithItsMessageAndLosesNothing) {
    const NoisyRadio& radio = GetParam();
    Connect(radio.options);
    EXPECT_EQ(PressButton(radio.press), std::vector<std::string>{radio.message});
    m_port.Close();
    m_sim.Stop();
    const std::string message = radio.message;
    if (radio.press == Press::Write) {
        ExpectRadioHoldsFirstBlocks(radio.blocksKept);
    } else if (message == "Read Complete!") {
        EXPECT_TRUE(std::equal(m_radioImage.begin(), m_radioImage.end(), m_imageBytes.data()));
        EXPECT_EQ(m_doc.m_model, Model::WQ610);
    } else {
        ExpectReadLeftNothingChanged();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Line, NoisyRadioTest,
    ::testing::Values(
        // The handshake reply is searched for AA: rubbish before it does no harm.
        NoisyRadio{"RubbishBeforeWriteHandshakeReply",
                   {"--garbage", "handshake"},
                   Press::Write,
                   "Write Complete!",
                   kWriteBlocks},
        NoisyRadio{"RubbishBeforeReadHandshakeReply",
                   {"--garbage", "handshake"},
                   Press::Read,
                   "Read Complete!",
                   0},
        // Only the first byte of a block reply counts: the radio took block 4,
        // the program sees 12 and stops.
        NoisyRadio{
            "RubbishBeforeABlockReply", {"--garbage", "block:4"}, Press::Write, "Write Fail!", 5},
        // A frame must start with FF.
        NoisyRadio{"RubbishBeforeAFrame", {"--garbage", "frame:6"}, Press::Read, "Read Fail!", 0},
        // Late, but inside the program's 100 ms wait.
        NoisyRadio{"SlightlyLateRadioWrite",
                   {"--late", "40"},
                   Press::Write,
                   "Write Complete!",
                   kWriteBlocks},
        // Later than every wait: nothing has come when the program looks.
        NoisyRadio{"LateRadioWrite", {"--late", "400"}, Press::Write, kNoAnswer, 0},
        NoisyRadio{"LateRadioRead", {"--late", "400"}, Press::Read, kNoAnswer, 0}),
    [](const ::testing::TestParamInfo<NoisyRadio>& info) { return info.param.name; });

// The console on a line whose radio has gone: the start query and a command
// sent until answered both end with "Error!", the second after its limit.
TEST_F(FaultLineTest, ConsoleOnALineWhoseRadioHasGoneEndsWithError) {
    Connect({});
    m_sim.Stop();
    EXPECT_TRUE(WaitFor([&] { return !m_port.IsReceiving(); }, kSeenWithin));
    MessageRecorder messages;
    CommPortLink link(m_port);
    ConsoleEngine console(link, SinkObserver());
    EXPECT_FALSE(console.RunStartQuery().ok);
    EXPECT_EQ(console.Run(ConsoleCommand::GpsPowerOff), ConsoleOutcome::GaveUp);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{kMsgConsoleError, kMsgConsoleError}));
}

// The console against a babbling radio: every command of the table ends
// with an outcome of its own, whatever the noise answered.
TEST_F(FaultLineTest, ConsoleAgainstABabblingRadioEndsEveryCommand) {
    Connect({"--babble", "15:2"});
    MessageRecorder messages;
    CommPortLink link(m_port);
    ConsoleEngine console(link, SinkObserver());
    console.RunStartQuery();
    for (const ConsoleCommandRow& row : ConsoleCommandTable()) {
        SCOPED_TRACE(static_cast<int>(row.command));
        const ConsoleOutcome outcome = console.Run(row);
        EXPECT_NE(outcome, ConsoleOutcome::Busy);
        EXPECT_NE(outcome, ConsoleOutcome::GaveUp); // the noise always answers
    }
    m_port.Close();
    EXPECT_FALSE(m_port.IsReceiving());
}
} // namespace
