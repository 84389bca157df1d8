// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRadio.h"

#include "CliCommon.h"

#include "link/CCommPort.h"
#include "link/PortCatalog.h"
#include "link/RadioLink.h"
#include "model/Messages.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr uint32_t kBaud = 4800;
constexpr const char kTurnRadioOffAndOn[] =
    "You should turn off the radio, \n and then turn on the radio again";

// The COM number of a port name ("COM3", "\\.\COM10") or of a device path
// the catalog knows; 0 when there is none.
int ComNumberOf(const std::string& name, CPortCatalog& catalog) {
    const std::string::size_type com = name.rfind("COM");
    if (com != std::string::npos && (com == 0 || name.rfind("\\\\.\\", 0) == 0))
        return std::atoi(name.c_str() + com + 3);
    for (const PortEntry& entry : catalog.Scan())
        if (entry.device == name)
            return entry.comNumber;
    return 0;
}

} // namespace

bool OpenRadioPort(CCommPort& port, const std::string& name, IRadioLink& lines) {
    CPortCatalog catalog;
    const int number = ComNumberOf(name, catalog);
    const uint16_t index = static_cast<uint16_t>(number > 0 ? number - 1 : 0);
    if (!port.Open(name, kBaud, index)) {
        const std::string what =
            number > 0 ? "Fail to open PORT" + std::to_string(number) : "Fail to open " + name;
        ShowMessage(what, MsgButtons::Ok, port.LastOpenError());
        port.Close();
        return false;
    }
    lines.SetRts(true);
    lines.SetDtr(false);
    return true;
}

bool WaitForPowerCycle(bool yes) {
    ShowMessage(kTurnRadioOffAndOn);
    if (yes)
        return true;
    std::fprintf(stderr, "Press Enter when the radio is on again (Ctrl+D cancels). ");
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line)) {
        std::fprintf(stderr, "\n%s: no answer on stdin; the radio was not touched\n", kProgramName);
        return false;
    }
    return true;
}
