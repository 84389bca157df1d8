// SPDX-License-Identifier: GPL-3.0-or-later
// What sysfs tells of the USB adapter behind a serial terminal: its maker,
// product and serial number, so that two cables in the Port menu and in
// `ports` can be told apart.
#pragma once

#include <string>

struct UsbAdapter {
    std::string maker;     // the device's manufacturer string, e.g. "FTDI"
    std::string product;   // e.g. "FT232R USB UART"
    std::string serial;    // e.g. "A10K1234"; "" when the adapter has none
    std::string vendorId;  // "0403"; "" when the terminal is not on USB
    std::string productId; // "6001"

    bool IsUsb() const { return !vendorId.empty(); }
};

// The USB device of sysfsRoot/class/tty/<ttyName>: the first folder at or
// above the terminal's device that has an idVendor file. Empty when the
// terminal is not on USB (a motherboard UART, a pseudo-terminal).
UsbAdapter ReadUsbAdapter(const std::string& sysfsRoot, const std::string& ttyName);
