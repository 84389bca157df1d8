// SPDX-License-Identifier: GPL-3.0-or-later
// The Port menu with a fake list of serial ports.
#include "GuiTestSupport.h"

#include "TestSupport.h"
#include "model/AppPaths.h"
#include "model/PortMemory.h"

#include <QAction>
#include <QMenu>

namespace {
// Feeds the window a made-up port list through the fixture's m_ports and compares the resulting
// menu, selection and stored port with what is expected. The list, and any remembered port, must
// be set before Start(); later changes reach the window through OnDeviceChange(). Port numbers
// count from zero, so COM3 is 2, while action names count up from 109 by menu position.
// MenuTexts() flattens the menu into strings in which a trailing asterisk marks the checked entry.
class PortMenuTest : public GuiFixture {
protected:
    QStringList MenuTexts() {
        QStringList texts;
        for (QAction* action : Frame().findChild<QMenu*>("port_menu")->actions())
            texts << action->objectName() + "=" + action->text() + (action->isChecked() ? "*" : "");
        return texts;
    }
    void RememberPort(int port) {
        const PortMemory memory{port};
        ASSERT_TRUE(memory.Write(PortMemoryPath()));
    }
    int StoredPort() {
        // Starts at -1 because 0 already means COM1, so a number that was never filled in can't
        // pass for a port.
        PortMemory memory{-1};
        EXPECT_TRUE(memory.Read(PortMemoryPath()));
        return memory.m_portNumber;
    }
};
} // namespace

TEST_F(PortMenuTest, AtMostSixPortsInTheSystemsOrder) {
    m_ports = {"COM3", "COM1", "COM10", "COM4", "COM5", "COM6", "COM7"};
    Start();
    EXPECT_EQ(MenuTexts(), (QStringList{"109=COM3*", "110=COM1", "111=COM10", "112=COM4",
                                        "113=COM5", "114=COM6"}));
    // Slots keep the listed order without sorting: COM10 is third and gives 9. COM7, the seventh,
    // gets no slot.
    EXPECT_EQ(View().Session().SlotPorts(), (std::vector<int>{2, 0, 9, 3, 4, 5}));
    // No remembered port: the first listed one is taken.
    EXPECT_EQ(View().Session().SelectedPort(), 2);
    EXPECT_EQ(View().Session().RememberedPort().m_portNumber, 2);
}

TEST_F(PortMenuTest, EachPortShowsItsAdapterAndIsChosenByItsComName) {
    m_ports = {"COM1  /dev/ttyS0", "COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0",
               "COM4  Black & Decker Serial  /dev/ttyUSB1"};
    Start();
    // The ampersand is doubled because Qt takes a single one in an action's text as the mark of a
    // shortcut letter.
    EXPECT_EQ(MenuTexts(), (QStringList{"109=COM1  /dev/ttyS0*",
                                        "110=COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0",
                                        "111=COM4  Black && Decker Serial  /dev/ttyUSB1"}));
    Frame().findChild<QAction*>("110")->trigger();
    EXPECT_EQ(View().Session().SelectedPort(), 2);
    EXPECT_EQ(StoredPort(), 2);
    EXPECT_EQ(View().Session().ListedPortNames(),
              (std::vector<std::string>{"COM1", "COM3", "COM4"}));
}

TEST_F(PortMenuTest, RememberedPortIsSelectedAtStart) {
    RememberPort(9);
    m_ports = {"COM1", "COM3", "COM10"};
    Start();
    EXPECT_EQ(View().Session().SelectedPort(), 9);
    // The slot is the position in the list, not the port number: COM10 is port 9 in slot 2.
    EXPECT_EQ(View().Session().PortSlot(), 2);
    EXPECT_EQ(MenuTexts(), (QStringList{"109=COM1", "110=COM3", "111=COM10*"}));
}

TEST_F(PortMenuTest, PulledAdapterComesBackSelected) {
    RememberPort(3);
    m_ports = {"COM1", "COM4"};
    Start();
    ASSERT_EQ(View().Session().SelectedPort(), 3);

    m_ports = {"COM1"};
    Frame().OnDeviceChange();
    EXPECT_EQ(View().Session().SelectedPort(), 0);
    EXPECT_EQ(MenuTexts(), QStringList{"109=COM1*"});
    // Falling back to COM1 must not replace the remembered COM4, or the adapter could not be
    // selected again on its return.
    EXPECT_EQ(View().Session().RememberedPort().m_portNumber, 3);

    m_ports = {"COM4", "COM1"};
    // COM4 returns in slot 0 instead of slot 1, so it has to be found by number, not by position.
    Frame().OnDeviceChange();
    EXPECT_EQ(View().Session().SelectedPort(), 3);
    EXPECT_EQ(MenuTexts(), (QStringList{"109=COM4*", "110=COM1"}));
}

TEST_F(PortMenuTest, ChoosingAPortWritesThePortMemoryAtOnce) {
    m_ports = {"COM1", "COM3"};
    Start();
    Frame().findChild<QMenu*>("port_menu")->actions().at(1)->trigger();
    EXPECT_EQ(StoredPort(), 2);
    EXPECT_EQ(View().Session().SelectedPort(), 2);
    EXPECT_EQ(View().Session().RememberedPort().m_portNumber, 2);
    EXPECT_EQ(MenuTexts(), (QStringList{"109=COM1", "110=COM3*"}));
}

TEST_F(PortMenuTest, UnreadableListLeavesTheMenuAsItWas) {
    m_ports = {"COM2"};
    Start();
    m_portListReadable = false;
    Frame().OnDeviceChange();
    // A failed listing differs from an empty one: COM2 stays listed and checked.
    EXPECT_EQ(MenuTexts(), QStringList{"109=COM2*"});
}

TEST_F(PortMenuTest, NoPortsGiveAnEmptyMenu) {
    m_ports = {};
    Start();
    EXPECT_TRUE(MenuTexts().isEmpty());
}
