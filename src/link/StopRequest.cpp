// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/StopRequest.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Without an event descriptor (the process has run out of them) a pause
// looks at the flag this often.
constexpr std::chrono::nanoseconds kNapWithoutEvent = std::chrono::milliseconds(20);

timespec Timespec(std::chrono::nanoseconds left) {
    const long long ns = left.count();
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

} // namespace

StopRequest::StopRequest() : m_event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopRequest::~StopRequest() {
    if (m_event >= 0)
        close(m_event);
}

void StopRequest::Request() {
    const int savedErrno = errno; // a signal handler leaves errno as it found it
    m_requested.store(true);
    if (m_event >= 0) {
        const uint64_t one = 1;
        // Full only after 2^64 - 2 requests; the flag is set either way.
        [[maybe_unused]] const ssize_t written = write(m_event, &one, sizeof one);
    }
    errno = savedErrno;
}

bool StopRequest::WaitFor(int milliseconds) const {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    pollfd event{m_event, POLLIN, 0};
    while (!Requested()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
        if (left <= std::chrono::nanoseconds::zero())
            return false;
        if (m_event < 0) {
            const timespec nap = Timespec(std::min(left, kNapWithoutEvent));
            nanosleep(&nap, nullptr);
            continue;
        }
        const timespec wait = Timespec(left);
        if (ppoll(&event, 1, &wait, nullptr) > 0)
            return true;
        // A time-out, a signal or a failure: the loop looks at the flag and the time again.
    }
    return true;
}
