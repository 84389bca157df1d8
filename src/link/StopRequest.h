// SPDX-License-Identifier: GPL-3.0-or-later
// A request to stop a transfer, and the protocol's pauses that end at it. A
// pause is one wait for the request with the pause's deadline, so a transfer
// thread wakes once a pause, and at once when it is told to stop. The
// request is an atomic flag and a write to an event descriptor, both safe in
// a signal handler, so any thread or handler may make it.
#pragma once

#include "link/RadioLink.h"

#include <atomic>
#include <cstdint>

class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    // From any thread or a signal handler; stays requested.
    void Request();
    bool Requested() const { return m_requested.load(); }
    // Waits the given time or until the request, whichever comes first;
    // true when it was requested.
    bool WaitFor(int milliseconds) const;

private:
    std::atomic<bool> m_requested{false};
    int m_event = -1; // eventfd, readable once requested; -1 when none could be had
};

// A line that goes dead once stop is requested: nothing is sent or taken.
// Its pauses are waits for the request, in place of the inner line's sleep.
class StoppableLink : public IRadioLink {
public:
    StoppableLink(IRadioLink& inner, const StopRequest& stop) : m_inner(inner), m_stop(stop) {}
    int Write(const uint8_t* data, int count) override {
        return m_stop.Requested() ? 0 : m_inner.Write(data, count);
    }
    int GetCount() override { return m_stop.Requested() ? 0 : m_inner.GetCount(); }
    bool Get(uint8_t& out) override { return !m_stop.Requested() && m_inner.Get(out); }
    void Sleep(int milliseconds) override { m_stop.WaitFor(milliseconds); }
    void SetRts(bool on) override { m_inner.SetRts(on); }
    void SetDtr(bool on) override { m_inner.SetDtr(on); }

private:
    IRadioLink& m_inner;
    const StopRequest& m_stop;
};
