// SPDX-License-Identifier: GPL-3.0-or-later
// The system's serial ports under the names the radio software knows them by:
// "COM1", "COM2", ... Each device keeps the number it got when first seen,
// remembered by a stable identity in comports.conf, so an adapter that is
// unplugged and plugged in again comes back under the same name.
#pragma once

#include <string>
#include <vector>

struct PortEntry {
    int comNumber;        // the n of "COM<n>"
    std::string device;   // the device path to open, e.g. /dev/ttyUSB0
    std::string identity; // the serial/by-id link name, else the device path
};

struct CatalogRoots {
    std::string sysfsRoot = "/sys";
    std::string devRoot = "/dev";
    std::string numbersFile;  // empty: ConfigDir()/comports.conf
    std::string settingsFile; // the program's settings (extra_ports); empty: SettingsPath()
};

class CPortCatalog {
public:
    explicit CPortCatalog(CatalogRoots roots = {});

    // The system's ports now, numbers assigned and remembered, sorted by number.
    std::vector<PortEntry> Scan();
    // "COM3", "\\.\COM10" or a device path -> the device path; "" when unknown.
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
