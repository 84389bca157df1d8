// SPDX-License-Identifier: GPL-3.0-or-later
// A yes/no field of the configuration: on when its number is not 0, the
// number kept as it was given. The image's scan map gives a channel's scan
// flag as its bit (2, 8, 128), the HT initial data flag comes as 4, and a
// file may hold any number; a configuration read and saved again keeps
// those bytes. Set from a bool it holds 1 or 0.
#pragma once

#include <cstdint>

class Flag {
public:
    // Implicit: a flag is set as `= 1` or `= ticked`, as the file's number.
    constexpr Flag(int32_t stored = 0) : m_stored(stored) {}

    // Explicit, so that no number but Stored() leaves a flag unnoticed.
    constexpr explicit operator bool() const { return m_stored != 0; }

    // The number as the file holds it.
    constexpr int32_t Stored() const { return m_stored; }

    friend constexpr bool operator==(Flag a, Flag b) { return a.m_stored == b.m_stored; }
    friend constexpr bool operator!=(Flag a, Flag b) { return a.m_stored != b.m_stored; }
    friend constexpr bool operator==(Flag a, int32_t b) { return a.m_stored == b; }
    friend constexpr bool operator!=(Flag a, int32_t b) { return a.m_stored != b; }
    friend constexpr bool operator==(int32_t a, Flag b) { return a == b.m_stored; }
    friend constexpr bool operator!=(int32_t a, Flag b) { return a != b.m_stored; }

private:
    int32_t m_stored;
};
