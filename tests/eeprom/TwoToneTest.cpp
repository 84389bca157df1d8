// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/TwoTone.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the two-tone arithmetic in both directions. For encoding, the frequency picks a number of
// periods and a tolerance, and EncodeTone gives a window and a duration count; for decoding, a
// period count with its time in µs turns back into hertz, and a duration count into milliseconds.
// The tables sit on both sides of each threshold and add zero, negative or non-finite input where
// the functions have to cope with it.
TEST(TwoTone, PeriodsByFrequency) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double hz;
        int periods;
    } cases[] = {
        {299, 0},   {299.01, 1},   {399.99, 1}, {400, 2},   {599.9, 2}, {600, 3},
        {800, 4},   {1000, 5},     {1349.9, 5}, {1350, 8},  {1750, 9},  {2149.9, 9},
        {2150, 11}, {2400.99, 11}, {2401, 13},  {2700, 15}, {2901, 16}, {3000.99, 16},
        {3001, 0},  {0, 0},        {-500, 0},   {nan, 0},   {inf, 0},   {-inf, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwoTonePeriods(c.hz), c.periods) << c.hz;
}

// The tolerance falls as the frequency rises, but just above 3000 Hz it goes back to the middle
// value, 0.035.
TEST(TwoTone, ToleranceByFrequency) {
    struct Case {
        double hz, k;
    } cases[] = {{300, 0.04},  {499.9, 0.04}, {500, 0.035},   {1999.9, 0.035},
                 {2000, 0.03}, {3000, 0.03},  {3000.5, 0.035}};
    for (const Case& c : cases)
        EXPECT_EQ(TwoToneTolerance(c.hz), c.k) << c.hz;
}

// Steps through 300 to 3000 Hz and requires both window ends to lie in 1 to 255, so neither is cut
// when stored in a byte.
TEST(TwoTone, WindowsFitOneByteOverTheEditorsRange) {
    for (double hz = 300; hz <= 3000; hz += 10) {
        const EncodedTone tone = EncodeTone(hz, 100, false);
        EXPECT_GT(tone.windowLonger, 0) << hz;
        EXPECT_LE(tone.windowLonger, 255) << hz;
        EXPECT_GT(tone.windowShorter, 0) << hz;
        EXPECT_LE(tone.windowShorter, 255) << hz;
        EXPECT_GT(tone.windowLonger, tone.windowShorter) << "lower frequencies are longer";
    }
}

// The counts follow ms / 2.048 cut to a whole number, less 20, or less 25 when both tones are
// used: 300 ms gives 146 - 20 = 126, or 121. Zero goes below zero to -20, so the count has to be
// signed; NaN gives 0.
TEST(TwoTone, DurationCount) {
    struct Case {
        double ms;
        bool both;
        int64_t count;
    } cases[] = {{300, false, 126},
                 {500, false, 224},
                 {300, true, 121},
                 {500, true, 219},
                 {10000, false, 4862},
                 {0, false, -20},
                 {std::numeric_limits<double>::quiet_NaN(), false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(EncodeTone(1000, c.ms, c.both).durationCount, c.count) << c.ms;
}

// Periods × 1,000,000 / count, cut and not rounded to two decimals: 16 / 5333 µs is 3000.1875 Hz
// and gives 3000.18. A zero in either place gives 300, without a division by zero.
TEST(TwoTone, DecodedFrequency) {
    struct Case {
        unsigned periods, count;
        double hz;
    } cases[] = {
        {5, 5000, 1000.00}, {8, 5333, 1500.09},  {16, 5333, 3000.18},
        {1, 3333, 300.03},  {1, 3334, 300}, // 299.94 is below 300
        {0, 5000, 300},     {5, 0, 300},         {0, 0, 300},
        {63, 1, 63000000},  {63, 65535, 961.31},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DecodeToneFrequency(c.periods, c.count), c.hz)
            << c.periods << " periods in " << c.count << " µs";
}

// Reverses the count: 29 gives (29 + 20) × 2.048 = 100.35 ms, which goes up to 110. Short results
// are raised to 100 ms, as count 0 shows.
TEST(TwoTone, DecodedDurationEndsOnTheNextTenAbove) {
    struct Case {
        unsigned count;
        bool both;
        double ms;
    } cases[] = {{126, false, 300}, {121, true, 300}, {980, false, 2050}, {975, true, 2050},
                 {0, false, 100},   {0, true, 100},   {29, false, 110},   {65535, true, 134270}};
    for (const Case& c : cases)
        EXPECT_EQ(DecodeToneDuration(c.count, c.both), c.ms) << c.count << (c.both ? " both" : "");
}
