// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ConsoleEngine.h"

#include "ScriptedLink.h"
#include "TestSupport.h"
#include "link/ConsoleIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs console commands on a scripted link and checks the outcome, the messages, the bytes
// written, the waits and the line changes. A write takes the next entry of link.replies, and its
// bytes land in link.queue, where the engine looks for the answer after a wait, so a test scripts
// the replies before it calls Run. Engine, link and recorder live for a whole test, which is why
// the loops clear the records they compare before each case. Transmit mode and the port flag are
// set on the engine and hold for the calls that follow.
class ConsoleEngineTest : public testing::Test {
protected:
    ScriptedLink link;
    // Members are built in the order they are declared, so link must stay above the engine that is
    // given it.
    ConsoleEngine engine{link, SinkObserver()};
    MessageRecorder messages;
};

using Texts = std::vector<std::string>;

// One exchange: the radio's whole answer to a command, with the outcome and messages that must
// follow. An empty answer is a silent radio, and empty texts mean that no message may appear.
struct AnswerCase {
    ConsoleCommand command;
    std::vector<uint8_t> answer;
    ConsoleOutcome outcome;
    Texts texts;
};

// The same byte means different things to different commands. 0x55 is NotUnderstood for Channel
// but Done for GpsPowerOn and SetOpen; 0x65 is Refused for Channel but passed over by ScanDelete,
// so {0x65, 0x55} goes on to the 0x55. Outcome and message are separate too: Save reports
// NotUnderstood on 0x55 without showing a text.
const AnswerCase kAnswerCases[] = {
    {ConsoleCommand::Channel, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgInvalidTransfer}},
    {ConsoleCommand::Channel, {0x65}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::Channel, {0xAA}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::Channel, {}, ConsoleOutcome::Done, {}},
    // Every byte looked at in order; the first one with a message ends it.
    {ConsoleCommand::Channel, {0x00, 0x01, 0x65, 0x55}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::TxMode, {0x65}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::RxMode, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgInvalidTransfer}},
    {ConsoleCommand::ScanStart, {0x65}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::ScanDelete, {0x65}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::ScanDelete,
     {0x65, 0x55},
     ConsoleOutcome::NotUnderstood,
     {kMsgInvalidTransfer}},
    {ConsoleCommand::GpsPowerOn, {0x55}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::GpsPowerOn, {0x65}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::GpsPowerOff, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgInvalidTransfer}},
    {ConsoleCommand::GpsDataDisable, {0x55}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::GpsDataExternalOff, {0x65}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::GpsDataRfOff, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgWrongData}},
    // One-byte takes: anything but 0x55 is success; an empty queue is no answer.
    {ConsoleCommand::SetOpen, {0x55}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::SetClose, {0x55}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::Save, {0x55}, ConsoleOutcome::NotUnderstood, {}},
    {ConsoleCommand::Save, {0x65}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::Save, {}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::Default, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgWrongData}},
    {ConsoleCommand::Default, {0x00}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::TestDataOn, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgInvalidTransfer}},
    {ConsoleCommand::TestDataOff, {0x13}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::GmskTxOn, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgWrongData}},
    {ConsoleCommand::MarkOn, {0x55}, ConsoleOutcome::NotUnderstood, {kMsgWrongData}},
    {ConsoleCommand::SpaceOff, {}, ConsoleOutcome::Done, {}},
    // The firmware upgrade changes state only on 0xAA.
    {ConsoleCommand::FwUpgradeOn, {0xAA}, ConsoleOutcome::Done, {}},
    {ConsoleCommand::FwUpgradeOn, {0x00, 0xAA}, ConsoleOutcome::Done, {}},
    // No 0xAA is no answer: "Error!", as for a radio that stays silent.
    {ConsoleCommand::FwUpgradeOn, {0x01}, ConsoleOutcome::Unconfirmed, {kMsgConsoleError}},
    {ConsoleCommand::FwUpgradeOff, {}, ConsoleOutcome::Unconfirmed, {kMsgConsoleError}},
    {ConsoleCommand::FwUpgradeOff, {0x65}, ConsoleOutcome::Refused, {kMsgNotAllowed}},
    {ConsoleCommand::FwUpgradeOff,
     {0x55, 0xAA},
     ConsoleOutcome::NotUnderstood,
     {kMsgInvalidTransfer}},
};

