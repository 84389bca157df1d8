// SPDX-License-Identifier: GPL-3.0-or-later
// Notices serial devices coming and going: watches the device folder and its
// serial/ and serial/by-id/ sub-folders with inotify (no udev needed) and
// calls back once per burst of changes, debounceMs after the last one.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class PortWatch {
public:
    // onChange runs on the watch's own thread; a window must hand it over to
    // its own thread. A folder that cannot be watched is simply not watched.
    explicit PortWatch(std::function<void()> onChange, std::string devRoot = "/dev",
                       int debounceMs = 300);
    ~PortWatch(); // stops the thread and waits for it
    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

    // True while the watch thread runs (false when inotify was not available).
    bool IsWatching() const { return m_watching.load(); }

private:
    void Run();
    void AddMissingWatches();

    std::function<void()> m_onChange;
    std::string m_devRoot;
    int m_debounceMs;
    int m_inotify = -1;
    int m_stopEvent = -1;
    int m_watch[3] = {-1, -1, -1};
    std::atomic<bool> m_watching{false};
    std::thread m_thread;
};
