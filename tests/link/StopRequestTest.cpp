// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer's pauses: a wait that lasts its time unless a stop is
// requested, from another thread or from a signal handler. The bounds are
// generous on purpose: a wait that a request fails to end would last the
// whole minute it was asked for.
#include "link/StopRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMinuteMs = 60'000;
constexpr auto kFarBelowTheMinute = std::chrono::seconds(20);

TEST(StopRequestThreads, AWaitWithoutARequestLastsItsTime) {
    StopRequest stop;
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(stop.WaitFor(30));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_FALSE(stop.Requested());
    EXPECT_FALSE(stop.WaitFor(0));
}

TEST(StopRequestThreads, ARequestFromAnotherThreadEndsAWaitUnderWay) {
    StopRequest stop;
    std::promise<void> waiting;
    std::thread requester([&] {
        waiting.get_future().wait();
        stop.Request();
    });
    const Clock::time_point start = Clock::now();
    waiting.set_value();
    EXPECT_TRUE(stop.WaitFor(kMinuteMs));
    EXPECT_LT(Clock::now() - start, kFarBelowTheMinute);
    requester.join();
    // The request stays: the next pause ends at once.
    EXPECT_TRUE(stop.Requested());
    EXPECT_TRUE(stop.WaitFor(kMinuteMs));
}

StopRequest* g_stopFromHandler = nullptr;
extern "C" void RequestStopOnSignal(int /*signal*/) {
    g_stopFromHandler->Request();
}

TEST(StopRequestThreads, ASignalHandlerMayRequestIt) {
    StopRequest stop;
    g_stopFromHandler = &stop;
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = RequestStopOnSignal;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(0, sigaction(SIGUSR1, &action, &previous));
    // The handler runs on another thread than the one that waits, as a
    // program's handler runs on its main thread while transfers wait.
    std::thread signaller([] { raise(SIGUSR1); });
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(stop.WaitFor(kMinuteMs));
    EXPECT_LT(Clock::now() - start, kFarBelowTheMinute);
    signaller.join();
    sigaction(SIGUSR1, &previous, nullptr);
    g_stopFromHandler = nullptr;
}

} // namespace