TEST_F(ConsoleEngineTest, AnswersAreHandledAsTheCommandSays) {
    for (const AnswerCase& c : kAnswerCases) {
        const ConsoleCommandRow& row = ConsoleRow(c.command);
        SCOPED_TRACE(testing::Message()
                     << "control " << row.controlId << " answer" << ScriptedLink::Hex(c.answer));
        // Bytes an earlier case left unread would be taken as the answer to this one.
        link.queue.clear();
        link.replies = {c.answer};
        messages.texts.clear();
        EXPECT_EQ(engine.Run(c.command), c.outcome);
        EXPECT_EQ(messages.texts, c.texts);
    }
}

// The link logs writes (W), line changes and sleeps in milliseconds in one list, so comparing the
// whole list pins the order as well as the content: the line switches after the frame is written
// and before the 40 ms wait.
TEST_F(ConsoleEngineTest, FrameThenLineThenWaitAsTheTableSays) {
    const struct {
        ConsoleCommand command;
        std::vector<std::string> events;
    } cases[] = {
        {ConsoleCommand::TxMode, {"W 61 74 D5", "DTR+", "S40"}},
        {ConsoleCommand::RxMode, {"W 61 72 D3", "DTR-", "S40"}},
        {ConsoleCommand::FwUpgradeOn, {"W 85 01 86", "DTR+", "S40"}},
        {ConsoleCommand::FwUpgradeOff, {"W 85 00 85", "DTR-", "S40"}},
        {ConsoleCommand::ScanStop, {"W 62 46 A8", "S40"}},
        {ConsoleCommand::SetOpen, {"W 50 01 51", "S40"}},
    };
    for (const auto& c : cases) {
        link.events.clear();
        link.replies = {{0xAA}};
        engine.Run(c.command);
        EXPECT_EQ(link.events, c.events);
    }
}

TEST_F(ConsoleEngineTest, OnlyTheFourDtrRowsTouchTheLines) {
    for (const ConsoleCommandRow& row : ConsoleCommandTable()) {
        link.events.clear();
        link.queue.clear();
        // 0xAA satisfies the commands that are sent until answered, so each row is over after one
        // send.
        link.replies = {{0xAA}};
        engine.Run(row);
        int lineEvents = 0;
        for (const std::string& event : link.events) {
            // rfind with position 0 can match only at the start, which makes it a prefix test; the
            // result adds 0 or 1. RTS is counted as well, so a row outside the four fails
            // whichever line it touches.
            lineEvents += event.rfind("DTR", 0) == 0 || event.rfind("RTS", 0) == 0;
        }
        const bool dtrRow = row.command == ConsoleCommand::TxMode ||
                            row.command == ConsoleCommand::RxMode ||
                            row.command == ConsoleCommand::FwUpgradeOn ||
                            row.command == ConsoleCommand::FwUpgradeOff;
        EXPECT_EQ(lineEvents, dtrRow ? 1 : 0) << "control " << row.controlId;
    }
}

// The argument byte is the channel less one: 16 gives 0x0F, and 0x64 + 0x0F = 0x73 is the sum
// byte.
TEST_F(ConsoleEngineTest, ChannelSixteenSendsItsSum) {
    engine.Run(ConsoleCommand::Channel, 16);
    ASSERT_EQ(link.writes.size(), 1u);
    EXPECT_EQ(link.writes[0], (std::vector<uint8_t>{0x64, 0x0F, 0x73}));
}

TEST_F(ConsoleEngineTest, TxModeBlocksEveryGuardedCommandAndNothingIsSent) {
    // Squelch buttons, DEFAULT and the RTX box itself still work in transmit mode.
    const std::vector<int> unguarded = {SquelchDlgId::SetOpen, SquelchDlgId::SetClose,
                                        SquelchDlgId::Save, SquelchDlgId::Default,
                                        SquelchDlgId::TxMode};
    // Set once for the whole loop, so running a row must not switch the mode off for the rows
    // after it.
    engine.SetTxMode(true);
    for (const ConsoleCommandRow& row : ConsoleCommandTable()) {
        if (row.command == ConsoleCommand::StartQuery) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "control " << row.controlId);
        link.writes.clear();
        link.queue.clear();
        messages.texts.clear();
        link.replies = {{0xAA}};
        // Matched by control, not by command: TxMode and RxMode share one control id, so the
        // single entry lets both through, and transmit mode can still be left.
        const bool sends = std::count(unguarded.begin(), unguarded.end(), row.controlId) > 0;
        const ConsoleOutcome outcome = engine.Run(row);
        if (sends) {
            EXPECT_EQ(link.writes.size(), 1u);
            EXPECT_NE(outcome, ConsoleOutcome::TxMode);
        } else {
            // The guard has to act before the write; a refusal reported after the frame had gone
            // out would fail here.
            EXPECT_TRUE(link.writes.empty());
            EXPECT_EQ(outcome, ConsoleOutcome::TxMode);
            EXPECT_EQ(messages.texts, Texts{kMsgTxMode});
        }
    }
}

