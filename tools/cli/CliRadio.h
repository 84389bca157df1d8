// SPDX-License-Identifier: GPL-3.0-or-later
// The power-cycle request a radio needs before a write, asked on the
// command line as the communication dialog asks it.
#pragma once

#include <string>

// Shows "You should turn off the radio, ..." and waits for Enter; yes (--yes)
// answers for the user. False when stdin ends first: the radio is not touched.
bool WaitForPowerCycle(bool yes);
