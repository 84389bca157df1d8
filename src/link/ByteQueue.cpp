// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ByteQueue.h"

#include <cstring>

// Passes bytes through a fixed ring from one producer thread to one consumer thread without a
// lock. PutBurst stores at the head and then publishes it; Get reads at the tail and then hands
// the position back. GetCount derives the fill from both indexes, and equal indexes mean empty.
ByteQueue::ByteQueue() : m_head(0), m_tail(0) {
    std::memset(m_buffer, 0, sizeof m_buffer);
}

int ByteQueue::GetCount() const {
    const int32_t head = m_head.load(std::memory_order_acquire);
    const int32_t tail = m_tail.load(std::memory_order_acquire);
    // Adding kSize keeps the difference from going negative once the head has wrapped: head 3 and
    // tail 8190 give 5.
    return (head - tail + kSize) % kSize;
}

bool ByteQueue::Put(uint8_t b) {
    return PutBurst(&b, 1);
}

bool ByteQueue::PutBurst(const uint8_t* data, int count) {
    if (count <= 0)
        return count == 0;
    const int32_t head = m_head.load(std::memory_order_relaxed);
    // Acquire pairs with the release in Get, so a position is overwritten only after its old byte
    // was read.
    const int32_t tail = m_tail.load(std::memory_order_acquire);
    const int held = (head - tail + kSize) % kSize;
    if (count > kCapacity - held)
        return false;
    int32_t pos = head;
    for (int i = 0; i < count; ++i) {
        m_buffer[pos] = data[i];
        pos = (pos + 1) % kSize;
    }
    // Publish the new head only after the bytes it covers are stored.
    m_head.store(pos, std::memory_order_release);
    return true;
}

bool ByteQueue::Get(uint8_t& out) {
    const int32_t tail = m_tail.load(std::memory_order_relaxed);
    if (tail == m_head.load(std::memory_order_acquire))
        return false;
    out = m_buffer[tail];
    // The position is handed back to the producer only after the byte is read.
    m_tail.store((tail + 1) % kSize, std::memory_order_release);
    return true;
}

void ByteQueue::Clear() {
    std::memset(m_buffer, 0, sizeof m_buffer);
    m_head.store(0, std::memory_order_release);
    m_tail.store(0, std::memory_order_release);
}