TEST_F(ConsoleEngineTest, PortNeverOpenedWarnsAndStillSends) {
    engine.SetPortOpened(false);
    const struct {
        ConsoleCommand command;
        Texts texts;
    } cases[] = {
        {ConsoleCommand::SetOpen, {kMsgPortError}},
        {ConsoleCommand::SetClose, {kMsgPortError}},
        {ConsoleCommand::Save, {kMsgPortError}},
        {ConsoleCommand::TestDataOn, {kMsgPortError}},
        {ConsoleCommand::TestDataOff, {kMsgPortError}},
        {ConsoleCommand::Channel, {}},
        {ConsoleCommand::Default, {}},
    };
    for (const auto& c : cases) {
        link.writes.clear();
        messages.texts.clear();
        // No reply is scripted, so the radio is silent. None of these commands is repeated on
        // silence, hence exactly one write each.
        engine.Run(c.command);
        EXPECT_EQ(messages.texts, c.texts) << ConsoleRow(c.command).controlId;
        EXPECT_EQ(link.writes.size(), 1u);
    }
    // The port check comes first, then the Tx guard.
    messages.texts.clear();
    link.writes.clear();
    engine.SetTxMode(true);
    // The two checks differ in force: an unopened port only warns, while transmit mode stops the
    // command. With both set, both messages appear but no frame is sent.
    EXPECT_EQ(engine.Run(ConsoleCommand::TestDataOn), ConsoleOutcome::TxMode);
    EXPECT_EQ(messages.texts, (Texts{kMsgPortError, kMsgTxMode}));
    EXPECT_TRUE(link.writes.empty());
}

// One round is a 40 ms wait for the answer and a 100 ms pause before the next send. 22 waits and
// 21 pauses make 880 + 2100 = 2980 ms; one more pause would pass the 3000 ms limit.
TEST_F(ConsoleEngineTest, SilentRadioIsAskedAgainFor3SecondsThenError) {
    for (ConsoleCommand command : {ConsoleCommand::GpsPowerOff, ConsoleCommand::GpsDataDisable,
                                   ConsoleCommand::GpsDataExternalOff}) {
        link.writes.clear();
        link.sleeps.clear();
        messages.texts.clear();
        EXPECT_EQ(engine.Run(command), ConsoleOutcome::GaveUp);
        EXPECT_EQ(messages.texts, Texts{kMsgConsoleError});
        // Sent at 0, 140, ... 2940 ms: 22 times, every time the same frame.
        ASSERT_EQ(link.writes.size(), 22u);
        for (const auto& frame : link.writes) {
            EXPECT_EQ(frame, link.writes.front());
        }
        int total = 0;
        for (size_t i = 0; i < link.sleeps.size(); ++i) {
            EXPECT_EQ(link.sleeps[i], i % 2 == 0 ? 40 : 100);
            total += link.sleeps[i];
        }
        EXPECT_LE(total, 3000);
        // The last sleep is a wait for an answer, not a pause: after the final look the engine
        // gives up at once.
        EXPECT_EQ(link.sleeps.back(), 40);
    }
}

TEST_F(ConsoleEngineTest, UntilAnsweredStopsAtTheFirstAnswer) {
    // Zero bytes are dropped, so a reply of zeros is still silence.
    link.replies = {{}, {0x00}, {}, {0xAA}};
    EXPECT_EQ(engine.Run(ConsoleCommand::GpsPowerOff), ConsoleOutcome::Done);
    EXPECT_EQ(link.writes.size(), 4u);
    // Four sends, each followed by its 40 ms wait, with a pause between two sends but none after
    // the 0xAA.
    EXPECT_EQ(link.sleeps, (std::vector<int>{40, 100, 40, 100, 40, 100, 40}));
    EXPECT_TRUE(messages.texts.empty());
}

// Run does not empty the queue before it sends. Default takes only the 0xAA, and the 0x55 behind
// it is then read as the answer to a command it never belonged to.
TEST_F(ConsoleEngineTest, OneByteTakeLeavesTheRestForTheNextCommand) {
    link.replies = {{0xAA, 0x55}};
    EXPECT_EQ(engine.Run(ConsoleCommand::Default), ConsoleOutcome::Done);
    EXPECT_EQ(link.GetCount(), 1);
    // The silent radio's channel command finds the stale 0x55 first.
    EXPECT_EQ(engine.Run(ConsoleCommand::Channel, 3), ConsoleOutcome::NotUnderstood);
    EXPECT_EQ(messages.texts, Texts{kMsgInvalidTransfer});
}

