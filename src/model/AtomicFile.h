// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file in the target's folder, every write is checked, the data
// is flushed to disk and the temporary file is renamed over the target, so
// a failed save never leaves a truncated file in place of a good one. An
// existing file that may not be written is refused, not replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// On failure returns false and, when given, sets *reason to the system's text.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* reason = nullptr);

// Reads the whole of a regular file. On failure returns false and sets *reason.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out,
                   std::string* reason = nullptr);
