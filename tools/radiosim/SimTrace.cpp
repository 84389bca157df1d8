// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimTrace.h"

SimTrace::~SimTrace() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool SimTrace::Open(const std::string& path) {
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

// Does nothing until Open has succeeded, so callers can log without checking whether a trace file
// was asked for.
void SimTrace::Log(int64_t elapsedMs, char direction, const uint8_t* data, size_t count,
                   const char* note) {
    if (m_file == nullptr) {
        return;
    }
    // Whole seconds, then the remainder padded to three digits: 12005 ms prints as 12.005.
    std::fprintf(m_file, "%8lld.%03lld %c", static_cast<long long>(elapsedMs / 1000),
                 static_cast<long long>(elapsedMs % 1000), direction);
    for (size_t i = 0; i < count; ++i) {
        std::fprintf(m_file, " %02X", data[i]);
    }
    std::fprintf(m_file, "%s%s\n", *note ? "  " : "", note);
    // Flushed per line, so a killed process leaves its earlier lines in the file.
    std::fflush(m_file);
}
