// SPDX-License-Identifier: GPL-3.0-or-later
// The modem-control lines RTS and DTR of an open serial device.
#pragma once

enum class ModemLine { Rts, Dtr };

// Raises or drops one line. A device without modem lines (a pseudo-terminal)
// refuses the request; that is not an error: returns false and changes nothing.
bool SetModemLine(int fd, ModemLine line, bool on);
