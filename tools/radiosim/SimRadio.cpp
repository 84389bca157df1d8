// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimRadio.h"

#include "link/ConsoleFrames.h"
#include "link/ProtocolFrames.h"

#include <algorithm>

namespace {

// The program takes a read handshake's reply 100 ms after sending it and
// frame 0 another 100 ms later: frame 0 goes out between the two takes.
constexpr int kFirstFrameDelayMs = 150;
// A frame the program began and never finished is dropped after this pause;
// its longest own pause inside a frame is 50 ms.
constexpr int kUnfinishedFrameMs = 500;

// WithGarbage puts these bytes in front of a reply within the same output, so they leave together
// with it.
const std::vector<uint8_t> kGarbage = {0x12, 0x34};

// Compares only the bytes that have arrived, so a matching but still incomplete start counts as a
// match and Parse can wait for the rest.
bool StartsWith(const std::vector<uint8_t>& input, const uint8_t* prefix, size_t size) {
    const size_t n = std::min(size, input.size());
    return std::equal(input.begin(), input.begin() + static_cast<long>(n), prefix);
}

std::vector<uint8_t> WithGarbage(bool garbage, std::vector<uint8_t> bytes) {
    if (garbage) {
        bytes.insert(bytes.begin(), kGarbage.begin(), kGarbage.end());
    }
    return bytes;
}

} // namespace

SimRadio::SimRadio(const SimOptions& options, const Eeprom& eeprom)
    : m_options(options), m_eeprom(eeprom), m_channelNumber(options.channel),
      m_consoleSilentFrames(options.consoleSilentFrames) {
    ResetFaults();
}

// Reloads the working copies that Fire counts down, so "N times" holds per transfer. With
// faultyTransfers 2, transfers 1 and 2 get the faults and the third gets healthy ones. Handshake
// garbage, stop, hang-up and wrong storing are read straight from the options and are not limited
// by this.
void SimRadio::ResetFaults() {
    const bool faulty =
        m_options.faultyTransfers == SimFault::kNone || m_transfers <= m_options.faultyTransfers;
    const SimFault healthy;
    m_nakBlock = faulty ? m_options.nakBlock : healthy;
    m_badAckBlock = faulty ? m_options.badAckBlock : healthy;
    m_badChecksumFrame = faulty ? m_options.badChecksumFrame : healthy;
    m_badHeaderFrame = faulty ? m_options.badHeaderFrame : healthy;
    m_garbageBlock = faulty ? m_options.garbageBeforeBlockReply : healthy;
    m_garbageFrame = faulty ? m_options.garbageBeforeFrame : healthy;
}

// Uses up one shot when it returns true, so call it once per reply. A count of 2 gives true, true,
// then false; kAlways is negative and never counts down.
bool SimRadio::Fire(SimFault& fault, int block) {
    if (!fault.Aims(block) || fault.count == 0) {
        return false;
    }
    if (fault.count > 0) {
        --fault.count;
    }
    return true;
}

// Keeps m_pending sorted by due time. upper_bound places a new output after those due at the same
// moment, so replies leave in the order they were scheduled.
void SimRadio::Schedule(int64_t dueMs, std::vector<uint8_t> bytes, bool hangUpAfter) {
    auto later =
        std::upper_bound(m_pending.begin(), m_pending.end(), dueMs,
                         [](int64_t due, const SimOutput& output) { return due < output.dueMs; });
    m_pending.insert(later, SimOutput{dueMs, std::move(bytes), hangUpAfter});
}

// The earliest moment at which TakeDue or Expire has work; empty when only new input can change
// anything.
std::optional<int64_t> SimRadio::NextDeadline() const {
    std::optional<int64_t> deadline;
    if (!m_pending.empty()) {
        deadline = m_pending.front().dueMs;
    }
    if (!m_input.empty()) {
        const int64_t expiry = m_lastInputMs + kUnfinishedFrameMs;
        deadline = deadline ? std::min(*deadline, expiry) : expiry;
    }
    if (m_options.babbleMs > 0) {
        deadline = deadline ? std::min(*deadline, m_nextBabbleMs) : m_nextBabbleMs;
    }
    return deadline;
}

std::vector<SimOutput> SimRadio::TakeDue(int64_t nowMs) {
    std::vector<SimOutput> due;
    while (!m_pending.empty() && m_pending.front().dueMs <= nowMs) {
        due.push_back(std::move(m_pending.front()));
        m_pending.pop_front();
    }
    if (m_options.babbleMs > 0 && nowMs >= m_nextBabbleMs) {
        std::vector<uint8_t> noise(static_cast<size_t>(m_options.babbleBytes));
        for (uint8_t& byte : noise) {
            byte = static_cast<uint8_t>(m_babble());
        }
        due.push_back(SimOutput{nowMs, std::move(noise), false});
        // Counted from now, not from the missed deadline, so a late call sends one burst and not
        // several to catch up.
        m_nextBabbleMs = nowMs + m_options.babbleMs;
    }
    return due;
}

