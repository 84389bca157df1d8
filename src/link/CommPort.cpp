// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/CommPort.h"

#include "link/ModemLines.h"
#include "link/PortMenuRules.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int kReadChunk = 2048;
// Allowance on top of the per-byte write time-out for scheduling and the
// driver's own latency (USB adapters hand bytes on in frames).
constexpr int kWriteMarginMs = 250;

struct BaudCode {
    uint32_t baud;
    speed_t code;
};
const BaudCode kBaudCodes[] = {{1200, B1200},   {2400, B2400},     {4800, B4800},
                               {9600, B9600},   {19200, B19200},   {38400, B38400},
                               {57600, B57600}, {115200, B115200}, {230400, B230400}};

bool BaudToCode(uint32_t baud, speed_t& code) {
    for (const BaudCode& entry : kBaudCodes) {
        if (entry.baud == baud) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

std::string OpenErrorText(int error) {
    std::string text = std::strerror(error);
    if (error == EACCES)
        text += " (the user must be a member of the dialout group)";
    return text;
}

// 8N1 raw, no flow control of either kind.
CoreResult SetLine(int fd, uint32_t baud) {
    speed_t code;
    if (!BaudToCode(baud, code))
        return CoreResult::Because("unsupported baud rate " + std::to_string(baud));
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return CoreResult::Because(std::string("not a serial port: ") + std::strerror(errno));
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With the descriptor non-blocking this makes an empty read fail with
    // EAGAIN, so that a read of 0 means the other side has hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, code);
    cfsetospeed(&tio, code);
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return CoreResult::Because(std::strerror(errno));
    return {};
}

constexpr const char kBrailleServiceHint[] =
    "brltty, the braille display service, takes CH340 adapters for itself: see "
    "\"The programming cable\" in the user guide";

// A program of ours that lost the lock to this port object still has the
// device open for a moment: only a holder seen twice, this far apart, counts.
constexpr int kHolderRecheckMs = 50;

// The port as the user knows it: "COM10" for "\\.\COM10", a path as it is.
std::string ShownPortName(const std::string& name) {
    const int index = PortIndexFromName(name);
    return index >= 0 ? ComName(index + 1) : name;
}

int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}
} // namespace

CommPort::CommPort(IMessageObserver& observer) : m_observer(observer) {
    m_queueRead.Clear();
}

CommPort::~CommPort() {
    Close();
}

CoreResult CommPort::Fail(const std::string& reason) {
    ReleaseDevice();
    return CoreResult::Because(reason);
}

CoreResult CommPort::RefuseHeld(const std::optional<PortHolder>& holder) {
    const PortHolder heldBy = holder.value_or(PortHolder{});
    ReleaseDevice();
    return CoreResult::Failure(InUseText(ShownPortName(m_portName), heldBy),
                               IsBrailleService(heldBy) ? kBrailleServiceHint : std::string());
}

CoreResult CommPort::FailMissing(const std::string& reason) {
    return Fail(BrailleServiceRuns(m_holderRoots) ? reason + "; " + kBrailleServiceHint : reason);
}

CoreResult NamedOpenFailure(const CoreResult& failed, const std::string& failText) {
    return failed.Text().empty() ? failed.Named(failText) : failed;
}

CoreResult CommPort::Open(const std::string& name, uint32_t baud, uint16_t portId) {
    m_portId = portId;
    m_portName = name;
    if (m_comm >= 0) // this object holds a port already: like a second open without sharing
        return CoreResult::Because(std::strerror(EBUSY));
    m_connected = 0;

    PortCatalog catalog(m_catalogRoots);
    const std::string device = catalog.DeviceFor(name);
    if (device.empty())
        return FailMissing("no such COM port");

    m_comm = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_comm < 0) {
        const int error = errno;
        // EBUSY: another program holds the terminal in exclusive mode.
        if (error == EBUSY)
            return RefuseHeld(FindLockHolder(device, m_holderRoots));
        return error == ENOENT ? FailMissing(OpenErrorText(error)) : Fail(OpenErrorText(error));
    }
    // No sharing: the advisory lock also holds against root, for whom the
    // exclusive mode of the terminal does not count.
    if (flock(m_comm, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            return Fail(std::strerror(errno));
        // Our own descriptor goes first, so that the holder finds it closed.
        ReleaseDevice();
        return RefuseHeld(FindLockHolder(device, m_holderRoots));
    }
    // A program that opened the device without locking it still holds it.
    if (FindOtherHolder(device, m_holderRoots)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kHolderRecheckMs));
        if (const auto holder = FindOtherHolder(device, m_holderRoots))
            return RefuseHeld(holder);
    }
    // From here the line is ours: closing it flushes it and ends the exclusive mode.
    m_ownsLine = true;
    if (ioctl(m_comm, TIOCEXCL) != 0)
        return Fail(std::string("not a serial port: ") + std::strerror(errno));
    if (const CoreResult line = SetLine(m_comm, baud); !line)
        return Fail(line.Reason());
    m_baud = baud;
    tcflush(m_comm, TCIOFLUSH);
    SetModemLine(m_comm, ModemLine::Rts, true);
    SetModemLine(m_comm, ModemLine::Dtr, true);

    m_closeEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_closeEvent < 0)
        return Fail(std::strerror(errno));

    m_connected = 1;
    m_receiving = true;
    try {
        m_watchThread = std::thread([this] { ThreadWatchComm(this); });
    } catch (const std::system_error& e) {
        m_receiving = false;
        m_connected = 0;
        return Fail(e.what());
    }
    return {};
}

