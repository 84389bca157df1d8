// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioSession.h"

#include "TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(RadioSession, APortThatDoesNotOpenIsNamedWithItsReasonAndLeftClosed) {
    RadioSession session(SinkObserver());
    session.SetListedPorts({"COM251"}); // no system lists it
    // The rematch makes the selection: listing the ports comes first, and the only listed port is
    // then taken.
    session.RematchRememberedPort(RematchTime::AtStart);
    ASSERT_EQ(session.SelectedPortName(), "\\\\.\\COM251");
    const CoreResult opened = session.OpenSelectedPort();
    // A failed result converts to false; its text names the port and its reason is kept apart.
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Text(), "Fail to open PORT251");
    // The system's reason leads; a hint may follow it (brltty, while a
    // program of that name runs, as another test's stand-in does).
    EXPECT_EQ(opened.Reason().rfind("no such COM port", 0), 0u) << opened.Reason();
    EXPECT_FALSE(session.Port().IsConnected());
    EXPECT_FALSE(session.PortOpened());
}

TEST(RadioSession, AChosenSlotIsSelectedAndRemembered) {
    RadioSession session(SinkObserver());
    session.SetListedPorts({"COM3", "COM1", "COM10"});
    // A slot is a place in the list as given, not sorted, and port numbers are one below the COM
    // number: slot 2 is COM10, port 9.
    EXPECT_TRUE(session.ChooseSlot(2));
    EXPECT_EQ(session.PortSlot(), 2);
    EXPECT_EQ(session.SelectedPort(), 9);
    EXPECT_EQ(session.RememberedPort().m_portNumber, 9);
    // An empty slot changes nothing.
    EXPECT_FALSE(session.ChooseSlot(3));
    // Slot 3 is one past the end of the three listed ports, and -1 lies below the range.
    EXPECT_FALSE(session.ChooseSlot(-1));
    EXPECT_EQ(session.PortSlot(), 2);
    EXPECT_EQ(session.SelectedPort(), 9);
}

TEST(RadioSession, WithoutAPortMemoryFileNothingIsWrittenBeforeThePortsAreListed) {
    ScratchDir dir;
    const std::string path = dir.File("port.dat");
    RadioSession session(SinkObserver());
    // A missing file counts as a successful read, and the write that follows succeeds without
    // creating one.
    ASSERT_TRUE(session.ReadRememberedPort(path));
    ASSERT_TRUE(session.WriteRememberedPort(path));
    EXPECT_FALSE(std::ifstream(path).good());

    // Listed: a miss at start takes the first listed port, which is then written.
    session.SetListedPorts({"COM4", "COM2"});
    session.RematchRememberedPort(RematchTime::AtStart);
    // COM4 is first in the list, so port 3 is taken although COM2 has the lower number.
    EXPECT_EQ(session.SelectedPort(), 3);
    ASSERT_TRUE(session.WriteRememberedPort(path));
    // A second session shows that the choice reached the file and not just the first session's
    // memory.
    RadioSession next(SinkObserver());
    ASSERT_TRUE(next.ReadRememberedPort(path));
    EXPECT_EQ(next.RememberedPort().m_portNumber, 3);
}

TEST(RadioSession, ADeviceChangeKeepsTheRememberedPortThatWentAway) {
    RadioSession session(SinkObserver());
    // Port 3 is COM4, which the list below holds in slot 1.
    session.RememberedPort().m_portNumber = 3;
    session.SetListedPorts({"COM1", "COM4"});
    session.RematchRememberedPort(RematchTime::AtStart);
    ASSERT_EQ(session.PortSlot(), 1);
    session.SetListedPorts({"COM1"});
    // The selection falls back to COM1, port 0, but the memory keeps 3. At start, by contrast, a
    // miss also replaces the remembered port, as the test above shows.
    session.RematchRememberedPort(RematchTime::OnDeviceChange);
    EXPECT_EQ(session.SelectedPort(), 0);
    EXPECT_EQ(session.PortSlot(), 0);
    EXPECT_EQ(session.RememberedPort().m_portNumber, 3);
}
