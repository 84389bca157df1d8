// SPDX-License-Identifier: GPL-3.0-or-later
// The radio on the line, one for the window: the port the Port menu selected
// (and the port of each of its slots), the serial port opened for it and
// whether a port was ever opened, the port remembered between runs, the
// radio's firmware version, the image of its last read and the channel the
// console started on, and every port the system lists. The frame's
// Port menu, the view, the communication dialog, the console and Write to
// Several Radios share it; opening the selected port is done here only.
// Write to Several Radios takes its ports from here and opens each radio's
// own port (RadioTransfer): one session is the one radio on the line.
#pragma once

#include "eeprom/EepromImage.h"
#include "link/CommPort.h"
#include "link/PortMenuRules.h"
#include "model/CoreResult.h"
#include "model/PortMemory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IMessageObserver;

class RadioSession {
public:
    // portObserver: the port's receive-thread messages (CommPort).
    explicit RadioSession(IMessageObserver& portObserver);

    CommPort& Port() { return m_port; }
    // Opens the selected port at 4800 baud. When it cannot be opened, the port
    // is closed again and "Fail to open PORTn" comes back with the reason.
    CoreResult OpenSelectedPort();
    void ClosePort() { m_port.Close(); }
    // False until a port was opened once: the engines send nothing before.
    bool PortOpened() const { return m_portOpened; }

    // The index of the port to open (0 is COM1) and its name.
    int SelectedPort() const { return m_selectedPort; }
    std::string SelectedPortName() const { return PortNameForIndex(m_selectedPort); }

    // The ports the system lists ("COM3  FTDI ...  /dev/ttyUSB0"), as the
    // Port menu is built from them at start and at each device change.
    void SetListedPorts(const std::vector<std::string>& listings);
    // Every listed port by its COM name: "COM3".
    const std::vector<std::string>& ListedPortNames() const { return m_listedPortNames; }
    // The Port menu's filled slots in menu order (BuildPortSlots), their
    // port indexes, and the slot that carries the check mark.
    const std::vector<::PortSlot>& Slots() const { return m_slots; }
    std::vector<int> SlotPorts() const;
    int PortSlot() const { return m_portSlot; }
    // A Port menu item: its port is selected and remembered. False for a
    // slot that is not filled, which changes nothing.
    bool ChooseSlot(int slot);
    // Looks for the remembered port among the slots (RematchRememberedPort):
    // at start a miss also replaces the remembered port, after a device
    // change it keeps it.
    void RematchRememberedPort(RematchTime when);

    // The port-memory file, read at the first update. Without the file no
    // port is remembered until the ports are listed, and nothing is written
    // before.
    CoreResult ReadRememberedPort(const std::string& path);
    CoreResult WriteRememberedPort(const std::string& path) const;
    PortMemory& RememberedPort() { return m_portMemory; }

    // The version byte of the last read handshake, and the version as the
    // form shows it ("1 . 1").
    uint8_t RadioVersion() const { return m_radioVersion; }
    void SetRadioVersion(uint8_t version) { m_radioVersion = version; }
    const std::string& RadioVersionText() const { return m_radioVersionText; }
    void SetRadioVersionText(const std::string& text) { m_radioVersionText = text; }

    // The image of the last completed read; none before one.
    const std::optional<EepromImage>& ReadImage() const { return m_readImage; }
    void SetReadImage(const EepromImage& image) { m_readImage = image; }

    // The channel the console last started on, kept between its openings;
    // 0 again for a fresh configuration.
    int32_t ConsoleChannel() const { return m_consoleChannel; }
    void SetConsoleChannel(int32_t channel) { m_consoleChannel = channel; }

private:
    CommPort m_port;
    bool m_portOpened = false;
    int m_selectedPort = 0;
    int m_portSlot = 0;
    std::vector<::PortSlot> m_slots;
    std::vector<std::string> m_listedPortNames;
    PortMemory m_portMemory;
    uint8_t m_radioVersion = 0;
    std::string m_radioVersionText;
    std::optional<EepromImage> m_readImage;
    int32_t m_consoleChannel = 0;
};
