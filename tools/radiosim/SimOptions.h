// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options of the radio simulator: the radio's identity, its
// EEPROM file, and the faults it shows on demand.
#pragma once

#include "model/CoreResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A fault aimed at one block of a write / frame of a read (or at every one),
// shown a number of times per transfer (or every time).
struct SimFault {
    static constexpr int kNone = -1;
    static constexpr int kEvery = -2;
    static constexpr int kAlways = -1;
    int index = kNone; // block or frame number, kEvery, or kNone (fault off)
    int count = kAlways;

    bool Aims(int block) const { return index == kEvery || (index != kNone && index == block); }
};

struct SimOptions {
    std::string eepromPath; // loaded at start, saved after every completed write
    std::string linkPath;   // a symlink to the pty's device
    std::string tracePath;
    bool exitOnStdinEof = false;

    uint8_t version = 0x11;
    uint8_t modem = 0xA1; // A1 GMSK, A2 FFSK, other: no known modem
    int channel = 1;      // the channel the console's start query reports

    // Console answers: the start query's whole answer when given (empty:
    // silence), the answer of every other command, or of the commands with
    // a given first byte, and how many frames of a first byte go unanswered.
    std::optional<std::vector<uint8_t>> consoleStartAnswer;
    std::vector<uint8_t> consoleAnswer = {0xAA};
    std::map<uint8_t, std::vector<uint8_t>> consoleAnswerByCode;
    std::map<uint8_t, int> consoleSilentFrames;

    bool refuseHandshakes = false; // 55 to both handshakes
    bool silent = false;           // answers nothing at all
    SimFault nakBlock;             // written block answered 58
    SimFault badAckBlock;          // written block answered badAckByte
    uint8_t badAckByte = 0x42;
    SimFault badChecksumFrame; // read frame sent with a wrong checksum
    SimFault badHeaderFrame;   // read frame sent under another block's address
    bool garbageBeforeHandshakeReply = false;
    SimFault garbageBeforeBlockReply;
    SimFault garbageBeforeFrame;
    int stopAfter = SimFault::kNone;    // silent for the rest of a transfer after block/frame k
    int hangUpAfter = SimFault::kNone;  // closes the pty after block/frame k
    int storeWrongAt = SimFault::kNone; // this image address is stored inverted, yet acknowledged
    int faultyTransfers = SimFault::kNone; // faults only in the first N transfers (kNone: all)
    int lateMs = 0;                        // every answer this much later
    int babbleMs = 0;                      // random bytes every babbleMs, apart from the answers
    int babbleBytes = 4;                   // how many each time
};

// What the command line asks for: a radio with its options, or a text.
struct SimCommand {
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    SimOptions options;
};

// Parses argv; a failure's reason tells what is wrong.
CoreValue<SimCommand> ParseSimOptions(int argc, char** argv);

const char* SimUsage();
