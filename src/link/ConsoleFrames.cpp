// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ConsoleFrames.h"

#include "link/ConsoleIds.h"

namespace {

using C = ConsoleCommand;
using T = ConsoleTake;
using L = ConsoleLine;
namespace Id = SquelchDlgId;

// The row with this id carries kAnyState, so FindConsoleRow returns it for control 0 whatever the
// state.
constexpr int kStartQuery = 0; // no control: sent when the console opens

// ReactionTo hands this null to Examine, which then passes over the byte and goes on to the next
// one.
constexpr const char* kNone = nullptr; // the byte is not a fault for this command
// Not null, so Examine still stops at the byte and returns its outcome. The Save row uses it for
// 0x55.
constexpr const char kSilent[] = "";   // the handler stops without a message

// clang-format off
const std::array<ConsoleCommandRow, 26> kTable = {{
//   command               control                 state      C     P     line         take              examined  0x55                  0x65           needs AA  Tx guard  port check
    {C::StartQuery,         kStartQuery,            kAnyState, 0x53, 0x66, L::Unchanged, T::AllBytes,      true,  kMsgConsoleError,    kNone,         true,  false, false},
    {C::Channel,            Id::ChannelSet,         kAnyState, 0x64, 0x00, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::SetOpen,            Id::SetOpen,            kAnyState, 0x50, 0x01, L::Unchanged, T::OneByte,       false, kNone,               kNone,         false, false, true},
    {C::SetClose,           Id::SetClose,           kAnyState, 0x51, 0x02, L::Unchanged, T::OneByte,       false, kNone,               kNone,         false, false, true},
    {C::Save,               Id::Save,               kAnyState, 0x56, 0x04, L::Unchanged, T::OneByte,       true,  kSilent,             kNone,         false, false, true},
    {C::Default,            Id::Default,            kAnyState, 0x52, 0x03, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, false, false},
    {C::TxMode,             Id::TxMode,             1,         0x61, 0x74, L::RaiseDtr,  T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, false, false},
    {C::RxMode,             Id::TxMode,             0,         0x61, 0x72, L::DropDtr,   T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, false, false},
    {C::ScanStop,           Id::ScanSet,            0,         0x62, 0x46, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::ScanStart,          Id::ScanSet,            1,         0x62, 0x73, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::ScanDelete,         Id::ScanSet,            2,         0x62, 0x4F, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kNone,         false, true,  false},
    {C::GpsPowerOn,         Id::GpsPower,           1,         0x6A, 0x01, L::Unchanged, T::AllBytes,      true,  kNone,               kMsgNotAllowed, false, true,  false},
    {C::GpsPowerOff,        Id::GpsPower,           0,         0x6A, 0x00, L::Unchanged, T::UntilAnswered, true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::GpsDataDisable,     Id::GpsDataDisable,     kAnyState, 0x63, 0x00, L::Unchanged, T::UntilAnswered, false, kNone,               kNone,         false, true,  false},
    {C::GpsDataExternalOff, Id::GpsDataExternalOff, kAnyState, 0x63, 0x01, L::Unchanged, T::UntilAnswered, false, kNone,               kNone,         false, true,  false},
    {C::GpsDataRfOff,       Id::GpsDataRfOff,       kAnyState, 0x63, 0x02, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::TestDataOn,         Id::TestData,           1,         0x75, 0x78, L::Unchanged, T::OneByte,       true,  kMsgInvalidTransfer, kNone,         false, true,  true},
    {C::TestDataOff,        Id::TestData,           0,         0x75, 0x79, L::Unchanged, T::OneByte,       true,  kMsgInvalidTransfer, kNone,         false, true,  true},
    {C::FwUpgradeOn,        Id::FwUpgrade,          0,         0x85, 0x01, L::RaiseDtr,  T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, true,  true,  false},
    {C::FwUpgradeOff,       Id::FwUpgrade,          1,         0x85, 0x00, L::DropDtr,   T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, true,  true,  false},
    {C::GmskTxOn,           Id::TxDisable,          1,         0x7A, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::GmskTxOff,          Id::TxDisable,          0,         0x7A, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::MarkOn,             Id::Mark,               1,         0x7C, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::MarkOff,            Id::Mark,               0,         0x7C, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::SpaceOn,            Id::Space,              1,         0x7E, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::SpaceOff,           Id::Space,              0,         0x7E, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
}};
// clang-format on

constexpr int kChannels = 16;

} // namespace

// Hands out the table itself, not a copy, so references and pointers to its rows stay good until
// the program ends.
const std::array<ConsoleCommandRow, 26>& ConsoleCommandTable() {
    return kTable;
}

// Searches by command, which is unique in the table. The result refers to the table's own row, so
// the engine can keep using it throughout an exchange.
const ConsoleCommandRow& ConsoleRow(ConsoleCommand command) {
    for (const ConsoleCommandRow& row : kTable) {
        if (row.command == command) {
            return row;
        }
    }
    // An enumerator added without a row would end up here and get the first row, the start query,
    // so a new command needs its row in kTable.
    return kTable.front(); // unreachable: every command has a row
}

// Turns a control and its state into the row to send; null when no row fits. The first match wins,
// so a kAnyState row placed before state-bound rows of the same control would hide them.
const ConsoleCommandRow* FindConsoleRow(int controlId, int state) {
    for (const ConsoleCommandRow& row : kTable) {
        // Several rows can share a control and differ by state: ScanSet gives 62 46 for state 0,
        // 62 73 for 1 and 62 4F for 2, and nothing for 3. What a state means depends on the
        // control: 1 selects TestDataOn, but for FwUpgrade it selects FwUpgradeOff.
        if (row.controlId == controlId && (row.condition == kAnyState || row.condition == state)) {
            return &row;
        }
    }
    return nullptr;
}

// The reverse of MakeConsoleFrame: finds the row from the first two bytes of a frame, or null when
// the table has no such command. The sum is not looked at here; IsConsoleFrameSumValid checks it
// separately.
const ConsoleCommandRow* FindConsoleRowByFrame(uint8_t code, uint8_t argument) {
    for (const ConsoleCommandRow& row : kTable) {
        // The Channel row holds only 0x00 as its argument, while a sent frame carries the channel
        // there. Arguments 0 to 15 therefore all belong to this row: 64 0F finds it, 64 10 finds
        // nothing.
        const bool channelFrame = row.command == ConsoleCommand::Channel && argument < kChannels;
        // The code has to match in either case, since channelFrame looks at the row and the
        // argument alone. Code and argument together are unique in the table, so the row order
        // does not matter here.
        if (row.code == code && (row.argument == argument || channelFrame)) {
            return &row;
        }
    }
    return nullptr;
}

// Builds the three bytes to send: code, argument and sum. channelNumber counts for the Channel row
// only; for the other rows the table's argument goes out unchanged.
ConsoleFrame MakeConsoleFrame(const ConsoleCommandRow& row, int channelNumber) {
    uint8_t argument = row.argument;
    if (row.command == ConsoleCommand::Channel) {
        // Channels count from 1 for the caller and from 0 in the frame: 1 becomes 0x00 and 16
        // becomes 0x0F. The range is not checked here, and the cast keeps just the low eight bits,
        // so 0 would become 0xFF, which FindConsoleRowByFrame does not take for a channel.
        argument = static_cast<uint8_t>(channelNumber - 1);
    }
    // The sum is formed after the channel has replaced the table's argument, so that it covers the
    // byte really sent. The start query's 53 66 gets B9.
    return ConsoleFrame{{row.code, argument, ConsoleSum(row.code, argument)}};
}

// Reads exactly three bytes and is given no length, so the caller must have a whole frame in hand.
bool IsConsoleFrameSumValid(const uint8_t* frame) {
    // Uses the same ConsoleSum as MakeConsoleFrame, so both sides change together: 53 66 B9
    // passes, 53 66 B8 does not.
    return frame[2] == ConsoleSum(frame[0], frame[1]);
}
