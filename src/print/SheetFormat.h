// SPDX-License-Identifier: GPL-3.0-or-later
// Value texts of the data sheet. A document may hold any value (a damaged
// file, a radio read), so list lookups check the index and numbers that have
// no decimal form print as nothing.
#pragma once

#include "model/NumberFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The entry at index of a fixed list, or empty when index is outside it.
template <size_t N> std::string ListText(const char* const (&texts)[N], int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N)
        return std::string();
    return texts[index];
}

// ": <first + step * index> <unit>" for index 0..count-1, else empty.
std::string SteppedText(int32_t index, int count, int first, int step, const char* unit);
