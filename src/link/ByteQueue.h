// SPDX-License-Identifier: GPL-3.0-or-later
// The receive ring queue of the serial port: the receive thread puts the
// bytes it drains from the device, the user-interface thread takes them.
// One producer, one consumer, no lock and no allocation: each side writes
// only its own index and publishes it after the byte it covers.
#pragma once

#include <atomic>
#include <cstdint>

class ByteQueue {
public:
    static constexpr int kSize = 8192;
    // One position always stays free, so that full and empty differ.
    static constexpr int kCapacity = kSize - 1;

    ByteQueue();
    ByteQueue(const ByteQueue&) = delete;
    ByteQueue& operator=(const ByteQueue&) = delete;

    // Bytes held now (either thread).
    int GetCount() const;
    // Producer: false when kCapacity bytes are held (nothing stored).
    bool Put(uint8_t b);
    // Producer: stores the whole burst, or nothing when it does not fit.
    bool PutBurst(const uint8_t* data, int count);
    // Consumer: false when empty; out is then left as it was.
    bool Get(uint8_t& out);
    // Both indexes to 0 and the storage zeroed; only while nobody else uses it.
    void Clear();

private:
    uint8_t m_buffer[kSize];
    std::atomic<int32_t> m_head; // next position to store; written by the producer only
    std::atomic<int32_t> m_tail; // next position to take; written by the consumer only
};
