// SPDX-License-Identifier: GPL-3.0-or-later
// The port against a pseudo-terminal: the test holds the master side and
// plays the radio, the port opens the slave side by its path as it would a
// serial adapter.
#include "link/CommPort.h"
#include "link/ModemLines.h"
#include "link/PortMenuRules.h"
#include "model/AppPaths.h"

#include "TestSupport.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using namespace std::chrono_literals;

// The radio's end of the line.
class PtyPeer {
public:
    // Opens the master side and makes the slave side available. If a step fails the path stays
    // empty, which is what the fixture checks before it opens the port.
    PtyPeer() {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process.
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slavePath = ptsname(m_master);
    }
    ~PtyPeer() { HangUp(); }
    const std::string& SlavePath() const { return m_slavePath; }
    int MasterFd() const { return m_master; }
    void Send(const std::vector<uint8_t>& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take fewer bytes than offered, so the loop goes on from where the last
            // one stopped.
            const ssize_t n = write(m_master, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<size_t>(n);
        }
    }
    // Whatever arrives within the time given, up to count bytes.
    std::vector<uint8_t> Receive(size_t count, std::chrono::milliseconds within = 2000ms) {
        std::vector<uint8_t> got;
        // The steady clock does not jump when the system time is set, so the limit stays true.
        const auto until = std::chrono::steady_clock::now() + within;
        while (got.size() < count && std::chrono::steady_clock::now() < until) {
            pollfd in{m_master, POLLIN, 0};
            // Waits in slices of 20 ms, so that the deadline is looked at again even when nothing
            // arrives.
            if (poll(&in, 1, 20) <= 0 || !(in.revents & POLLIN))
                continue;
            uint8_t chunk[4096];
            const ssize_t n = read(m_master, chunk, sizeof chunk);
            if (n <= 0)
                break;
            got.insert(got.end(), chunk, chunk + n);
        }
        return got;
    }
    void HangUp() {
        if (m_master >= 0)
            close(m_master);
        // Marks the master as closed. The destructor calls HangUp as well, and without this it
        // would close the same number twice, perhaps by then another file's.
        m_master = -1;
    }

private:
    int m_master = -1;
    std::string m_slavePath;
};

// A message sink the receive thread may report to while the test looks.
class SharedSink : public IMessageSink {
public:
    // Takes the place of the current sink and remembers it; the destructor puts it back, so such
    // sinks have to end in the reverse order of their making.
    SharedSink() : m_previous(GetMessageSink()) { SetMessageSink(this); }
    ~SharedSink() override { SetMessageSink(m_previous); }
    MsgAnswer Show(const std::string& text, MsgButtons /*buttons*/,
                   const std::string& /*detail*/) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
        // Set after the text is stored, so a test that sees a count above 0 finds the text in
        // Texts().
        m_count = static_cast<int>(m_texts.size());
        return MsgAnswer::Ok;
    }
    int Count() const { return m_count.load(); }
    // Returns a copy made under the lock, which stays valid while the receive thread adds more.
    std::vector<std::string> Texts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    IMessageSink* m_previous;
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
    // Atomic, so that a waiting test can poll it without the lock.
    std::atomic<int> m_count{0};
};

// Starts 5, 18, 31 and runs through all 256 byte values before it repeats, control characters
// included.
std::vector<uint8_t> Pattern(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + 5);
    return bytes;
}

std::vector<uint8_t> TakeAll(ByteQueue& queue) {
    std::vector<uint8_t> bytes;
    // The count is read once: bytes that arrive during the loop stay in the queue.
    const int n = queue.GetCount();
    for (int i = 0; i < n; ++i) {
        uint8_t b = 0;
        if (queue.Get(b))
            bytes.push_back(b);
    }
    return bytes;
}

