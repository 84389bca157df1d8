// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ConsoleFrames.h"

namespace {

using C = ConsoleCommand;
using T = ConsoleTake;
using L = ConsoleLine;

constexpr const char* kNone = nullptr; // the byte is not a fault for this command
constexpr const char kSilent[] = "";   // the handler stops without a message

// clang-format off
const std::array<ConsoleCommandRow, 26> kTable = {{
//   command               control  state      C     P     line         take              examined  0x55                  0x65           needs AA  Tx guard  port check
    {C::StartQuery,         0,      kAnyState, 0x53, 0x66, L::Unchanged, T::AllBytes,      true,  kMsgConsoleError,    kNone,         true,  false, false},
    {C::Channel,            1077,   kAnyState, 0x64, 0x00, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::SetOpen,            1072,   kAnyState, 0x50, 0x01, L::Unchanged, T::OneByte,       false, kNone,               kNone,         false, false, true},
    {C::SetClose,           1073,   kAnyState, 0x51, 0x02, L::Unchanged, T::OneByte,       false, kNone,               kNone,         false, false, true},
    {C::Save,               1074,   kAnyState, 0x56, 0x04, L::Unchanged, T::OneByte,       true,  kSilent,             kNone,         false, false, true},
    {C::Default,            1058,   kAnyState, 0x52, 0x03, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, false, false},
    {C::TxMode,             1076,   1,         0x61, 0x74, L::RaiseDtr,  T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, false, false},
    {C::RxMode,             1076,   0,         0x61, 0x72, L::DropDtr,   T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, false, false},
    {C::ScanStop,           1093,   0,         0x62, 0x46, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::ScanStart,          1093,   1,         0x62, 0x73, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::ScanDelete,         1093,   2,         0x62, 0x4F, L::Unchanged, T::AllBytes,      true,  kMsgInvalidTransfer, kNone,         false, true,  false},
    {C::GpsPowerOn,         1081,   1,         0x6A, 0x01, L::Unchanged, T::AllBytes,      true,  kNone,               kMsgNotAllowed, false, true,  false},
    {C::GpsPowerOff,        1081,   0,         0x6A, 0x00, L::Unchanged, T::UntilAnswered, true,  kMsgInvalidTransfer, kMsgNotAllowed, false, true,  false},
    {C::GpsDataDisable,     1082,   kAnyState, 0x63, 0x00, L::Unchanged, T::UntilAnswered, false, kNone,               kNone,         false, true,  false},
    {C::GpsDataExternalOff, 1084,   kAnyState, 0x63, 0x01, L::Unchanged, T::UntilAnswered, false, kNone,               kNone,         false, true,  false},
    {C::GpsDataRfOff,       1083,   kAnyState, 0x63, 0x02, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::TestDataOn,         1085,   1,         0x75, 0x78, L::Unchanged, T::OneByte,       true,  kMsgInvalidTransfer, kNone,         false, true,  true},
    {C::TestDataOff,        1085,   0,         0x75, 0x79, L::Unchanged, T::OneByte,       true,  kMsgInvalidTransfer, kNone,         false, true,  true},
    {C::FwUpgradeOn,        1090,   0,         0x85, 0x01, L::RaiseDtr,  T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, true,  true,  false},
    {C::FwUpgradeOff,       1090,   1,         0x85, 0x00, L::DropDtr,   T::AllBytes,      true,  kMsgInvalidTransfer, kMsgNotAllowed, true,  true,  false},
    {C::GmskTxOn,           1089,   1,         0x7A, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::GmskTxOff,          1089,   0,         0x7A, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::MarkOn,             1088,   1,         0x7C, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::MarkOff,            1088,   0,         0x7C, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::SpaceOn,            1087,   1,         0x7E, 0x01, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
    {C::SpaceOff,           1087,   0,         0x7E, 0x00, L::Unchanged, T::OneByte,       true,  kMsgWrongData,       kNone,         false, true,  false},
}};
// clang-format on

constexpr int kChannels = 16;

} // namespace

const std::array<ConsoleCommandRow, 26>& ConsoleCommandTable() {
    return kTable;
}

const ConsoleCommandRow& ConsoleRow(ConsoleCommand command) {
    for (const ConsoleCommandRow& row : kTable) {
        if (row.command == command) {
            return row;
        }
    }
    return kTable.front(); // unreachable: every command has a row
}

const ConsoleCommandRow* FindConsoleRow(int controlId, int state) {
    for (const ConsoleCommandRow& row : kTable) {
        if (row.nControlId == controlId &&
            (row.nCondition == kAnyState || row.nCondition == state)) {
            return &row;
        }
    }
    return nullptr;
}

const ConsoleCommandRow* FindConsoleRowByFrame(uint8_t code, uint8_t argument) {
    for (const ConsoleCommandRow& row : kTable) {
        const bool channelFrame = row.command == ConsoleCommand::Channel && argument < kChannels;
        if (row.code == code && (row.argument == argument || channelFrame)) {
            return &row;
        }
    }
    return nullptr;
}

ConsoleFrame MakeConsoleFrame(const ConsoleCommandRow& row, int channelNumber) {
    uint8_t argument = row.argument;
    if (row.command == ConsoleCommand::Channel) {
        argument = static_cast<uint8_t>(channelNumber - 1);
    }
    return ConsoleFrame{{row.code, argument, ConsoleSum(row.code, argument)}};
}

bool IsConsoleFrameSumValid(const uint8_t* frame) {
    return frame[2] == ConsoleSum(frame[0], frame[1]);
}
