// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port channel to the radio: opens one serial device raw at 8N1,
// runs the receive thread ThreadWatchComm that moves every received byte
// into m_queueRead, and offers a blocking write. The user-interface thread
// calls Open, Close, Write and takes from m_queueRead; the receive thread
// calls Read and puts into the queue. The receive thread's own messages go
// to the observer the owner gives the port.
#pragma once

#include "link/ByteQueue.h"
#include "link/PortCatalog.h"
#include "link/PortHolder.h"
#include "link/RadioLink.h"
#include "model/CoreResult.h"
#include "model/MessageObserver.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

class CommPort {
public:
    // observer: gets "m_QueueRead FULL!" and "Error while Creating
    // ThreadWatchComm,<name>", on the receive thread.
    explicit CommPort(IMessageObserver& observer);
    ~CommPort(); // closes the port and waits for the receive thread
    CommPort(const CommPort&) = delete;
    CommPort& operator=(const CommPort&) = delete;

    // name: "COM3", "\\.\COM10" (looked up in the port catalog) or a device
    // path such as "/dev/pts/5". A failure gives the system's reason for the
    // caller to name (NamedOpenFailure), and the caller calls Close. A device
    // that another program or another port object holds is refused before
    // anything is sent or set on it, with "COM3 is in use by PID 1234
    // (minicom)" as the message itself.
    CoreResult Open(const std::string& name, uint32_t baud, uint16_t portId);
    // Stops the receive thread, waits for it and closes the device. The queue
    // keeps what it holds.
    void Close();
    // Sends count bytes and waits until the driver has passed them on;
    // returns how many were sent (short on time-out, hang-up or error).
    int Write(const uint8_t* data, int count);
    // Non-blocking: up to max bytes the driver holds now; 0 when none,
    // -1 when the device has gone (hang-up, end of file, I/O error).
    int Read(uint8_t* buffer, int max);
    // The modem-control lines; quietly nothing on a device without them.
    void SetRts(bool on);
    void SetDtr(bool on);

    bool IsConnected() const { return m_connected.load() != 0; }
    // True while the receive thread runs; it ends by itself when the device goes.
    bool IsReceiving() const { return m_receiving.load(); }
    const std::string& PortName() const { return m_portName; }
    uint16_t PortId() const { return m_portId; }

    // Where "COMn" names are looked up (the system's by default).
    void SetCatalogRoots(const CatalogRoots& roots) { m_catalogRoots = roots; }
    // Where the holders of a device are looked for (the system's by default).
    void SetHolderRoots(const HolderRoots& roots) { m_holderRoots = roots; }

    ByteQueue m_queueRead;

private:
    friend uint32_t ThreadWatchComm(CommPort* port);
    CoreResult Fail(const std::string& reason);
    CoreResult RefuseHeld(const std::optional<PortHolder>& holder);
    // No device to open: brltty may have taken a CH340 adapter's away.
    CoreResult FailMissing(const std::string& reason);
    void ReleaseDevice();

    int m_comm = -1;
    bool m_ownsLine = false; // locked, no other holder: Close may flush it
    std::string m_portName;
    std::atomic<int32_t> m_connected{0};
    int m_closeEvent = -1; // eventfd that wakes the receive thread at Close
    std::thread m_watchThread;
    std::atomic<bool> m_receiving{false};
    uint16_t m_portId = 0;
    uint32_t m_baud = 0;
    CatalogRoots m_catalogRoots;
    HolderRoots m_holderRoots;
    IMessageObserver& m_observer;
};

// What the caller shows after a failed Open: failText ("Fail to open PORT3")
// with the reason, or the refusal of a held device as it is. When the device
// is missing and brltty runs, or brltty holds it, the reason says what
// brltty does.
CoreResult NamedOpenFailure(const CoreResult& failed, const std::string& failText);

// The receive thread's routine: 1 when it ends because the port was closed
// or went away, 0 when it cannot start its work.
uint32_t ThreadWatchComm(CommPort* port);

// Queues a received burst whole, or drops it and reports "m_QueueRead FULL!"
// when the queue cannot take all of it.
void QueueReceivedBurst(ByteQueue& queue, const uint8_t* data, int count,
                        IMessageObserver& observer);

// The radio line served by a real port: what the protocol and console use.
class CommPortLink : public IRadioLink {
public:
    explicit CommPortLink(CommPort& port) : m_port(port) {}
    int Write(const uint8_t* data, int count) override { return m_port.Write(data, count); }
    int GetCount() override { return m_port.m_queueRead.GetCount(); }
    bool Get(uint8_t& out) override { return m_port.m_queueRead.Get(out); }
    void Sleep(int milliseconds) override;
    void SetRts(bool on) override { m_port.SetRts(on); }
    void SetDtr(bool on) override { m_port.SetDtr(on); }

private:
    CommPort& m_port;
};