class CommPortOverPty : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can take an open port
    // for granted.
    void SetUp() override {
        ASSERT_FALSE(peer.SlavePath().empty()) << "no pseudo-terminal available";
        ASSERT_TRUE(Succeeded(port.Open(peer.SlavePath(), 4800, 0)));
    }
    // The order matters at the end: members are destroyed in reverse, so the port goes first,
    // while the line and the sink it may report to still exist.
    SharedSink messages;
    PtyPeer peer;
    CommPort port{SinkObserver()};
};
} // namespace

TEST_F(CommPortOverPty, BytesFromThePeerArriveInTheQueueInOrder) {
    const std::vector<uint8_t> reply = {0xAA, 0x13, 0x00, 0x0D, 0x0A, 0xFF};
    peer.Send(reply);
    // The bytes come in on the port's own thread, so the test has to wait for the count before it
    // takes them.
    ASSERT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 6; }));
    EXPECT_EQ(TakeAll(port.m_queueRead), reply);
    EXPECT_TRUE(port.IsConnected());
    EXPECT_TRUE(port.IsReceiving());
}

TEST_F(CommPortOverPty, WriteReachesThePeerUnchanged) {
    // Bytes a terminal would translate (CR, LF, XON, XOFF, DEL) go through raw.
    const std::vector<uint8_t> frame = {0x76, 0x57, 0xCD, 0x0D, 0x0A, 0x11, 0x13, 0x7F, 0x00};
    EXPECT_EQ(port.Write(frame.data(), static_cast<int>(frame.size())),
              static_cast<int>(frame.size()));
    EXPECT_EQ(peer.Receive(frame.size()), frame);
}

TEST_F(CommPortOverPty, ASecondOpenOfAHeldPortFails) {
    // What the holder sent and the radio has not taken yet stays on the line.
    const uint8_t frame[] = {0x71, 0x52, 0xC3};
    ASSERT_EQ(port.Write(frame, 3), 3);
    CommPort second{SinkObserver()};
    // The holder named in the message is this very process, as both ports live in the test
    // program. The name in brackets ties the test to its executable being called test_link.
    EXPECT_EQ(second.Open(peer.SlavePath(), 4800, 0).Text(),
              peer.SlavePath() + " is in use by PID " + std::to_string(getpid()) + " (test_link)");
    // Closing the port that failed to open must not touch the line either; the three bytes are
    // read only after it.
    second.Close();
    EXPECT_EQ(peer.Receive(3), std::vector<uint8_t>(frame, frame + 3));
    // The same object opened twice is refused as well, and keeps its port.
    EXPECT_FALSE(port.Open(peer.SlavePath(), 4800, 0));
    // A byte sent after the refused second open still arrives, so the first opening is still at
    // work.
    peer.Send({0x42});
    EXPECT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 1; }));
}

TEST_F(CommPortOverPty, PortIsFreeAgainAfterClose) {
    port.Close();
    CommPort second{SinkObserver()};
    // The third argument is the number the port reports as its id. A value other than the
    // fixture's 0 shows that it comes from this call.
    EXPECT_TRUE(Succeeded(second.Open(peer.SlavePath(), 4800, 3)));
    EXPECT_EQ(second.PortId(), 3);
}

TEST_F(CommPortOverPty, HangUpOfThePeerEndsTheReceiveThread) {
    peer.Send({0x01, 0x02});
    // Both bytes have to be in the queue before the hang-up, or they could be lost with the line.
    ASSERT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 2; }));
    peer.HangUp();
    // The thread has to end by itself, since Close has not been called yet.
    EXPECT_TRUE(WaitFor([&] { return !port.IsReceiving(); }, 1000ms));
    const uint8_t frame[] = {0x71, 0x52, 0xC3};
    // Allows an error value as well as a short count; only a full write would be wrong.
    EXPECT_LT(port.Write(frame, 3), 3);
    port.Close();
    EXPECT_FALSE(port.IsConnected());
    // Neither the hang-up nor Close empties the queue, and the end of the line brings no message.
    EXPECT_EQ(port.m_queueRead.GetCount(), 2);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CommPortOverPty, CloseWhileIdleStopsTheThread) {
    port.Close();
    EXPECT_FALSE(port.IsConnected());
    EXPECT_FALSE(port.IsReceiving());
    port.Close(); // closing a closed port does nothing
}

