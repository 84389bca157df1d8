// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the radio simulator (tpq482e-radiosim) as a child process on a
// pseudo-terminal, for tests that drive the real serial port against it.
// Start it with options, open PtyPath() as the port, Stop() it, then read
// the EEPROM it saved.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

class SimulatorHarness {
public:
    SimulatorHarness() = default;
    ~SimulatorHarness(); // stops a simulator that still runs
    SimulatorHarness(const SimulatorHarness&) = delete;
    SimulatorHarness& operator=(const SimulatorHarness&) = delete;

    // Starts the simulator with its EEPROM in eepromPath (created with zeros
    // when missing) and the given extra options, e.g. {"--nak-block", "3"}.
    // Returns false (and Error() tells why) when it did not come up.
    bool Start(const std::string& eepromPath, const std::vector<std::string>& options = {});
    // The pty device to open as the serial port.
    const std::string& PtyPath() const { return m_ptyPath; }
    // Ends the simulator (SIGTERM; it saves its EEPROM first) and returns its
    // exit status, or -1 when it had to be killed or never started.
    int Stop();
    // True while the simulator process runs (it ends by itself after a hang-up).
    bool IsRunning();
    // The EEPROM file as the simulator last saved it.
    std::vector<uint8_t> ReadEeprom() const;
    const std::string& Error() const { return m_error; }

    static std::string BinaryPath();

private:
    // Collects the ended process; true when it has ended.
    bool Reap(int options);

    pid_t m_pid = -1;
    int m_exitStatus = -1;
    int m_stdin = -1; // the simulator ends when this closes
    std::string m_ptyPath;
    std::string m_eepromPath;
    std::string m_error;
};
