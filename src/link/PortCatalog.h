// SPDX-License-Identifier: GPL-3.0-or-later
// The system's serial ports under the names the radio software knows them by:
// "COM1", "COM2", ... Each device keeps the number it got when first seen,
// remembered by a stable identity in comports.conf, so an adapter that is
// unplugged and plugged in again comes back under the same name.
#pragma once

#include "link/UsbAdapterInfo.h"

#include <string>
#include <vector>

struct PortEntry {
    int comNumber;        // the n of "COM<n>"
    std::string device;   // the device path to open, e.g. /dev/ttyUSB0
    std::string identity; // the serial/by-id link name, else the device path
    UsbAdapter usb;       // maker, product and serial of a USB adapter (sysfs)
};

struct CatalogRoots {
    std::string sysfsRoot = "/sys";
    std::string devRoot = "/dev";
    std::string numbersFile;  // empty: ConfigDir()/comports.conf
    std::string settingsFile; // the program's settings (extra_ports); empty: SettingsPath()
};

class PortCatalog {
public:
    explicit PortCatalog(CatalogRoots roots = {});

    // The system's ports now, numbers assigned and remembered, sorted by number.
    std::vector<PortEntry> Scan();
    // "COM3", "\\.\COM10", "serial:A10K1234" or a device path (also a
    // serial/by-id link) -> the device path; "" when unknown.
    std::string DeviceFor(const std::string& name);
    // What the service log names a port by: its serial/by-id name, else its
    // device path, else the name as given.
    std::string IdentityFor(const std::string& name);

    const CatalogRoots& Roots() const { return m_roots; }

private:
    CatalogRoots m_roots;
};

// "COM<n>" for a catalog number.
std::string ComName(int comNumber);

// The port a name means among ports: "COM3" (or "\\.\COM3") by number,
// "serial:A10K1234" by the adapter's serial number, a path by the device it
// resolves to (so a /dev/serial/by-id/ link finds its adapter). nullptr when
// none does.
const PortEntry* FindPort(const std::vector<PortEntry>& ports, const std::string& name);

// "FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0" for a USB adapter, the
// device path alone for any other port.
std::string PortDescription(const PortEntry& port);
// The port as the Port menu and `ports` list it: "COM3  " and its description.
std::string PortListing(const PortEntry& port);
