// SPDX-License-Identifier: GPL-3.0-or-later
// The console engine against the radio simulator over a pseudo-terminal,
// through the real port: a command that needs the radio's confirmation and
// gets none ends with "Error!", and the start query finds the radio's answer
// behind the bytes an earlier exchange left in the receive queue.
#include "ProtocolTestRecorder.h"
#include "SimulatorHarness.h"
#include "TestSupport.h"
#include "WaitFor.h"
#include "link/CommPort.h"
#include "link/ConsoleEngine.h"
#include "link/ProgrammingProtocol.h"
#include "link/ProtocolFrames.h"
#include "model/Document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

constexpr std::chrono::milliseconds kSeenWithin = 5000ms;

class ConsolePtyTest : public ::testing::Test {
protected:
    void TearDown() override { m_port.Close(); }

    void StartRadio(const std::vector<std::string>& options) {
        ASSERT_TRUE(m_sim.Start(m_eeprom, options)) << m_sim.Error();
        OpenPort();
    }
    void OpenPort() { ASSERT_TRUE(Succeeded(m_port.Open(m_sim.PtyPath(), 4800, 0))); }

    ScratchDir m_scratch;
    std::string m_eeprom = m_scratch.File("eeprom.bin");
    SimulatorHarness m_sim;
    CommPort m_port{SinkObserver()};
    CommPortLink m_link{m_port};
};

struct ConfirmationCase {
    const char* name;
    const char* answer; // the radio's answer to 85 01 86
    ConsoleOutcome outcome;
    Texts texts;
};

void PrintTo(const ConfirmationCase& c, std::ostream* out) {
    *out << c.name;
}

class ConsoleConfirmationTest : public ConsolePtyTest,
                                public ::testing::WithParamInterface<ConfirmationCase> {};

TEST_P(ConsoleConfirmationTest, FirmwareUpgradeWithoutConfirmationShowsError) {
    const ConfirmationCase& c = GetParam();
    StartRadio({"--console-answer", std::string("85=") + c.answer});
    MessageRecorder messages;
    ConsoleEngine console(m_link, SinkObserver());
    EXPECT_EQ(console.Run(ConsoleCommand::FwUpgradeOn), c.outcome);
    EXPECT_EQ(messages.Texts(), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsoleConfirmationTest,
    ::testing::Values(ConfirmationCase{"Confirmed", "AA", ConsoleOutcome::Done, {}},
                      ConfirmationCase{"Silent", "", ConsoleOutcome::Unconfirmed, {"Error!"}},
                      ConfirmationCase{
                          "AnotherByte", "01", ConsoleOutcome::Unconfirmed, {"Error!"}}),
    [](const ::testing::TestParamInfo<ConfirmationCase>& info) { return info.param.name; });

// What left bytes in the queue before the console starts.
enum class Before {
    // A READ that failed on five wrong checksums: the radio's frame 0 (22
    // bytes, which hold 55 and AA here) once more.
    FailedRead,
    // An earlier console's DEFAULT answered AA 55 55: its one-byte take left
    // 55 55; the port was closed and opened again for this console.
    OneByteTake,
};

struct LeftoverCase {
    const char* name;
    Before before;
    std::vector<std::string> options;
    int queued; // bytes left in the queue
    Texts earlierTexts;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) {
    *out << c.name;
}

class ConsoleStartAfterLeftoversTest : public ConsolePtyTest,
                                       public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(ConsoleStartAfterLeftoversTest, StartFindsTheRadiosAnswer) {
    const LeftoverCase& c = GetParam();
    std::vector<uint8_t> eeprom(kImageSize, 0);
    eeprom[2] = kConsoleNotUnderstood;
    eeprom[3] = kConsoleDone;
    eeprom[4] = 0x03;
    WriteBytes(m_eeprom, eeprom);
    std::vector<std::string> options = {"--channel", "7", "--modem", "A2"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    StartRadio(options);

    MessageRecorder messages;
    switch (c.before) {
    case Before::FailedRead: {
        Document doc;
        ProtocolRecorder observer;
        ProgrammingProtocol engine(
            doc, [] { return true; }, m_link, observer);
        EepromImage image{};
        engine.OnRead(image);
        break;
    }
    case Before::OneByteTake: {
        ConsoleEngine earlier(m_link, SinkObserver());
        EXPECT_EQ(earlier.Run(ConsoleCommand::Default), ConsoleOutcome::Done);
        break;
    }
    }
    ASSERT_TRUE(WaitFor([&] { return m_port.m_queueRead.GetCount() == c.queued; }, kSeenWithin));
    if (c.before == Before::OneByteTake) {
        m_port.Close();
        OpenPort();
        ASSERT_EQ(m_port.m_queueRead.GetCount(), c.queued) << "the queue keeps its bytes";
    }
    ASSERT_EQ(messages.Texts(), c.earlierTexts);

    ConsoleEngine console(m_link, SinkObserver());
    const ConsoleStart start = console.RunStartQuery();
    EXPECT_TRUE(start.ok);
    EXPECT_EQ(start.channel, 7);
    EXPECT_EQ(start.modem, 1);
    EXPECT_EQ(messages.Texts(), c.earlierTexts) << "no \"Error!\"";
}

INSTANTIATE_TEST_SUITE_P(
    Before, ConsoleStartAfterLeftoversTest,
    ::testing::Values(
        LeftoverCase{"FailedRead",
                     Before::FailedRead,
                     {"--bad-checksum-frame", "0:5", "--faulty-transfers", "1"},
                     kBlockFrameSize,
                     {"Read Fail"}},
        LeftoverCase{
            "OneByteTake", Before::OneByteTake, {"--console-answer", "52=AA 55 55"}, 2, {}}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

} // namespace
