// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortMenuRules.h"

#include <cctype>

namespace {
const std::string kComPrefix = "COM";
const std::string kDevicePrefix = R"(\\.\)";
// Index 9 (COM10) and above need the device prefix to be opened.
constexpr int kLastPlainIndex = 8;
} // namespace

int PortIndexFromName(const std::string& comName) {
    std::string name = comName;
    if (name.compare(0, kDevicePrefix.size(), kDevicePrefix) == 0)
        name.erase(0, kDevicePrefix.size());
    if (name.compare(0, kComPrefix.size(), kComPrefix) != 0)
        return -1;
    const std::string digits = name.substr(kComPrefix.size());
    // One to three digits without a leading zero: COM05 must not pass for COM5.
    if (digits.empty() || digits.size() > 3 || digits[0] == '0')
        return -1;
    int number = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        number = number * 10 + (c - '0');
    }
    return number - 1;
}

std::string PortNameForIndex(int index) {
    if (index < 0)
        return std::string();
    const std::string name = kComPrefix + std::to_string(index + 1);
    return index > kLastPlainIndex ? kDevicePrefix + name : name;
}

std::string ListedComName(const std::string& listing) {
    return listing.substr(0, listing.find(' '));
}

std::vector<PortSlot> BuildPortSlots(const std::vector<std::string>& listedNames) {
    std::vector<PortSlot> slots;
    for (const std::string& listing : listedNames) {
        if (static_cast<int>(slots.size()) == kPortMenuSlots)
            break;
        const std::string name = ListedComName(listing);
        const int index = PortIndexFromName(name);
        if (index >= 0)
            slots.push_back({index, name, listing});
    }
    return slots;
}

int RematchRememberedPort(const std::vector<int>& slotPorts, RematchTime when, PortChoice& choice) {
    for (size_t slot = 0; slot < slotPorts.size(); ++slot) {
        if (slotPorts[slot] == choice.rememberedPort) {
            choice.selectedPort = choice.rememberedPort;
            choice.portSlot = static_cast<int>(slot);
            return choice.portSlot;
        }
    }
    choice.portSlot = 0;
    if (slotPorts.empty()) {
        // Nothing listed: keep aiming at the remembered port, so that opening
        // names it in the failure message and nothing is forgotten.
        choice.selectedPort = choice.rememberedPort >= 0 ? choice.rememberedPort : 0;
        return -1;
    }
    choice.selectedPort = slotPorts[0];
    if (when == RematchTime::AtStart)
        choice.rememberedPort = slotPorts[0];
    return -1;
}
