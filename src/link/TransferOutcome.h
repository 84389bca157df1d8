// SPDX-License-Identifier: GPL-3.0-or-later
// How a WRITE or READ ended, given back to its caller: done (written or
// read), failed, or stopped before it ended (a stop request, or a read the
// user did not let replace unsaved changes). It carries the system's text the
// press ended with ("Write Complete!", "Read Fail!", "Verify Fail! 1 bytes
// differ"), which the observer has already been given.
#pragma once

#include <string>
#include <utility>

class TransferOutcome {
public:
    enum class Ending { Done, Failed, Stopped };

    static TransferOutcome Done(std::string message) { return {Ending::Done, std::move(message)}; }
    static TransferOutcome Failed(std::string message) {
        return {Ending::Failed, std::move(message)};
    }
    static TransferOutcome Stopped(std::string message) {
        return {Ending::Stopped, std::move(message)};
    }

    Ending End() const { return m_ending; }
    bool IsDone() const { return m_ending == Ending::Done; }
    // "" when the press showed nothing (a read that never began).
    const std::string& Message() const { return m_message; }

private:
    TransferOutcome(Ending ending, std::string message)
        : m_ending(ending), m_message(std::move(message)) {}

    Ending m_ending;
    std::string m_message;
};
