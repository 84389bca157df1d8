// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ConsoleFrames.h"
#include "link/ConsoleIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the console's three-byte frames (command, argument, sum) against a list written out by
// hand. The list is used in both directions: one test goes from control and state to a row and its
// frame, then back from the frame's first two bytes to the same row; another walks the program's
// own table and demands one case for each row. A row added to that table therefore needs a case
// here. The remaining tests cover lookups that must find nothing and the sum check by itself.
struct FrameCase {
    int control;
    // Picks among the frames of one control. The direction is not uniform: GpsPower sends argument
    // 0x01 for state 1, while FwUpgrade sends 0x01 for state 0.
    int state;
    int channel;
    std::vector<uint8_t> frame;
};

// The frames as the radio expects them, written out byte by byte.
const FrameCase kFrameCases[] = {
    {SquelchDlgId::ChannelSet, kAnyState, 1, {0x64, 0x00, 0x64}},
    {SquelchDlgId::ChannelSet, kAnyState, 16, {0x64, 0x0F, 0x73}},
    {SquelchDlgId::SetOpen, kAnyState, 1, {0x50, 0x01, 0x51}},
    {SquelchDlgId::SetClose, kAnyState, 1, {0x51, 0x02, 0x53}},
    {SquelchDlgId::Save, kAnyState, 1, {0x56, 0x04, 0x5A}},
    {SquelchDlgId::Default, kAnyState, 1, {0x52, 0x03, 0x55}},
    {SquelchDlgId::TxMode, 1, 1, {0x61, 0x74, 0xD5}},
    {SquelchDlgId::TxMode, 0, 1, {0x61, 0x72, 0xD3}},
    {SquelchDlgId::ScanSet, 0, 1, {0x62, 0x46, 0xA8}},
    {SquelchDlgId::ScanSet, 1, 1, {0x62, 0x73, 0xD5}},
    {SquelchDlgId::ScanSet, 2, 1, {0x62, 0x4F, 0xB1}},
    {SquelchDlgId::GpsPower, 1, 1, {0x6A, 0x01, 0x6B}},
    {SquelchDlgId::GpsPower, 0, 1, {0x6A, 0x00, 0x6A}},
    {SquelchDlgId::GpsDataDisable, kAnyState, 1, {0x63, 0x00, 0x63}},
    {SquelchDlgId::GpsDataExternalOff, kAnyState, 1, {0x63, 0x01, 0x64}},
    {SquelchDlgId::GpsDataRfOff, kAnyState, 1, {0x63, 0x02, 0x65}},
    {SquelchDlgId::TestData, 1, 1, {0x75, 0x78, 0xED}},
    {SquelchDlgId::TestData, 0, 1, {0x75, 0x79, 0xEE}},
    {SquelchDlgId::FwUpgrade, 0, 1, {0x85, 0x01, 0x86}},
    {SquelchDlgId::FwUpgrade, 1, 1, {0x85, 0x00, 0x85}},
    {SquelchDlgId::TxDisable, 1, 1, {0x7A, 0x01, 0x7B}},
    {SquelchDlgId::TxDisable, 0, 1, {0x7A, 0x00, 0x7A}},
    {SquelchDlgId::Mark, 1, 1, {0x7C, 0x01, 0x7D}},
    {SquelchDlgId::Mark, 0, 1, {0x7C, 0x00, 0x7C}},
    {SquelchDlgId::Space, 1, 1, {0x7E, 0x01, 0x7F}},
    {SquelchDlgId::Space, 0, 1, {0x7E, 0x00, 0x7E}},
    {0, kAnyState, 1, {0x53, 0x66, 0xB9}},
};

// Turns the frame into the vector type of the expected bytes, so the two can be compared directly.
std::vector<uint8_t> Bytes(const ConsoleFrame& frame) {
    return std::vector<uint8_t>(frame.bytes.begin(), frame.bytes.end());
}

