// SPDX-License-Identifier: GPL-3.0-or-later
// The console engine against a radio that answers anything: the start query
// and a short run of console commands, each ending with a defined outcome,
// a message of the console's own or none, and within the time a command may
// wait for its answer.
//
// Input: a step count, then per step a command byte (row and channel) and
// a state byte (bit 0: transmit mode, bit 1: port never opened), then the
// radio's replies as FuzzRadioLink reads them.
#include "FuzzSupport.h"
#include "link/ConsoleEngine.h"

#include <set>
#include <string>

namespace {
constexpr size_t kMostSteps = 8;

std::set<std::string> ConsoleMessages() {
    std::set<std::string> texts = {kMsgInvalidTransfer, kMsgNotAllowed, kMsgWrongData,
                                   kMsgTxMode,          kMsgPortError,  kMsgConsoleError,
                                   kMsgFfskModem,       kMsgGmskModem};
    for (const ConsoleCommandRow& row : ConsoleCommandTable()) {
        for (const char* text : {row.onNotUnderstood, row.onRefused}) {
            if (text != nullptr && *text != '\0')
                texts.insert(text);
        }
    }
    return texts;
}

void CheckMessages(const FuzzMessages& messages) {
    static const std::set<std::string> known = ConsoleMessages();
    for (const std::string& text : messages.texts) {
        if (known.count(text) == 0)
            FuzzFail("a message the console does not have:", text);
    }
}

// The longest a single exchange may wait: the until-answered limit and one wait.
constexpr long kLongestExchangeMs = kConsoleUntilAnsweredLimitMs + kConsoleWaitMs;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return -1;
    const size_t steps = data[0] % kMostSteps + 1;
    const size_t scriptSize = 1 + 2 * steps;
    if (size < scriptSize)
        return -1;
    FuzzMessages messages;
    FuzzRadioLink radio(data + scriptSize, size - scriptSize);
    ConsoleEngine console(radio, SinkObserver());

    const ConsoleStart start = console.RunStartQuery();
    if (start.modem < -1 || start.modem > 2 || start.channel < -1 || start.channel > 255)
        FuzzFail("start answer out of range");
    CheckMessages(messages);

    const auto& table = ConsoleCommandTable();
    for (size_t step = 0; step < steps; ++step) {
        const uint8_t command = data[1 + 2 * step];
        const uint8_t state = data[2 + 2 * step];
        console.SetTxMode((state & 1) != 0);
        console.SetPortOpened((state & 2) == 0);
        const long sleptBefore = radio.m_sleptMs;
        const ConsoleOutcome outcome =
            console.Run(table[command % table.size()], command / table.size() % 16 + 1);
        switch (outcome) {
        case ConsoleOutcome::Done:
        case ConsoleOutcome::Unconfirmed:
        case ConsoleOutcome::NotUnderstood:
        case ConsoleOutcome::Refused:
        case ConsoleOutcome::TxMode:
        case ConsoleOutcome::GaveUp:
            break;
        case ConsoleOutcome::Busy:
            FuzzFail("busy with nothing running");
        default:
            FuzzFail("undefined outcome");
        }
        if (radio.m_sleptMs - sleptBefore > kLongestExchangeMs)
            FuzzFail("an exchange waited too long");
        CheckMessages(messages);
    }
    return 0;
}
