// SPDX-License-Identifier: GPL-3.0-or-later
// Who else holds a serial device: what lets the port refuse a second program
// on one radio before a byte is sent, and name that program.
#pragma once

#include <optional>
#include <string>

struct PortHolder {
    int pid = 0;         // 0: the device is held, by whom is not known
    std::string command; // the holder's command name, e.g. "minicom"
};

struct HolderRoots {
    std::string procRoot = "/proc";
    std::string lockDir = "/run/lock"; // UUCP lock files, LCK..ttyUSB0
};

// The process whose flock on device refused ours (this process included: an
// earlier transfer of the same program), else FindOtherHolder's answer.
std::optional<PortHolder> FindLockHolder(const std::string& device, const HolderRoots& roots = {});

// A process other than this one that has device open or a live UUCP lock
// file on it. The holder of a pseudo-terminal's master is its far end (the
// simulated radio), not a second program, and does not count.
std::optional<PortHolder> FindOtherHolder(const std::string& device, const HolderRoots& roots = {});

// "COM3 is in use by PID 1234 (minicom)"; "COM3 is in use by another program"
// when the holder is not known.
std::string InUseText(const std::string& portName, const PortHolder& holder);

// brltty, the braille display service, takes CH340 adapters for itself.
bool IsBrailleService(const PortHolder& holder);
// Whether brltty runs: a CH340 adapter it claimed has no device left to open.
bool BrailleServiceRuns(const HolderRoots& roots = {});
