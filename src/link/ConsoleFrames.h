// SPDX-License-Identifier: GPL-3.0-or-later
// The live command frames of the squelch and calibration console, as one
// table: which control sends which frame, how the answer is taken and what
// each answer byte means. The console engine runs the rows; the radio
// simulator looks frames up here to answer them.
//
// A frame is three bytes C, P, S with S = (C + P) mod 256.
#pragma once

#include "link/RadioLink.h" // kMsgPortError, shown by the console too

#include <array>
#include <cstdint>

// Answer bytes of the radio.
constexpr uint8_t kConsoleNotUnderstood = 0x55; // the frame made no sense to the radio
constexpr uint8_t kConsoleRefused = 0x65;       // not allowed in the radio's present state
constexpr uint8_t kConsoleDone = 0xAA;          // start query and firmware upgrade

// Modem byte that follows the channel byte in the answer to the start query.
constexpr uint8_t kConsoleModemGmsk = 0xA1;
constexpr uint8_t kConsoleModemFfsk = 0xA2;

// Every wait between sending and taking.
constexpr int kConsoleWaitMs = 40;
// "Until answered": the extra pause before the same frame is sent again,
// and how long a silent radio is tried before giving up.
constexpr int kConsoleRepeatPauseMs = 100;
constexpr int kConsoleUntilAnsweredLimitMs = 3000;

enum class ConsoleCommand {
    StartQuery,
    Channel, // argument = channel - 1
    SetOpen,
    SetClose,
    Save,
    Default,
    TxMode,
    RxMode,
    ScanStop,
    ScanStart,
    ScanDelete,
    GpsPowerOn,
    GpsPowerOff,
    GpsDataDisable,
    GpsDataExternalOff,
    GpsDataRfOff,
    TestDataOn,
    TestDataOff,
    FwUpgradeOn,
    FwUpgradeOff,
    GmskTxOn,
    GmskTxOff,
    MarkOn,
    MarkOff,
    SpaceOn,
    SpaceOff,
};

// How the answer is taken after the wait.
enum class ConsoleTake {
    OneByte,       // one byte; later bytes stay queued
    AllBytes,      // everything queued, 0x00 bytes dropped
    UntilAnswered, // all bytes; the frame is sent again while nothing came
};

// The modem-control line switched right after the frame is written.
enum class ConsoleLine { Unchanged, RaiseDtr, DropDtr };

// The state of the control that selects a row: ticked 1 / unticked 0, the
// scan choice 0..2, the firmware-upgrade member 0 / 1; kAnyState when the
// control has a single row.
constexpr int kAnyState = -1;

struct ConsoleCommandRow {
    ConsoleCommand command;
    // The console's control (SquelchDlgId, link/ConsoleIds.h); 0 for the start
    // query, sent when the console opens.
    int controlId;
    int condition; // kAnyState or the state above
    uint8_t code;  // C
    uint8_t argument;
    ConsoleLine line;
    ConsoleTake take;
    bool examined; // false: the answer is taken and not looked at
    // Reaction to 0x55 and 0x65: nullptr = the byte is not a fault for this
    // command, "" = the handler stops silently, else the message and stop.
    const char* onNotUnderstood;
    const char* onRefused;
    bool needsDone;      // only 0xAA counts as success
    bool txGuarded;      // refused with "This is Tx Mode" while in transmit mode
    bool checksPortOpen; // "Port Error!" first when the port was never opened
};

constexpr const char kMsgInvalidTransfer[] = "Invalid serial command transfer!";
constexpr const char kMsgNotAllowed[] = "This command is not allowed!";
constexpr const char kMsgWrongData[] = "Wrong data transfer!";
constexpr const char kMsgTxMode[] = "This is Tx Mode";
constexpr const char kMsgConsoleError[] = "Error!";
constexpr const char kMsgFfskModem[] = "This is FFSK Modem!";
constexpr const char kMsgGmskModem[] = "This is GMSK Modem!";

const std::array<ConsoleCommandRow, 26>& ConsoleCommandTable();

// The row of a command (every command has exactly one).
const ConsoleCommandRow& ConsoleRow(ConsoleCommand command);

// The row a control sends in the given state; nullptr when the control sends nothing.
const ConsoleCommandRow* FindConsoleRow(int controlId, int state);

// The row whose frame starts with C, P (channel frames for P 0..15); nullptr
// for a frame the console never sends.
const ConsoleCommandRow* FindConsoleRowByFrame(uint8_t code, uint8_t argument);

// Sum byte rule.
inline uint8_t ConsoleSum(uint8_t code, uint8_t argument) {
    return static_cast<uint8_t>(code + argument);
}

struct ConsoleFrame {
    std::array<uint8_t, 3> bytes;
};

// The frame of a row; channelNumber (1..16) only matters for Channel.
ConsoleFrame MakeConsoleFrame(const ConsoleCommandRow& row, int channelNumber = 1);

// True when the third byte is the sum of the first two.
bool IsConsoleFrameSumValid(const uint8_t* frame);