TEST_F(CommPortOverPty, UntakenBytesOutliveCloseAndOpen) {
    peer.Send({0xAA, 0x07});
    ASSERT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 2; }));
    port.Close();
    // Opening again does not clear the queue, so the new byte joins behind the two old ones and
    // the count to wait for is 3.
    ASSERT_TRUE(Succeeded(port.Open(peer.SlavePath(), 4800, 0)));
    peer.Send({0x55});
    ASSERT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 3; }));
    EXPECT_EQ(TakeAll(port.m_queueRead), (std::vector<uint8_t>{0xAA, 0x07, 0x55}));
}

TEST_F(CommPortOverPty, ModemLinesAreQuietlyIgnoredOnAPty) {
    // A pseudo-terminal has no modem lines to set. The port swallows that failure: bytes still
    // arrive and no message is shown.
    port.SetRts(true);
    port.SetDtr(false);
    port.SetRts(false);
    port.SetDtr(true);
    peer.Send({0x33});
    EXPECT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 1; }));
    EXPECT_TRUE(messages.Texts().empty());

    // The function beneath does report the failure, for a terminal without such lines as well as
    // for an invalid descriptor.
    EXPECT_FALSE(SetModemLine(peer.MasterFd(), ModemLine::Rts, true));
    EXPECT_FALSE(SetModemLine(-1, ModemLine::Dtr, true));
}

TEST_F(CommPortOverPty, AFullQueueDropsLaterBurstsWithAMessage) {
    // Exactly as many bytes as the queue holds.
    const std::vector<uint8_t> bytes = Pattern(8191);
    // Sent in pieces of 1000, the ninth and last one of 191 bytes.
    for (size_t at = 0; at < bytes.size(); at += 1000)
        peer.Send(std::vector<uint8_t>(
            bytes.begin() + static_cast<std::ptrdiff_t>(at),
            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 1000))));
    // The queue has to be full before the next bytes are sent, so that none of them can find room.
    ASSERT_TRUE(WaitFor([&] { return port.m_queueRead.GetCount() == 8191; }));
    peer.Send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The ten bytes may arrive in more than one burst, each with its own message, so the test
    // waits for at least one and looks only at the first.
    ASSERT_TRUE(WaitFor([&] { return messages.Count() > 0; }));
    // Closed before the queue is emptied, so that no late burst can slip into the room being made.
    port.Close();
    EXPECT_EQ(messages.Texts().front(), "m_QueueRead FULL!");
    EXPECT_EQ(TakeAll(port.m_queueRead), bytes);
}

TEST_F(CommPortOverPty, WriteToAPeerThatNeverReadsGivesUp) {
    // At 230400 baud the time-out is the margin alone; the pty's buffer fills
    // long before a megabyte is written.
    port.Close();
    ASSERT_TRUE(Succeeded(port.Open(peer.SlavePath(), 230400, 0)));
    const std::vector<uint8_t> lot = Pattern(1 << 20);
    // With nobody reading, Write has to return after its time-out with the number of bytes that
    // did get out, not block for good.
    const int sent = port.Write(lot.data(), static_cast<int>(lot.size()));
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(lot.size()));
}

// Two names are placeholders, "<scratch-file>" and "<pty>", because their paths exist only once
// the test runs. The reason is the beginning of the expected text, not the whole.
struct OpenFailure {
    const char* what;
    std::string name;
    uint32_t baud;
    std::string reason;
};

void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.what;
}