// Reading the request clears it, so each finished write is reported once.
bool SimRadio::TakeSaveRequest() {
    const bool requested = m_saveRequested;
    m_saveRequested = false;
    return requested;
}

void SimRadio::Expire(int64_t nowMs) {
    if (!m_input.empty() && nowMs - m_lastInputMs >= kUnfinishedFrameMs) {
        m_input.clear();
    }
}

void SimRadio::Receive(const uint8_t* data, int count, int64_t nowMs) {
    // Dropped before it is stored, so no unfinished input is left to raise a deadline.
    if (m_options.silent) {
        return;
    }
    m_input.insert(m_input.end(), data, data + count);
    m_lastInputMs = nowMs;
    Parse(nowMs);
}

// Handles as many complete frames as the input holds. A return inside the loop leaves an
// unfinished one in m_input for the next Receive, or for Expire to drop.
void SimRadio::Parse(int64_t nowMs) {
    static const uint8_t kBlockStart[3] = {kBlockLead, kBlockMark1, kBlockMark2};
    while (!m_input.empty()) {
        const uint8_t first = m_input[0];
        size_t used = 0;
        // These bytes answer a frame only while reading, so the mode is tested too; otherwise they
        // fall through to the branches below. The answer is two bytes long, and the second is not
        // examined.
        if (m_mode == Mode::Reading && (first == kBlockAck || first == kBlockRepeat)) {
            if (m_input.size() < 2) {
                return;
            }
            OnFrameAnswer(first, nowMs);
            used = 2;
        } else if (first == kBlockLead) {
            if (!StartsWith(m_input, kBlockStart, sizeof kBlockStart)) {
                // Only the lead byte is dropped, so a real frame starting at the next byte is
                // still found.
                used = 1;
            } else if (m_input.size() < kWrittenBlockSize) {
                return;
            } else {
                OnBlock(m_input.data(), nowMs);
                used = kWrittenBlockSize;
            }
        } else if (m_input.size() < 3) {
            return;
        } else if (IsConsoleFrameSumValid(m_input.data())) {
            OnFrame(m_input.data(), nowMs);
            used = 3;
        } else {
            // A command frame with a wrong sum: the radio did not understand it.
            Schedule(nowMs + m_options.lateMs, {kConsoleNotUnderstood});
            used = 3;
        }
        // Erased only after the handler returns, because the handlers read the frame directly from
        // m_input.
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<long>(used));
    }
}

void SimRadio::OnFrame(const uint8_t* frame, int64_t nowMs) {
    if (std::equal(frame, frame + kHandshakeSize, kWriteHandshake)) {
        OnHandshake(true, nowMs);
    } else if (std::equal(frame, frame + kHandshakeSize, kReadHandshake)) {
        OnHandshake(false, nowMs);
    } else {
        OnConsoleFrame(frame, nowMs);
    }
}

void SimRadio::OnHandshake(bool write, int64_t nowMs) {
    // Counted before ResetFaults, which compares the new number with faultyTransfers. Refused
    // handshakes count as transfers too.
    ++m_transfers;
    ResetFaults();
    const int64_t due = nowMs + m_options.lateMs;
    if (m_options.refuseHandshakes) {
        m_mode = Mode::Idle;
        Schedule(due, WithGarbage(m_options.garbageBeforeHandshakeReply, {kHandshakeRefused}));
        return;
    }
    if (write) {
        m_mode = Mode::Writing;
        Schedule(due, WithGarbage(m_options.garbageBeforeHandshakeReply,
                                  {kHandshakeAccepted, kHandshakeAccepted, m_options.version}));
        return;
    }
    m_mode = Mode::Reading;
    m_frame = 0;
    Schedule(due, WithGarbage(m_options.garbageBeforeHandshakeReply,
                              {kHandshakeAccepted, m_options.version}));
    // Frame 0 goes out unasked; each later one waits for an answer in OnFrameAnswer. With lateMs
    // 200 the reply is due at 200 ms and frame 0 at 350 ms.
    SendFrame(due + kFirstFrameDelayMs);
}