TEST_F(ConsoleEngineTest, ExchangeStartedWhileAnotherWaitsIsRefused) {
    // The window repaints during a wait; a click then must not start a second exchange.
    ConsoleOutcome inner = ConsoleOutcome::Done;
    link.onSleep = [&] {
        link.onSleep = nullptr;
        inner = engine.Run(ConsoleCommand::Channel, 2);
    };
    // The empty first reply forces a second send, so the outer command carries on after the nested
    // call was turned away.
    link.replies = {{}, {0xAA}};
    EXPECT_EQ(engine.Run(ConsoleCommand::GpsDataDisable), ConsoleOutcome::Done);
    EXPECT_EQ(inner, ConsoleOutcome::Busy);
    // A channel frame would begin with 0x64, so this shows that the refused call wrote nothing.
    for (const auto& frame : link.writes) {
        EXPECT_EQ(frame, (std::vector<uint8_t>{0x63, 0x00, 0x63}));
    }
    // Busy ends with the outer exchange: the same command now goes through, and silence counts as
    // Done for Channel.
    EXPECT_EQ(engine.Run(ConsoleCommand::Channel, 2), ConsoleOutcome::Done);
}

// What the start query must make of one answer. A channel or modem of -1 means it was not read; ok
// can be true all the same, since it fails only on silence or a 0x55.
struct StartCase {
    std::vector<uint8_t> answer;
    bool ok;
    int channel;
    int modem;
};

// The byte after 0xAA is the channel in plain binary (0x10 is 16), with 0 read as no channel. The
// next byte gives the modem: 0xA1 is 0, 0xA2 is 1, and another value or a missing byte is 2.
// Without an 0xAA neither is read.
const StartCase kStartCases[] = {
    {{0xAA, 0x05, 0xA1}, true, 5, 0},
    {{0xAA, 0x10, 0xA2}, true, 16, 1},
    {{0xAA, 0x03, 0x7F}, true, 3, 2},
    {{0x00, 0xAA, 0x04, 0xA2}, true, 4, 1},
    // Positions no byte filled count as no answer.
    {{0xAA, 0x03}, true, 3, 2},
    {{0xAA}, true, -1, 2},
    {{0xAA, 0x00, 0xA1}, true, -1, 0},
    {{0x12, 0x34}, true, -1, -1},
    {{}, false, -1, -1},
    {{0x00, 0x00}, false, -1, -1},
    {{0x55}, false, -1, -1},
    // The look goes on past the 0x55: the channel is still read.
    {{0x55, 0xAA, 0x07, 0xA1}, false, 7, 0},
};

TEST_F(ConsoleEngineTest, StartQueryReadsChannelAndModem) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(testing::Message() << "answer" << ScriptedLink::Hex(c.answer));
        link.writes.clear();
        link.sleeps.clear();
        messages.texts.clear();
        link.replies = {c.answer};
        const ConsoleStart start = engine.RunStartQuery();
        EXPECT_EQ(start.ok, c.ok);
        EXPECT_EQ(start.channel, c.channel);
        EXPECT_EQ(start.modem, c.modem);
        // The message follows ok, not the channel: {0x55, 0xAA, 0x07, 0xA1} yields channel 7 and
        // still shows the error.
        EXPECT_EQ(messages.texts, c.ok ? Texts{} : Texts{kMsgConsoleError});
        ASSERT_EQ(link.writes.size(), 1u);
        EXPECT_EQ(link.writes[0], (std::vector<uint8_t>{0x53, 0x66, 0xB9}));
        // A single wait, even for a silent radio: unlike the GPS commands above, the query is not
        // sent again.
        EXPECT_EQ(link.sleeps, std::vector<int>{40});
    }
}

TEST_F(ConsoleEngineTest, StartQueryPassesOverWhatWasQueuedBefore) {
    // An earlier exchange's bytes, with a refusal and an acceptance among them.
    link.queue = {0x55, 0xAA, 0x09, 0xA2, 0x65};
    link.replies = {{0xAA, 0x05, 0xA1}};
    const ConsoleStart start = engine.RunStartQuery();
    EXPECT_TRUE(start.ok);
    EXPECT_EQ(start.channel, 5);
    EXPECT_EQ(start.modem, 0);
    EXPECT_TRUE(messages.texts.empty());
    // Neither the old bytes nor the answer stay behind for the next command to find.
    EXPECT_EQ(link.GetCount(), 0);
}

} // namespace
