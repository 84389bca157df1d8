// SPDX-License-Identifier: GPL-3.0-or-later
// Double to integer without undefined behaviour: a document may hold any
// double (NaN, infinity, huge or negative values from a damaged file).
#pragma once

#include <cmath>
#include <cstdint>

// The integer part of x, saturated to +-2^62; NaN gives 0.
inline int64_t TruncToInt64(double x) {
    constexpr double kLimit = 4611686018427387904.0; // 2^62, exactly representable
    if (std::isnan(x))
        return 0;
    if (x >= kLimit)
        return static_cast<int64_t>(kLimit);
    if (x <= -kLimit)
        return -static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(x);
}