TEST(ConsoleFrames, EveryControlAndStateSendsItsFrame) {
    for (const FrameCase& c : kFrameCases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << " state " << c.state);
        const ConsoleCommandRow* row = FindConsoleRow(c.control, c.state);
        // The row is dereferenced next, so a failed lookup must end the test here.
        ASSERT_NE(row, nullptr);
        const ConsoleFrame frame = MakeConsoleFrame(*row, c.channel);
        EXPECT_EQ(Bytes(frame), c.frame);
        EXPECT_TRUE(IsConsoleFrameSumValid(frame.bytes.data()));
        // Compares addresses, so it must be the very same row. The frame for channel 16 (0x64,
        // 0x0F) leads back to the one channel row, just as the frame for channel 1 does.
        EXPECT_EQ(FindConsoleRowByFrame(c.frame[0], c.frame[1]), row);
    }
}

TEST(ConsoleFrames, EveryRowOfTheTableIsCoveredOnce) {
    for (const ConsoleCommandRow& row : ConsoleCommandTable()) {
        int found = 0;
        for (const FrameCase& c : kFrameCases) {
            // The channel row has two cases, 1 and 16; counting only channel 1 keeps its total at
            // one.
            found += FindConsoleRow(c.control, c.state) == &row && c.channel == 1;
        }
        EXPECT_EQ(found, 1) << "control " << row.controlId;
        EXPECT_EQ(&ConsoleRow(row.command), &row);
    }
}

// kAnyState is not a wildcard in a lookup: ScanSet has rows for states 0, 1 and 2, yet asking for
// it with kAnyState finds none.
TEST(ConsoleFrames, ControlsWithoutFrameFindNoRow) {
    // Custom Define, the scan choices, GMSK/FFSK, and scan SET with no scan chosen.
    const std::pair<int, int> silent[] = {{SquelchDlgId::Custom, 1},
                                          {SquelchDlgId::Custom, 0},
                                          {SquelchDlgId::ScanStop, kAnyState},
                                          {SquelchDlgId::ScanStart, kAnyState},
                                          {SquelchDlgId::ScanDelete, kAnyState},
                                          {SquelchDlgId::Gmsk, kAnyState},
                                          {SquelchDlgId::Ffsk, kAnyState},
                                          {SquelchDlgId::ScanSet, kAnyState}};
    for (const auto& [control, state] : silent) {
        EXPECT_EQ(FindConsoleRow(control, state), nullptr) << control;
    }
}

TEST(ConsoleFrames, ChannelFramesCoverSixteenChannelsOnly) {
    for (int argument = 0; argument < 16; ++argument) {
        const ConsoleCommandRow* row = FindConsoleRowByFrame(0x64, static_cast<uint8_t>(argument));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->command, ConsoleCommand::Channel);
    }
    // The argument is the channel less one, so 16 would be a seventeenth channel.
    EXPECT_EQ(FindConsoleRowByFrame(0x64, 16), nullptr);
    EXPECT_EQ(FindConsoleRowByFrame(0x6A, 0x02), nullptr);
    EXPECT_EQ(FindConsoleRowByFrame(0x71, 0x52), nullptr); // the read handshake is not ours
}

// Only the low byte of the sum counts: 0xFF + 0x02 = 0x101 gives 0x01, and 0x80 + 0x80 = 0x100
// gives 0x00. Three zero bytes pass too, so a valid sum does not show that the command is known.
TEST(ConsoleFrames, SumByteWrapsModulo256) {
    const struct {
        std::vector<uint8_t> frame;
        bool valid;
    } cases[] = {
        {{0x64, 0x0F, 0x73}, true},  {{0x64, 0x0F, 0x74}, false}, {{0xFF, 0x02, 0x01}, true},
        {{0x85, 0x01, 0x86}, true},  {{0x00, 0x00, 0x00}, true},  {{0x80, 0x80, 0x00}, true},
        {{0x80, 0x80, 0xFF}, false},
    };
    for (const auto& c : cases) {
        // The casts in the message print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(IsConsoleFrameSumValid(c.frame.data()), c.valid)
            << int(c.frame[0]) << " " << int(c.frame[1]) << " " << int(c.frame[2]);
    }
}

} // namespace
