// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port the program remembers between runs, kept in the
// port-memory file as 4 bytes (ConfigFileLayout.h). The window owns it; it is
// no part of the configuration, so New, Open, undo and the recovery copy
// leave it alone. Read and Write live in ConfigFile.cpp beside the
// configuration file, whose field and file helpers they share.
#pragma once

#include "model/CoreResult.h"

#include <cstdint>
#include <string>

struct PortMemory {
    int32_t m_portNumber = 0; // index of the remembered port: 0 is COM1

    // A failure comes back as "Cannot Open File!" / "Cannot Save File!" with
    // the reason, for the caller to show; m_portNumber is then left as it was.
    CoreResult Read(const std::string& path);
    CoreResult Write(const std::string& path) const;
};
