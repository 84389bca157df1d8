// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ConsoleEngine.h"

#include "link/RadioLink.h"

#include <vector>

namespace {

// Takes as many bytes as the queue holds now; later arrivals stay queued.
std::vector<uint8_t> TakeAll(IRadioLink& link, bool keepZeros) {
    std::vector<uint8_t> bytes;
    const int count = link.GetCount();
    for (int i = 0; i < count; ++i) {
        uint8_t byte = 0;
        if (!link.Get(byte)) {
            break;
        }
        if (byte != 0 || keepZeros) {
            bytes.push_back(byte);
        }
    }
    return bytes;
}

// The reaction a row has to one answer byte: nullptr when the byte is no fault.
const char* ReactionTo(const ConsoleCommandRow& row, uint8_t byte) {
    if (byte == kConsoleNotUnderstood) {
        return row.onNotUnderstood;
    }
    if (byte == kConsoleRefused) {
        return row.onRefused;
    }
    return nullptr;
}

// The byte at a position of the start answer; 0 stands for a position that
// no byte filled (a 0x00 byte or one past the end).
uint8_t StartByteAt(const std::vector<uint8_t>& bytes, size_t position) {
    return position < bytes.size() ? bytes[position] : 0;
}

int ModemOf(uint8_t modemByte) {
    if (modemByte == kConsoleModemGmsk) {
        return 0;
    }
    if (modemByte == kConsoleModemFfsk) {
        return 1;
    }
    return 2;
}

// Clears the busy mark when an exchange ends, whichever way.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

} // namespace

ConsoleStart ConsoleEngine::RunStartQuery() {
    ConsoleStart start;
    if (m_busy) {
        return start;
    }
    BusyScope busy(m_busy);
    const ConsoleCommandRow& row = ConsoleRow(ConsoleCommand::StartQuery);
    DiscardQueued(m_link);
    Send(row, 1);
    m_link.Sleep(kConsoleWaitMs);
    const std::vector<uint8_t> bytes = TakeAll(m_link, true);

    bool answered = false;
    bool refused = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        answered = answered || bytes[i] != 0;
        if (bytes[i] == kConsoleNotUnderstood) {
            refused = true;
        } else if (bytes[i] == kConsoleDone) {
            const uint8_t channel = StartByteAt(bytes, i + 1);
            if (channel != 0) {
                start.channel = channel;
            }
            start.modem = ModemOf(StartByteAt(bytes, i + 2));
        }
    }
    start.ok = answered && !refused;
    if (!start.ok) {
        Report(row.onNotUnderstood);
    }
    return start;
}

bool ConsoleEngine::MaySend(const ConsoleCommandRow& row) {
    if (row.checksPortOpen && !m_portOpen) {
        Report(kMsgPortError);
    }
    if (row.txGuarded && m_txMode) {
        Report(kMsgTxMode);
        return false;
    }
    return true;
}

ConsoleOutcome ConsoleEngine::Run(const ConsoleCommandRow& row, int channelNumber) {
    return MaySend(row) ? Exchange(row, channelNumber) : ConsoleOutcome::TxMode;
}

ConsoleOutcome ConsoleEngine::Exchange(const ConsoleCommandRow& row, int channelNumber) {
    if (m_busy) {
        return ConsoleOutcome::Busy;
    }
    BusyScope busy(m_busy);
    if (row.take == ConsoleTake::UntilAnswered) {
        return ExchangeUntilAnswered(row, channelNumber);
    }
    return ExchangeOnce(row, channelNumber);
}

void ConsoleEngine::Send(const ConsoleCommandRow& row, int channelNumber) {
    const ConsoleFrame frame = MakeConsoleFrame(row, channelNumber);
    m_link.Write(frame.bytes.data(), static_cast<int>(frame.bytes.size()));
    if (row.line == ConsoleLine::RaiseDtr) {
        m_link.SetDtr(true);
    } else if (row.line == ConsoleLine::DropDtr) {
        m_link.SetDtr(false);
    }
}

ConsoleOutcome ConsoleEngine::ExchangeOnce(const ConsoleCommandRow& row, int channelNumber) {
    Send(row, channelNumber);
    m_link.Sleep(kConsoleWaitMs);
    if (row.take == ConsoleTake::OneByte) {
        uint8_t byte = 0;
        // An empty queue is no answer: nothing to examine.
        const int count = m_link.Get(byte) ? 1 : 0;
        return Examine(row, &byte, count);
    }
    const std::vector<uint8_t> bytes = TakeAll(m_link, false);
    return Examine(row, bytes.data(), static_cast<int>(bytes.size()));
}

ConsoleOutcome ConsoleEngine::ExchangeUntilAnswered(const ConsoleCommandRow& row,
                                                    int channelNumber) {
    // A silent radio gets the frame again every 140 ms, but not for ever.
    int elapsedMs = 0;
    for (;;) {
        Send(row, channelNumber);
        m_link.Sleep(kConsoleWaitMs);
        elapsedMs += kConsoleWaitMs;
        const std::vector<uint8_t> bytes = TakeAll(m_link, false);
        if (!bytes.empty()) {
            return Examine(row, bytes.data(), static_cast<int>(bytes.size()));
        }
        if (elapsedMs + kConsoleRepeatPauseMs >= kConsoleUntilAnsweredLimitMs) {
            Report(kMsgConsoleError);
            return ConsoleOutcome::GaveUp;
        }
        m_link.Sleep(kConsoleRepeatPauseMs);
        elapsedMs += kConsoleRepeatPauseMs;
    }
}

ConsoleOutcome ConsoleEngine::Examine(const ConsoleCommandRow& row, const uint8_t* bytes,
                                      int count) {
    if (!row.examined) {
        return ConsoleOutcome::Done;
    }
    // The first byte that means something decides.
    for (int i = 0; i < count; ++i) {
        if (row.needsDone && bytes[i] == kConsoleDone) {
            return ConsoleOutcome::Done;
        }
        const char* reaction = ReactionTo(row, bytes[i]);
        if (reaction == nullptr) {
            continue;
        }
        if (*reaction != '\0') {
            Report(reaction);
        }
        return bytes[i] == kConsoleNotUnderstood ? ConsoleOutcome::NotUnderstood
                                                 : ConsoleOutcome::Refused;
    }
    if (!row.needsDone) {
        return ConsoleOutcome::Done;
    }
    // No confirmation is no answer, as for a radio that stays silent: the
    // press must not end in silence.
    Report(kMsgConsoleError);
    return ConsoleOutcome::Unconfirmed;
}

void ConsoleEngine::Report(const char* text) {
    m_observer.Message(text, std::string());
}
