// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetFormat.h"

// The range check comes before the arithmetic, so a damaged index cannot overflow the product.
// Index 2 with count 16, first 100 and step 100 gives ": 300 ms".
std::string SteppedText(int32_t index, int count, int first, int step, const char* unit) {
    if (index < 0 || index >= count)
        return std::string();
    return PrintfText(": %d %s", first + step * static_cast<int>(index), unit);
}
