// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortWatch.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace {
// Entries coming and going; attribute changes are left out because every
// write to a terminal touches its times.
constexpr uint32_t kWatchMask =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// Entry i belongs to m_watch[i], so the number of entries here and the size of that array must
// stay equal.
const char* const kSubFolders[] = {"", "/serial", "/serial/by-id"};
} // namespace

// When either descriptor cannot be created, no thread starts and IsWatching() stays false; the
// destructor still closes the one that was opened.
PortWatch::PortWatch(std::function<void()> onChange, std::string devRoot, int debounceMs)
    : m_onChange(std::move(onChange)), m_devRoot(std::move(devRoot)),
      m_debounceMs(debounceMs < 0 ? 0 : debounceMs) {
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_stopEvent = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_inotify < 0 || m_stopEvent < 0)
        return;
    AddMissingWatches();
    // Set before the thread starts, because Run() clears it on its way out; set afterwards, it
    // could overwrite that and report a dead thread as running.
    m_watching = true;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_watching = false;
    }
}

PortWatch::~PortWatch() {
    if (m_thread.joinable()) {
        // An eventfd takes writes of exactly eight bytes, hence the uint64_t.
        const uint64_t one = 1;
        if (write(m_stopEvent, &one, sizeof one) < 0) {
            // Only a full counter makes this fail, and that wakes the thread too.
        }
        m_thread.join();
    }
    // Closed only after the join, since the thread polls and reads both descriptors until it ends.
    if (m_inotify >= 0)
        close(m_inotify);
    if (m_stopEvent >= 0)
        close(m_stopEvent);
}

// The sub-folders appear with the first serial device; watching again a
// folder already watched returns the same watch.
void PortWatch::AddMissingWatches() {
    for (size_t i = 0; i < sizeof kSubFolders / sizeof kSubFolders[0]; ++i) {
        // A folder that is missing now leaves -1 here, so the next call tries it again.
        if (m_watch[i] < 0)
            m_watch[i] = inotify_add_watch(m_inotify, (m_devRoot + kSubFolders[i]).c_str(),
                                           kWatchMask | IN_ONLYDIR);
    }
}

void PortWatch::Run() {
    using Clock = std::chrono::steady_clock;
    pollfd watched[2] = {{m_inotify, POLLIN, 0}, {m_stopEvent, POLLIN, 0}};
    bool pending = false;
    Clock::time_point due{};
    // Aligned because the bytes are read in place as inotify_event records.
    alignas(inotify_event) char events[4096];
    for (;;) {
        int timeout = -1;
        if (pending) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            // Clamped at 0: poll takes a negative timeout as no limit, so an overdue callback
            // would wait for the next event.
            timeout = left > 0 ? static_cast<int>(left) : 0;
        }
        const int ready = poll(watched, 2, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        // A stop wins over a pending change: a callback still inside its debounce time is dropped.
        if (watched[1].revents & POLLIN)
            break;
        if (ready > 0 && (watched[0].revents & POLLIN)) {
            ssize_t length;
            // The descriptor does not block, so this drains the queue and ends with an error once
            // it is empty.
            while ((length = read(m_inotify, events, sizeof events)) > 0) {
                for (char* at = events; at < events + length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(at);
                    if (event->mask & IN_IGNORED) {
                        // The folder went away: watch it again once it is back.
                        for (int& wd : m_watch)
                            if (wd == event->wd)
                                wd = -1;
                    }
                    // Records vary in length: len counts the name and its padding after the fixed
                    // part.
                    at += sizeof(inotify_event) + event->len;
                }
            }
            AddMissingWatches();
            pending = true;
            // Each further change moves the deadline: with 300 ms, changes at 0 and 200 ms give
            // one call at about 500 ms.
            due = Clock::now() + std::chrono::milliseconds(m_debounceMs);
            continue;
        }
        if (pending && Clock::now() >= due) {
            pending = false;
            m_onChange();
        }
    }
    m_watching = false;
}