class CommPortOpen : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(CommPortOpen, FailsWithTheReason) {
    ScratchDir scratch;
    WriteBytes(scratch.File("plain-file"), {1, 2, 3});
    PtyPeer peer;
    const OpenFailure c = GetParam();
    std::string name = c.name;
    if (name == "<scratch-file>")
        name = scratch.File("plain-file");
    if (name == "<pty>")
        name = peer.SlavePath();
    CommPort port{SinkObserver()};
    // Points the port lookup at the scratch folder, where none of these files exist. COM7 is
    // therefore unknown even on a machine that has such a port.
    port.SetCatalogRoots({scratch.File("sys"), scratch.File("dev"), scratch.File("comports.conf"),
                          scratch.File("settings.conf")});
    const CoreResult opened = port.Open(name, c.baud, 0);
    EXPECT_FALSE(opened);
    // Matches at the beginning only, so the message may go on with details.
    EXPECT_EQ(opened.Reason().rfind(c.reason, 0), 0u) << opened.Reason();
    EXPECT_FALSE(port.IsConnected());
    // Closing after a failed open has to be harmless.
    port.Close();
}

// 4801 is one off the rate used elsewhere here, so an odd rate has to be refused, not rounded.
// That case needs a real terminal, or the name would fail first.
INSTANTIATE_TEST_SUITE_P(
    Port, CommPortOpen,
    ::testing::Values(OpenFailure{"UnknownComName", "COM7", 4800, "no such COM port"},
                      OpenFailure{"NotAComName", "LPT1", 4800, "no such COM port"},
                      OpenFailure{"MissingDevice", "/nonexistent/ttyUSB9", 4800,
                                  "No such file or directory"},
                      OpenFailure{"NotATerminal", "<scratch-file>", 4800, "not a serial port"},
                      OpenFailure{"OddBaud", "<pty>", 4801, "unsupported baud rate"}),
    [](const auto& info) { return std::string(info.param.what); });

// "COMn" is opened through the catalog; numbers from COM10 on carry the
// device prefix in their name.
class CommPortByComName : public ::testing::TestWithParam<int> {};

TEST_P(CommPortByComName, OpensTheDeviceMappedToTheIndex) {
    const int index = GetParam();
    ScratchDir scratch;
    PtyPeer peer;
    // Builds a small copy of the system's device tree in which ttyUSB0 has a device folder, as a
    // real adapter does.
    ASSERT_TRUE(MakeFolders(scratch.File("sys/class/tty/ttyUSB0/device")));
    ASSERT_TRUE(MakeFolders(scratch.File("dev")));
    // The adapter's device name leads to the pseudo-terminal, so opening it reaches the peer.
    ASSERT_EQ(symlink(peer.SlavePath().c_str(), scratch.File("dev/ttyUSB0").c_str()), 0);
    // COM numbers are one above the index: index 8 writes "pin:ttyUSB0=9", which ties the adapter
    // to COM9.
    const std::string pin = "pin:ttyUSB0=" + std::to_string(index + 1) + "\n";
    WriteText(scratch.File("comports.conf"), pin);

    CommPort port{SinkObserver()};
    port.SetCatalogRoots({scratch.File("sys"), scratch.File("dev"), scratch.File("comports.conf"),
                          scratch.File("settings.conf")});
    const std::string name = PortNameForIndex(index);
    ASSERT_TRUE(Succeeded(port.Open(name, 4800, static_cast<uint16_t>(index))));
    // The port keeps the COM name it was opened by, not the device path found for it.
    EXPECT_EQ(port.PortName(), name);
    const uint8_t frame[] = {0x76, 0x57, 0xCD};
    EXPECT_EQ(port.Write(frame, 3), 3);
    EXPECT_EQ(peer.Receive(3), std::vector<uint8_t>(frame, frame + 3));
}

// The indexes stand for COM1, COM9, COM10 and COM12; 8 and 9 lie on the two sides of the change in
// naming.
INSTANTIATE_TEST_SUITE_P(Port, CommPortByComName, ::testing::Values(0, 8, 9, 11),
                         ::testing::PrintToStringParamName());
