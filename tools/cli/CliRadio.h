// SPDX-License-Identifier: GPL-3.0-or-later
// Getting a radio ready for a transfer from the command line, as the
// communication dialog does: the port opened at 4800 baud with RTS raised
// and DTR dropped, and the power-cycle request the radio needs.
#pragma once

#include <string>

class CCommPort;
class IRadioLink;

// Opens PORT (a COM name or a device path) and sets its modem lines through
// lines, the link the transfer runs on, so that a trace records them. On
// failure shows "Fail to open PORT%d" (or the device path when it has no COM
// number) with the system's reason as detail, closes the port and returns
// false.
bool OpenRadioPort(CCommPort& port, const std::string& name, IRadioLink& lines);

// Shows "You should turn off the radio, ..." and waits for Enter; yes (--yes)
// answers for the user. False when stdin ends first: the radio is not touched.
bool WaitForPowerCycle(bool yes);
