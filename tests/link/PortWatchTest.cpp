// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortWatch.h"

#include "TestSupport.h"
#include "model/AppPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;
// Long enough that a burst made in a tight loop is never split by a busy machine.
constexpr int kDebounceMs = 200;

// Watches a scratch folder in place of the real device folder and counts the callbacks. The count
// is atomic because the test thread only sleeps and polls while the callback raises it. The folder
// and the count are declared before the watch, so they are built before it and outlive it.
class PortWatchInScratch : public ::testing::Test {
protected:
    // Waits for the count to reach n, then long enough for a stray extra call to show.
    int CallsAfterBurst(int n) {
        // The deadline keeps a missing callback from hanging the test; the count then returned is
        // too low and the caller's check fails.
        const auto until = std::chrono::steady_clock::now() + 3s;
        while (calls.load() < n && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(kDebounceMs * 4));
        return calls.load();
    }
    void Touch(const std::string& name) { WriteBytes(dev.File(name), {}); }

    ScratchDir dev;
    std::atomic<int> calls{0};
    PortWatch watch{[this] { ++calls; }, dev.Path(), kDebounceMs};
};
} // namespace

TEST_F(PortWatchInScratch, OneCallForABurstOfChanges) {
    ASSERT_TRUE(watch.IsWatching());
    for (int i = 0; i < 5; ++i)
        Touch("ttyUSB" + std::to_string(i));
    // The count is never reset, so each check names the running total: 1 after the five creations,
    // 2 after the five removals.
    EXPECT_EQ(CallsAfterBurst(1), 1);
    for (int i = 0; i < 5; ++i)
        std::remove(dev.File("ttyUSB" + std::to_string(i)).c_str());
    EXPECT_EQ(CallsAfterBurst(2), 2);
}

TEST_F(PortWatchInScratch, NothingHappensWithoutChanges) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kDebounceMs * 4));
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(PortWatchInScratch, WatchesSerialFoldersOnceTheyAppear) {
    ASSERT_TRUE(MakeFolders(dev.File("serial/by-id")));
    // Waiting here also keeps the folder creation and the link below out of one debounce window,
    // where they would count as a single call.
    EXPECT_EQ(CallsAfterBurst(1), 1);
    // A symbolic link may dangle, so ttyUSB0 need not exist.
    ASSERT_EQ(symlink("../../ttyUSB0", dev.File("serial/by-id/usb-FTDI-if00-port0").c_str()), 0);
    EXPECT_EQ(CallsAfterBurst(2), 2);
    std::remove(dev.File("serial/by-id/usb-FTDI-if00-port0").c_str());
    EXPECT_EQ(CallsAfterBurst(3), 3);
}

TEST_F(PortWatchInScratch, WatchesSerialFoldersAgainAfterTheyWentAway) {
    ASSERT_TRUE(MakeFolders(dev.File("serial/by-id")));
    EXPECT_EQ(CallsAfterBurst(1), 1);
    // rmdir takes only empty folders, so the inner one goes first; both removals fall into one
    // burst.
    ASSERT_EQ(rmdir(dev.File("serial/by-id").c_str()), 0);
    ASSERT_EQ(rmdir(dev.File("serial").c_str()), 0);
    EXPECT_EQ(CallsAfterBurst(2), 2);
    ASSERT_TRUE(MakeFolders(dev.File("serial/by-id")));
    EXPECT_EQ(CallsAfterBurst(3), 3);
    ASSERT_EQ(symlink("../../ttyACM0", dev.File("serial/by-id/usb-modem-if00").c_str()), 0);
    EXPECT_EQ(CallsAfterBurst(4), 4);
}

TEST(PortWatch, AMissingDeviceFolderIsNoFault) {
    std::atomic<int> calls{0};
    PortWatch watch([&calls] { ++calls; }, "/nonexistent/dev", 10);
    // Five times the 10 ms debounce, enough for a wrong call to show.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(calls.load(), 0);
}
