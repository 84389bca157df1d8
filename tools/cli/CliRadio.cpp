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

// The COM number of a port name ("COM3", "\\.\COM10"); 0 when it is none.
int ComNumberInName(const std::string& name) {
    const std::string::size_type com = name.rfind("COM");
    if (com != std::string::npos && (com == 0 || name.rfind("\\\\.\\", 0) == 0))
        return std::atoi(name.c_str() + com + 3);
    return 0;
}

} // namespace

RadioPort ResolveRadioPort(const std::string& name) {
    RadioPort port;
    port.name = name;
    CPortCatalog catalog;
    port.device = catalog.DeviceFor(name);
    port.identity = catalog.IdentityFor(name);
    port.comNumber = ComNumberInName(name);
    if (port.comNumber == 0)
        for (const PortEntry& entry : catalog.Scan())
            if (entry.device == port.device)
                port.comNumber = entry.comNumber;
    return port;
}

bool OpenRadioPort(CCommPort& port, const RadioPort& radioPort, IRadioLink& lines) {
    const int number = radioPort.comNumber;
    const uint16_t index = static_cast<uint16_t>(number > 0 ? number - 1 : 0);
    // A port the catalog does not know is opened by its name, to get the reason.
    const std::string& open = radioPort.device.empty() ? radioPort.name : radioPort.device;
    if (!port.Open(open, kBaud, index)) {
        const std::string what = number > 0 ? "Fail to open PORT" + std::to_string(number)
                                            : "Fail to open " + radioPort.name;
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
