// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/CByteQueue.h"

#include <cstring>

CByteQueue::CByteQueue() : m_nHead(0), m_nTail(0) {
    std::memset(m_abBuffer, 0, sizeof m_abBuffer);
}

int CByteQueue::GetCount() const {
    const int32_t head = m_nHead.load(std::memory_order_acquire);
    const int32_t tail = m_nTail.load(std::memory_order_acquire);
    return (head - tail + kSize) % kSize;
}

bool CByteQueue::Put(uint8_t b) {
    return PutBurst(&b, 1);
}

bool CByteQueue::PutBurst(const uint8_t* data, int count) {
    if (count <= 0)
        return count == 0;
    const int32_t head = m_nHead.load(std::memory_order_relaxed);
    const int32_t tail = m_nTail.load(std::memory_order_acquire);
    const int held = (head - tail + kSize) % kSize;
    if (count > kCapacity - held)
        return false;
    int32_t pos = head;
    for (int i = 0; i < count; ++i) {
        m_abBuffer[pos] = data[i];
        pos = (pos + 1) % kSize;
    }
    // Publish the new head only after the bytes it covers are stored.
    m_nHead.store(pos, std::memory_order_release);
    return true;
}

bool CByteQueue::Get(uint8_t& out) {
    const int32_t tail = m_nTail.load(std::memory_order_relaxed);
    if (tail == m_nHead.load(std::memory_order_acquire))
        return false;
    out = m_abBuffer[tail];
    // The position is handed back to the producer only after the byte is read.
    m_nTail.store((tail + 1) % kSize, std::memory_order_release);
    return true;
}

void CByteQueue::Clear() {
    std::memset(m_abBuffer, 0, sizeof m_abBuffer);
    m_nHead.store(0, std::memory_order_release);
    m_nTail.store(0, std::memory_order_release);
}
