// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the console's command frames over the line to the radio: the Tx-mode
// guard, the port check, the frame, the modem-control line, the wait and the
// taking of the answer, and the messages the answer calls for, which go to
// the observer. The window keeps the controls and captions; it asks the
// engine for each exchange and acts on the outcome.
#pragma once

#include "link/ConsoleFrames.h"
#include "model/MessageObserver.h"

class IRadioLink;

enum class ConsoleOutcome {
    Done,          // the handler goes on with its after-steps
    Unconfirmed,   // a command that needs 0xAA got none (and no fault byte): "Error!" shown
    NotUnderstood, // 0x55 stopped the handler (its message, if any, shown)
    Refused,       // 0x65 stopped the handler (its message shown)
    TxMode,        // guarded command in transmit mode: "This is Tx Mode", nothing sent
    GaveUp,        // until answered: the radio stayed silent, "Error!" shown
    Busy,          // another exchange is still running: nothing sent
};

// What the radio said to the start query.
struct ConsoleStart {
    bool ok = false;  // false: "Error!" was shown; the console ends
    int channel = -1; // the channel byte after 0xAA; -1 when none came
    // 0 GMSK, 1 FFSK, 2 no known modem; -1 when no 0xAA came
    int modem = -1;
};

class ConsoleEngine {
public:
    // observer: gets every message of an exchange, with the system's text.
    ConsoleEngine(IRadioLink& link, IMessageObserver& observer)
        : m_link(link), m_observer(observer) {}

    // Sends 53 66 B9 and reads the answer AA, channel, modem byte. Bytes the
    // queue holds before the frame goes out are an earlier exchange's: they
    // are taken and passed over.
    ConsoleStart RunStartQuery();

    // The checks before a row is sent: "Port Error!" when the port was never
    // opened (the frame still goes), "This is Tx Mode" for a guarded row in
    // transmit mode. False: send nothing. A window calls this first when it
    // changes captions between the checks and the frame.
    bool MaySend(const ConsoleCommandRow& row);
    // Frame, line change, wait, answer; channelNumber only for the channel frame.
    ConsoleOutcome Exchange(const ConsoleCommandRow& row, int channelNumber = 1);
    ConsoleOutcome Exchange(ConsoleCommand command, int channelNumber = 1) {
        return Exchange(ConsoleRow(command), channelNumber);
    }
    // MaySend, then Exchange.
    ConsoleOutcome Run(const ConsoleCommandRow& row, int channelNumber = 1);
    ConsoleOutcome Run(ConsoleCommand command, int channelNumber = 1) {
        return Run(ConsoleRow(command), channelNumber);
    }

    // The radio is in transmit mode: the guarded rows are refused.
    void SetTxMode(bool on) { m_txMode = on; }
    // Whether a port was opened once: "Port Error!" before a row that checks it.
    void SetPortOpened(bool opened) { m_portOpen = opened; }

private:
    void Send(const ConsoleCommandRow& row, int channelNumber);
    ConsoleOutcome ExchangeOnce(const ConsoleCommandRow& row, int channelNumber);
    ConsoleOutcome ExchangeUntilAnswered(const ConsoleCommandRow& row, int channelNumber);
    ConsoleOutcome Examine(const ConsoleCommandRow& row, const uint8_t* bytes, int count);
    void Report(const char* text);

    IRadioLink& m_link;
    IMessageObserver& m_observer;
    bool m_busy = false;
    bool m_txMode = false;
    bool m_portOpen = true;
};