void CommPort::Close() {
    m_connected = 0;
    if (m_watchThread.joinable()) {
        const uint64_t one = 1;
        if (write(m_closeEvent, &one, sizeof one) < 0) {
            // An eventfd write only fails when its counter is full, which
            // already wakes the thread.
        }
        m_watchThread.join();
    }
    ReleaseDevice();
}

void CommPort::ReleaseDevice() {
    if (m_comm >= 0) {
        // A refused open leaves the holder's line as it is: no flush, and its
        // exclusive mode stays.
        if (m_ownsLine) {
            ioctl(m_comm, TIOCNXCL);
            tcflush(m_comm, TCIOFLUSH);
        }
        close(m_comm);
        m_comm = -1;
        m_ownsLine = false;
    }
    if (m_closeEvent >= 0) {
        close(m_closeEvent);
        m_closeEvent = -1;
    }
}

int CommPort::Write(const uint8_t* data, int count) {
    if (m_comm < 0 || !m_connected || count <= 0)
        return 0;
    const int perByteMs = static_cast<int>(19200 / m_baud);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(int64_t{count} * perByteMs + kWriteMarginMs);
    int sent = 0;
    while (sent < count) {
        const ssize_t n = write(m_comm, data + sent, static_cast<size_t>(count - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return sent; // hang-up or I/O error: the protocol sees the missing reply
        pollfd out{m_comm, POLLOUT, 0};
        const int ready = poll(&out, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return sent;
    }
    while (tcdrain(m_comm) != 0 && errno == EINTR) {
    }
    return sent;
}

int CommPort::Read(uint8_t* buffer, int max) {
    if (m_comm < 0 || max <= 0)
        return 0;
    for (;;) {
        const ssize_t n = read(m_comm, buffer, static_cast<size_t>(max));
        if (n > 0)
            return static_cast<int>(n);
        if (n == 0)
            return -1; // end of file: the other side hung up
        if (errno == EINTR)
            continue;
        return errno == EAGAIN ? 0 : -1;
    }
}

void CommPort::SetRts(bool on) {
    SetModemLine(m_comm, ModemLine::Rts, on);
}

void CommPort::SetDtr(bool on) {
    SetModemLine(m_comm, ModemLine::Dtr, on);
}

void QueueReceivedBurst(ByteQueue& queue, const uint8_t* data, int count,
                        IMessageObserver& observer) {
    if (!queue.PutBurst(data, count))
        observer.Message("m_QueueRead FULL!", std::string());
}

uint32_t ThreadWatchComm(CommPort* port) {
    pollfd watched[2] = {{port->m_comm, POLLIN, 0}, {port->m_closeEvent, POLLIN, 0}};
    uint8_t chunk[kReadChunk];
    bool started = false;
    uint32_t result = 1;
    while (port->m_connected.load()) {
        const int ready = poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        const int device = ready > 0 ? watched[0].revents : 0;
        if (ready < 0 || (!started && (device & POLLNVAL))) {
            if (!started) {
                port->m_observer.Message("Error while Creating ThreadWatchComm," + port->m_portName,
                                         std::string());
                result = 0;
            }
            break;
        }
        started = true;
        if (watched[1].revents & POLLIN)
            break; // Close
        bool gone = (device & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        if (device & (POLLIN | POLLHUP | POLLERR)) {
            int n;
            while ((n = port->Read(chunk, kReadChunk)) > 0)
                QueueReceivedBurst(port->m_queueRead, chunk, n, port->m_observer);
            gone = gone || n < 0;
        }
        if (gone)
            break;
    }
    port->m_receiving = false;
    return result;
}

void CommPortLink::Sleep(int milliseconds) {
    if (milliseconds <= 0)
        return;
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}
