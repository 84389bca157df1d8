// SPDX-License-Identifier: GPL-3.0-or-later
// Every exchange starts clean: a READ that fails on five wrong checksums
// leaves the radio's last frame in the receive queue, where it stays across
// presses, port openings and radios. The next press is not misled by those
// bytes, even when they hold the refusal byte, and completes. Against the
// radio simulator over a pseudo-terminal, through the real port.
#include "ProtocolTestRecorder.h"
#include "SampleDocuments.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "WaitFor.h"
#include "eeprom/Image.h"
#include "link/CommPort.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>

namespace {
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kSeenWithin = 5000ms;

// The first transfer gets frame 0 with a wrong checksum five times; every
// later one is healthy.
const std::vector<std::string> kFailFirstRead = {"--bad-checksum-frame", "0:5",
                                                 "--faulty-transfers", "1"};

// What the second press does after the failed READ.
enum class Then {
    ReadInTheSameDialog,
    ReadAfterCloseAndReopen,
    WriteInTheSameDialog,
    ReadOnAFreshRadioAfterAHangUp,
};

struct LeftoverCase {
    const char* name;
    Then then;
    std::string message;
    // The left-over frame holds 0x55, the byte that refuses a handshake.
    bool refusalByteLeftOver = false;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

// The radio's EEPROM: a VHF configuration with one channel; with the
// refusal byte as the scan flags of channels 1, 3, 5 and 7 (byte 2 of the
// first frame) when asked.
std::vector<uint8_t> RadioEeprom(bool refusalByte) {
    std::vector<uint8_t> eeprom = EncodedBytes(VhfRadioDocument());
    if (refusalByte)
        eeprom[2] = kHandshakeRefused;
    return eeprom;
}

class LeftoverBytesTest : public ::testing::TestWithParam<LeftoverCase> {
protected:
    void SetUp() override {
        m_radio = RadioEeprom(GetParam().refusalByteLeftOver);
        WriteBytes(m_eeprom, m_radio);
        m_image = EncodeImage(m_doc);
    }
    void TearDown() override { m_port.Close(); }

    void StartRadio(const std::vector<std::string>& options) {
        ASSERT_TRUE(m_sim.Start(m_eeprom, options)) << m_sim.Error();
        ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
        m_port.SetRts(true);
        m_port.SetDtr(false);
    }
    // A new communication dialog: a new engine on the port.
    void OpenDialog() {
        m_engine = std::make_unique<ProgrammingProtocol>(
            m_doc, [] { return true; }, m_link, m_observer);
    }
    std::vector<std::string> Press(TransferOutcome (ProgrammingProtocol::*button)(EepromImage&)) {
        MessageRecorder messages;
        m_outcome = ((*m_engine).*button)(m_image);
        return messages.texts;
    }

    ScratchDir m_scratch;
    std::string m_eeprom = m_scratch.File("eeprom.bin");
    std::vector<uint8_t> m_radio;
    SimulatorHarness m_sim;
    CommPort m_port{SinkObserver()};
    CommPortLink m_link{m_port};
    ProtocolRecorder m_observer;
    Document m_doc;
    EepromImage m_image{};
    std::unique_ptr<ProgrammingProtocol> m_engine;
    TransferOutcome m_outcome = TransferOutcome::Stopped(""); // the last press's
};

TEST_P(LeftoverBytesTest, PressAfterAFailedReadCompletes) {
    const LeftoverCase& c = GetParam();
    StartRadio(kFailFirstRead);
    OpenDialog();
    ASSERT_EQ(Press(&ProgrammingProtocol::OnRead), std::vector<std::string>{"Read Fail"});
    // The radio answers the fifth 58 C with its frame once more; nobody takes it.
    ASSERT_TRUE(
        WaitFor([&] { return m_port.m_queueRead.GetCount() == kBlockFrameSize; }, kSeenWithin));

    switch (c.then) {
    case Then::ReadInTheSameDialog:
    case Then::WriteInTheSameDialog:
        break;
    case Then::ReadAfterCloseAndReopen:
        m_port.Close();
        ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0)));
        OpenDialog();
        break;
    case Then::ReadOnAFreshRadioAfterAHangUp:
        m_sim.Stop();
        ASSERT_TRUE(WaitFor([&] { return !m_port.IsReceiving(); }, kSeenWithin));
        m_port.Close();
        StartRadio({});
        OpenDialog();
        break;
    }
    ASSERT_EQ(m_port.m_queueRead.GetCount(), kBlockFrameSize) << "the left-over frame is queued";

    const bool write = c.then == Then::WriteInTheSameDialog;
    EXPECT_EQ(Press(write ? &ProgrammingProtocol::OnWrite : &ProgrammingProtocol::OnRead),
              std::vector<std::string>{c.message});
    if (write) {
        EXPECT_TRUE(m_outcome.IsDone());
        return;
    }
    EXPECT_TRUE(m_outcome.IsDone());
    EXPECT_EQ(std::vector<uint8_t>(m_image.begin(), m_image.end()), m_radio);
    EXPECT_EQ(m_doc.m_model, Model::WQ610);
}

INSTANTIATE_TEST_SUITE_P(
    Then, LeftoverBytesTest,
    ::testing::Values(
        LeftoverCase{"ReadInTheSameDialog", Then::ReadInTheSameDialog, "Read Complete!"},
        LeftoverCase{"ReadAfterCloseAndReopen", Then::ReadAfterCloseAndReopen, "Read Complete!"},
        LeftoverCase{"WriteInTheSameDialog", Then::WriteInTheSameDialog, "Write Complete!"},
        LeftoverCase{"ReadOnAFreshRadioAfterAHangUp", Then::ReadOnAFreshRadioAfterAHangUp,
                     "Read Complete!"},
        LeftoverCase{"ReadBehindARefusalByte", Then::ReadInTheSameDialog, "Read Complete!", true},
        LeftoverCase{"WriteBehindARefusalByte", Then::WriteInTheSameDialog, "Write Complete!",
                     true}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

} // namespace
