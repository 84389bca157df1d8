// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's end of the serial line: a pseudo-terminal pair. The
// program opens the slave device as its serial port; the simulator reads
// and writes the master. The simulator keeps the slave open itself, so the
// line stays up while the program closes and reopens its port.
#pragma once

#include "model/CoreResult.h"

#include <string>

class PtyLine {
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // Opens the pair, slave raw at 8N1; a failure tells why.
    CoreResult Open();
    // Makes path a symlink to the slave device (replacing an older symlink).
    CoreResult Link(const std::string& path);
    // The line's hang-up: closes both ends and removes the symlink.
    void Close();

    int Master() const { return m_master; }
    const std::string& SlavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_linkPath;
};
