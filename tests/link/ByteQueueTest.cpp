// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ByteQueue.h"
#include "link/CommPort.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
// The values repeat every 251 bytes, which does not divide the ring's 8192 places: a byte left
// from one lap earlier differs from the one expected, since 8192 % 251 is 160.
void Fill(ByteQueue& queue, int count) {
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(queue.Put(static_cast<uint8_t>(i % 251)));
}
} // namespace

TEST(ByteQueue, EmptyAfterConstructionAndGetLeavesOutAlone) {
    ByteQueue queue;
    EXPECT_EQ(queue.GetCount(), 0);
    // A marker value, to show that a failed Get does not write to its argument.
    uint8_t out = 0x5A;
    EXPECT_FALSE(queue.Get(out));
    EXPECT_EQ(out, 0x5A);
}

TEST(ByteQueue, HoldsAtMost8191Bytes) {
    ByteQueue queue;
    // One place of the ring stays free, because equal indexes already mean empty. 8192 places thus
    // hold 8191 bytes.
    Fill(queue, 8191);
    EXPECT_EQ(queue.GetCount(), 8191);
    EXPECT_FALSE(queue.Put(0xFF));
    EXPECT_EQ(queue.GetCount(), 8191);
    uint8_t out = 0;
    ASSERT_TRUE(queue.Get(out));
    // The refused 0xFF has overwritten nothing: the oldest byte, 0, still comes out first, and
    // taking it makes room for exactly one more.
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(queue.Put(0xFF));
}

TEST(ByteQueue, KeepsOrderAcrossTheEndOfTheRing) {
    ByteQueue queue;
    uint8_t out = 0;
    // Putting and taking in pairs moves both indexes on while the queue never holds more than one
    // byte.
    for (int i = 0; i < 6000; ++i) {
        ASSERT_TRUE(queue.Put(0));
        ASSERT_TRUE(queue.Get(out));
    }
    // Both indexes now sit at 6000: the next 5000 bytes wrap past 8191.
    Fill(queue, 5000);
    EXPECT_EQ(queue.GetCount(), 5000);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(queue.Get(out));
        ASSERT_EQ(out, i % 251) << "at " << i;
    }
    EXPECT_EQ(queue.GetCount(), 0);
}

TEST(ByteQueue, ClearEmptiesIt) {
    ByteQueue queue;
    Fill(queue, 100);
    queue.Clear();
    EXPECT_EQ(queue.GetCount(), 0);
    uint8_t out = 7;
    EXPECT_FALSE(queue.Get(out));
}

// The cases sit on both sides of the limit: 8000 + 191 is 8191 and fits, 8001 + 191 is 8192 and
// does not.
struct BurstCase {
    int held;
    int burst;
    bool queued;
};

void PrintTo(const BurstCase& c, std::ostream* out) {
    *out << c.held << " held, burst of " << c.burst;
}

class ReceivedBurst : public ::testing::TestWithParam<BurstCase> {};

// A burst is queued whole when held + burst <= 8191, else dropped whole with
// a message, and what was held stays as it was.
TEST_P(ReceivedBurst, IsQueuedWholeOrDroppedWhole) {
    const BurstCase c = GetParam();
    // Has to exist before the burst is queued, as the observer's message is collected here.
    MessageRecorder messages;
    ByteQueue queue;
    Fill(queue, c.held);
    const std::vector<uint8_t> burst(static_cast<size_t>(c.burst), 0xEE);
    QueueReceivedBurst(queue, burst.data(), c.burst, SinkObserver());

    EXPECT_EQ(queue.GetCount(), c.queued ? c.held + c.burst : c.held);
    if (c.queued)
        EXPECT_TRUE(messages.texts.empty());
    else
        EXPECT_EQ(messages.texts, std::vector<std::string>{"m_QueueRead FULL!"});
    uint8_t out = 0;
    // The held bytes come out first in both outcomes, so the same loop shows that neither a queued
    // nor a dropped burst disturbed them.
    for (int i = 0; i < c.held; ++i) {
        ASSERT_TRUE(queue.Get(out));
        ASSERT_EQ(out, i % 251);
    }
}

INSTANTIATE_TEST_SUITE_P(Queue, ReceivedBurst,
                         ::testing::Values(BurstCase{8000, 191, true}, BurstCase{8001, 191, false},
                                           BurstCase{0, 2048, true}, BurstCase{6143, 2048, true},
                                           BurstCase{6144, 2048, false}, BurstCase{8191, 1, false},
                                           BurstCase{0, 8191, true}, BurstCase{0, 8192, false}),
                         [](const ::testing::TestParamInfo<BurstCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // printed form with its spaces and comma cannot serve. The first case
                             // becomes "Held8000Burst191".
                             return "Held" + std::to_string(info.param.held) + "Burst" +
                                    std::to_string(info.param.burst);
                         });

TEST(ByteQueue, LaterBurstsQueueAgainOnceTheyFit) {
    MessageRecorder messages;
    ByteQueue queue;
    Fill(queue, 8100);
    const uint8_t burst[100] = {};
    // 8100 + 100 is 8200, over the limit, so nothing of it is queued.
    QueueReceivedBurst(queue, burst, 100, SinkObserver());
    EXPECT_EQ(queue.GetCount(), 8100);
    uint8_t out = 0;
    for (int i = 0; i < 10; ++i)
        queue.Get(out);
    // Ten bytes fewer are held now: 8090 + 100 is 8190, and the same burst fits.
    QueueReceivedBurst(queue, burst, 100, SinkObserver());
    EXPECT_EQ(queue.GetCount(), 8190);
    EXPECT_EQ(messages.texts.size(), 1u);
}

// One thread puts, another takes, no lock: every byte arrives once and in order.
TEST(QueueThread, ProducerAndConsumerKeepEveryByteInOrder) {
    ByteQueue queue;
    // Enough for more than 240 laps of the ring, so both threads pass its end many times.
    constexpr int kBytes = 2000000;
    std::thread producer([&queue] {
        for (int i = 0; i < kBytes;) {
            // The counter moves on only after a successful Put, so a full queue delays a byte but
            // does not lose it.
            if (queue.Put(static_cast<uint8_t>(i * 7 % 253)))
                ++i;
            else
                std::this_thread::yield();
        }
    });
    int taken = 0;
    // A wrong byte is noted, not asserted at once: leaving the test early would destroy a thread
    // that is still joinable, which ends the whole program.
    int firstWrong = -1;
    while (taken < kBytes) {
        // Only this thread takes bytes, so the count can only grow after it is read, and n calls
        // of Get must all succeed.
        const int n = queue.GetCount(); // the consumers' pattern: count once, take that many
        if (n == 0)
            std::this_thread::yield();
        for (int i = 0; i < n; ++i, ++taken) {
            uint8_t out = 0;
            const bool got = queue.Get(out);
            if (firstWrong < 0 && (!got || out != static_cast<uint8_t>(taken * 7 % 253)))
                firstWrong = taken;
        }
    }
    // The producer uses the queue by reference and has to be finished before the queue goes out of
    // scope.
    producer.join();
    EXPECT_EQ(firstWrong, -1);
    EXPECT_EQ(queue.GetCount(), 0);
}
