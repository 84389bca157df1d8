// SPDX-License-Identifier: GPL-3.0-or-later
// A request to stop a transfer, and the protocol's pauses that end at it. A
// pause is one wait for the request with the pause's deadline, so a transfer
// thread wakes once a pause, and at once when it is told to stop. The
// request is an atomic flag and a write to an event descriptor, both safe in
// a signal handler, so any thread or handler may make it.
#pragma once

#include <atomic>

class CStopRequest {
public:
    CStopRequest();
    ~CStopRequest();
    CStopRequest(const CStopRequest&) = delete;
    CStopRequest& operator=(const CStopRequest&) = delete;

    // From any thread or a signal handler; stays requested.
    void Request();
    bool Requested() const { return m_bRequested.load(); }
    // Waits the given time or until the request, whichever comes first;
    // true when it was requested.
    bool WaitFor(int milliseconds) const;

private:
    std::atomic<bool> m_bRequested{false};
    int m_hEvent = -1; // eventfd, readable once requested; -1 when none could be had
};
