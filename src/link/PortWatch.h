// SPDX-License-Identifier: GPL-3.0-or-later
// Notices serial devices coming and going: watches the device folder and its
// serial/ and serial/by-id/ sub-folders with inotify (no udev needed) and
// calls back once per burst of changes, debounceMs after the last one.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class CPortWatch {
public:
    // onChange runs on the watch's own thread; a window must hand it over to
    // its own thread. A folder that cannot be watched is simply not watched.
    explicit CPortWatch(std::function<void()> onChange, std::string devRoot = "/dev",
                        int debounceMs = 300);
    ~CPortWatch(); // stops the thread and waits for it
    CPortWatch(const CPortWatch&) = delete;
    CPortWatch& operator=(const CPortWatch&) = delete;

    // True while the watch thread runs (false when inotify was not available).
    bool IsWatching() const { return m_bWatching.load(); }

private:
    void Run();
    void AddMissingWatches();

    std::function<void()> m_onChange;
    std::string m_strDevRoot;
    int m_nDebounceMs;
    int m_nInotify = -1;
    int m_nStopEvent = -1;
    int m_anWatch[3] = {-1, -1, -1};
    std::atomic<bool> m_bWatching{false};
    std::thread m_thread;
};
