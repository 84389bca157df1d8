// SPDX-License-Identifier: GPL-3.0-or-later
// Getting a radio ready for a transfer from the command line, as the
// communication dialog does: the port opened at 4800 baud with RTS raised
// and DTR dropped, and the power-cycle request the radio needs.
#pragma once

#include <string>

class CCommPort;
class IRadioLink;

// A port as the user named it, looked up once in the port catalog: several
// radios' threads then open their devices without scanning at the same time.
struct RadioPort {
    std::string name;     // "COM3" or a device path, as given
    std::string device;   // the device path to open; "" when the catalog has none
    std::string identity; // the serial/by-id name, else the device path, else the name
    int comNumber = 0;    // 0 when the port has none
};
RadioPort ResolveRadioPort(const std::string& name);

// Opens the port and sets its modem lines through lines, the link the
// transfer runs on, so that a trace records them. On failure shows "Fail to
// open PORT%d" (or the device path when it has no COM number) with the
// system's reason as detail, closes the port and returns false.
bool OpenRadioPort(CCommPort& port, const RadioPort& radioPort, IRadioLink& lines);

// Shows "You should turn off the radio, ..." and waits for Enter; yes (--yes)
// answers for the user. False when stdin ends first: the radio is not touched.
bool WaitForPowerCycle(bool yes);
