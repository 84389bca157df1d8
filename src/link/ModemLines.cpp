// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ModemLines.h"

#include <sys/ioctl.h>

bool SetModemLine(int fd, ModemLine line, bool on) {
    if (fd < 0)
        return false;
    int bits = line == ModemLine::Rts ? TIOCM_RTS : TIOCM_DTR;
    // TIOCMBIS and TIOCMBIC change just the bits passed, so the other line stays put.
    return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
}
