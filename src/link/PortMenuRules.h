// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that tie the Port menu to port indexes: the name of a listed port
// gives its zero-based index (COM1 is 0), an index gives the name to open,
// and after the list is rebuilt the remembered port is looked for again.
#pragma once

#include <string>
#include <vector>

// "COM3" -> 2, "COM10" -> 9, also with the "\\.\" prefix; -1 for any other name.
int PortIndexFromName(const std::string& comName);
// The name to open: 8 -> "COM9", 9 -> "\\.\COM10"; "" for a negative index.
std::string PortNameForIndex(int index);

// The COM name a listing starts with: "COM3" of
// "COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0" (the text up to the
// first blank).
std::string ListedComName(const std::string& listing);

// The Port menu holds at most six ports, as commands 109 to 114.
constexpr int kPortMenuSlots = 6;

// One filled Port-menu slot: the port's index, its COM name and its
// listing (what the menu shows).
struct PortSlot {
    int portIndex;
    std::string name;
    std::string listing;
};

// The slots of the Port menu from the system's list in its order: the first
// six ports whose listings start with a name that gives an index (others
// cannot be opened by index). A slot's name is the COM name alone.
std::vector<PortSlot> BuildPortSlots(const std::vector<std::string>& listedNames);

// The three values the port choice is made of.
struct PortChoice {
    int selectedPort;   // index of the port to open
    int portSlot;       // the Port menu slot carrying the check mark
    int rememberedPort; // PortMemory's m_portNumber: kept in the port-memory file
};

enum class RematchTime {
    AtStart,       // the view's first update: a miss also replaces the remembered port
    OnDeviceChange // after a device change: a miss keeps the remembered port
};

// slotPorts: the port index of each filled slot in menu order.
// Looks for choice.rememberedPort among the slots and updates choice; returns
// the slot where it was found, -1 when it is not listed.
int RematchRememberedPort(const std::vector<int>& slotPorts, RematchTime when, PortChoice& choice);
