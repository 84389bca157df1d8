// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's side of the line: takes the bytes the program sends and
// schedules the radio's answers (programming protocol and console frames),
// showing the faults it was asked for. Knows nothing of file descriptors;
// times are milliseconds on the caller's monotonic clock.
#pragma once

#include "SimOptions.h"
#include "eeprom/Image.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <vector>

struct SimOutput {
    int64_t dueMs = 0;
    std::vector<uint8_t> bytes;
    bool hangUpAfter = false; // close the line once these bytes are out
};

class SimRadio {
public:
    using Eeprom = std::array<uint8_t, kImageSize>;

    SimRadio(const SimOptions& options, const Eeprom& eeprom);

    // Bytes from the program.
    void Receive(const uint8_t* data, int count, int64_t nowMs);
    // Drops an unfinished frame that the program never completed.
    void Expire(int64_t nowMs);

    // The earliest time something is due (an answer, or an expiry).
    std::optional<int64_t> NextDeadline() const;
    // Answers due at nowMs, in order.
    std::vector<SimOutput> TakeDue(int64_t nowMs);

    const Eeprom& EepromBytes() const { return m_eeprom; }
    // True once after a completed write: the EEPROM should be saved now.
    bool TakeSaveRequest();
    // Blocks were acknowledged since the last save.
    bool IsDirty() const { return m_dirty; }
    void MarkSaved() { m_dirty = false; }

private:
    enum class Mode { Idle, Writing, Reading };

    void Parse(int64_t nowMs);
    void OnFrame(const uint8_t* frame, int64_t nowMs);
    void OnHandshake(bool write, int64_t nowMs);
    void OnConsoleFrame(const uint8_t* frame, int64_t nowMs);
    void OnBlock(const uint8_t* block, int64_t nowMs);
    void OnFrameAnswer(uint8_t answer, int64_t nowMs);
    void SendFrame(int64_t dueMs);
    void Schedule(int64_t dueMs, std::vector<uint8_t> bytes, bool hangUpAfter = false);
    // True when the fault aims at this block and has sendings left; uses one.
    bool Fire(SimFault& fault, int block);
    void ResetFaults();

    const SimOptions& m_options;
    Eeprom m_eeprom;
    Mode m_mode = Mode::Idle;
    int m_frame = 0; // the frame of a read waiting for the program's answer
    int m_channelNumber;
    std::vector<uint8_t> m_input;
    int64_t m_lastInputMs = 0;
    std::deque<SimOutput> m_pending; // in due order
    bool m_dirty = false;
    bool m_saveRequested = false;
    // Per-transfer copies of the faults, so each counts afresh.
    SimFault m_nakBlock, m_badAckBlock, m_badChecksumFrame, m_badHeaderFrame;
    SimFault m_garbageBlock, m_garbageFrame;
    int m_transfers = 0;                          // handshakes answered so far
    std::map<uint8_t, int> m_consoleSilentFrames; // unanswered frames left, by first byte
    int64_t m_nextBabbleMs = 0;                   // when --babble sends its next bytes
    std::mt19937 m_babble{482};                   // fixed seed: the same noise every run
};
