// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's byte log: one line per burst, with the time since start,
// the direction ("<" from the program, ">" from the radio) and the bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class SimTrace {
public:
    SimTrace() = default;
    ~SimTrace();
    SimTrace(const SimTrace&) = delete;
    SimTrace& operator=(const SimTrace&) = delete;

    bool Open(const std::string& path);
    void Log(int64_t elapsedMs, char direction, const uint8_t* data, size_t count,
             const char* note = "");

private:
    std::FILE* m_file = nullptr;
};
