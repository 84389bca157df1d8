// SPDX-License-Identifier: GPL-3.0-or-later
// Two-tone signalling arithmetic: a tone frequency becomes the time of P of
// its periods in µs with a tolerance window below and above; a duration
// becomes a count of 2.048 ms.
#pragma once

#include <cstdint>

// What one tone of a two-tone block holds.
struct EncodedTone {
    uint8_t periods = 0; // P, 0 when the frequency has none
    bool rangeFlag = false;
    int64_t periodCount = 0;   // µs of P periods
    int64_t windowShorter = 0; // Dhi
    int64_t windowLonger = 0;  // Dlo
    int64_t durationCount = 0; // counts of 2.048 ms, offset by 20 (25 for Both)
};

// P for a tone of hz: 1..16 for 299 < hz < 3001, else 0 (no P).
int TwoTonePeriods(double hz);
// The tolerance factor k of the window.
double TwoToneTolerance(double hz);

// Encodes one tone; `both` is tone group 2 (Both). A frequency without P is
// encoded as an absent tone: P, counts, window and flag 0; its duration
// is still encoded.
EncodedTone EncodeTone(double hz, double ms, bool both);

// The frequency of P periods lasting `count` µs, cut to two decimals; 300 Hz
// when that is below 300 or not finite.
double DecodeToneFrequency(unsigned periods, unsigned count);
// The duration in ms of a duration count, rounded up to the next 10 above;
// at least 100.
double DecodeToneDuration(unsigned count, bool both);