void SimRadio::OnConsoleFrame(const uint8_t* frame, int64_t nowMs) {
    // Any console frame ends an open transfer, even one that is not understood or gets no answer.
    m_mode = Mode::Idle;
    const int64_t due = nowMs + m_options.lateMs;
    const ConsoleCommandRow* row = FindConsoleRowByFrame(frame[0], frame[1]);
    if (row == nullptr) {
        Schedule(due, {kConsoleNotUnderstood});
        return;
    }
    const auto silent = m_consoleSilentFrames.find(frame[0]);
    // Tested before the command takes effect: a silenced channel command does not change the
    // channel, and an unknown command uses up no count.
    if (silent != m_consoleSilentFrames.end() && silent->second > 0) {
        --silent->second;
        return;
    }
    if (row->command == ConsoleCommand::StartQuery) {
        Schedule(due,
                 m_options.consoleStartAnswer
                     ? *m_options.consoleStartAnswer
                     : std::vector<uint8_t>{kConsoleDone, static_cast<uint8_t>(m_channelNumber),
                                            m_options.modem});
        return;
    }
    if (row->command == ConsoleCommand::Channel) {
        // The frame counts channels from 0: a second byte of 4 selects channel 5, which the
        // default start answer then reports.
        m_channelNumber = frame[1] + 1;
    }
    const auto special = m_options.consoleAnswerByCode.find(frame[0]);
    Schedule(due, special != m_options.consoleAnswerByCode.end() ? special->second
                                                                 : m_options.consoleAnswer);
}

void SimRadio::OnBlock(const uint8_t* block, int64_t nowMs) {
    if (m_mode != Mode::Writing) {
        return; // no write was opened, or the radio stopped in the middle
    }
    // High byte first: 01 90 is address 400, and with 16-byte blocks that is block 25, the last
    // one of a write.
    const int address = block[3] * 256 + block[4];
    const int index = address / kBlockSize;
    const uint8_t* data = block + kBlockDataOffset;
    // Alignment and the index limit together keep the copy below inside the EEPROM image.
    const bool whole = address % kBlockSize == 0 && index < kReadBlocks &&
                       block[kBlockChecksumOffset] == BlockChecksum(data) &&
                       block[kBlockFrameSize] == kWriteTrailer[0] &&
                       block[kBlockFrameSize + 1] == kWriteTrailer[1];
    // A refusal aimed at the block comes first; a bad answer is used up only
    // by a block that was not refused.
    uint8_t answer = kBlockAck;
    const bool refused = Fire(m_nakBlock, index);
    if (!refused && Fire(m_badAckBlock, index)) {
        answer = m_options.badAckByte;
    } else if (refused || !whole) {
        answer = kBlockRepeat;
    }
    if (answer == kBlockAck) {
        std::copy(data, data + kBlockSize, m_eeprom.begin() + address);
        // The offset of the faulty address within this block: for address 20, the block at 16
        // gives 4 and the block at 32 gives -12. When the option is off, kNone is -1 and the
        // result is always negative.
        const int wrong = m_options.storeWrongAt - address;
        if (wrong >= 0 && wrong < kBlockSize) {
            m_eeprom[static_cast<size_t>(m_options.storeWrongAt)] ^= 0xFF;
        }
        m_dirty = true;
        // The last block alone marks the write as complete; earlier ones are not checked for gaps.
        if (index == kWriteBlocks - 1) {
            m_saveRequested = true;
            m_mode = Mode::Idle;
        }
    }
    const bool hangUp = index == m_options.hangUpAfter;
    if (index == m_options.stopAfter) {
        // This block's answer is still sent; later blocks are ignored by OnBlock until a new write
        // handshake.
        m_mode = Mode::Idle;
    }
    Schedule(nowMs + m_options.lateMs, WithGarbage(Fire(m_garbageBlock, index), {answer}), hangUp);
}

// Faults alter only the outgoing copy, never the EEPROM, so a repeat request gets a correct frame
// once the fault's count is used up.
void SimRadio::SendFrame(int64_t dueMs) {
    std::vector<uint8_t> frame(kBlockFrameSize);
    FillBlockFrame(m_frame, m_eeprom.data(), frame.data());
    if (Fire(m_badChecksumFrame, m_frame)) {
        frame[kBlockChecksumOffset] ^= 0x5A;
    }
    if (Fire(m_badHeaderFrame, m_frame)) {
        // Flips one bit of the low address byte: 0x20 becomes 0x30, and 0x30 becomes 0x20.
        frame[4] ^= kBlockSize; // the address of a neighbouring block
    }
    Schedule(dueMs, WithGarbage(Fire(m_garbageFrame, m_frame), std::move(frame)));
}

void SimRadio::OnFrameAnswer(uint8_t answer, int64_t nowMs) {
    const int64_t due = nowMs + m_options.lateMs;
    if (answer == kBlockRepeat) {
        // m_frame stays as it is, so the same frame goes out again, without limit on the repeats.
        SendFrame(due);
        return;
    }
    if (m_frame == m_options.hangUpAfter) {
        m_mode = Mode::Idle;
        // No bytes are left to send, so an empty output carries the hang-up.
        Schedule(due, {}, true);
        return;
    }
    if (m_frame == m_options.stopAfter || m_frame == kReadBlocks - 1) {
        m_mode = Mode::Idle;
        return;
    }
    ++m_frame;
    SendFrame(due);
}
