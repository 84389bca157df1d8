// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/TwoTone.h"

#include "eeprom/SafeConvert.h"

#include <cmath>

namespace {

// Both limits are exclusive: 299 and 3001 themselves have no P.
constexpr double kLowestPeriodsHz = 299.0;   // P exists above this
constexpr double kHighestPeriodsHz = 3001.0; // and below this
// One row applies from fromHz up to the next row's fromHz.
struct PeriodsRow {
    double fromHz;
    int periods;
};
// Rows must stay in ascending order, since TwoTonePeriods keeps the last one that matches: 1349 Hz
// gives 5, 1350 Hz gives 8.
constexpr PeriodsRow kPeriods[] = {
    {kLowestPeriodsHz, 1},
    {400, 2},
    {600, 3},
    {800, 4},
    {1000, 5},
    {1350, 8},
    {1750, 9},
    {2150, 11},
    {2401, 13},
    {2700, 15},
    {2901, 16},
};

constexpr double kRangeFlagBelowHz = 800.0;
constexpr double kRangeFlagFromHz = 2200.0;
constexpr double kDurationUnitMs = 2.048;
constexpr double kDurationOffset = 20.0;
constexpr double kDurationOffsetBoth = 25.0;
constexpr double kLowestDecodedHz = 300.0;
constexpr double kShortestDecodedMs = 100.0;

// The time of P periods of hz, in units of 100 µs.
double PeriodsTime(int periods, double hz) {
    // Five periods of 1000 Hz give 50.0, that is 5000 µs.
    return periods * 8000000.0 / (hz * 8 * 100);
}

// Hundredths of x, rounded half up on the third decimal: 50.0 -> 5000.
int64_t Round2(double x) {
    const int64_t t = TruncToInt64(x * 1000);
    return t / 10 + (t % 10 >= 5 ? 1 : 0);
}

} // namespace

int TwoTonePeriods(double hz) {
    // Written as a negated range so that NaN also gives 0.
    if (!(hz > kLowestPeriodsHz && hz < kHighestPeriodsHz))
        return 0;
    int periods = 0;
    for (const PeriodsRow& row : kPeriods)
        if (hz >= row.fromHz)
            periods = row.periods;
    return periods;
}

double TwoToneTolerance(double hz) {
    if (hz < 500)
        return 0.04;
    if (hz < 2000)
        return 0.035;
    if (hz <= 3000)
        return 0.03;
    return 0.035;
}

// For 1000 Hz, P is 5, the period count 5000, the shorter window 169 and the longer 181. A
// duration of 500 ms alone gives 500 / 2.048 - 20, cut to 224.
EncodedTone EncodeTone(double hz, double ms, bool both) {
    EncodedTone tone;
    tone.durationCount =
        TruncToInt64(ms / kDurationUnitMs - (both ? kDurationOffsetBoth : kDurationOffset));
    const int periods = TwoTonePeriods(hz);
    if (periods == 0)
        return tone;
    const double time = PeriodsTime(periods, hz);
    const double k = TwoToneTolerance(hz);
    tone.periods = static_cast<uint8_t>(periods);
    tone.periodCount = Round2(time);
    // A higher tone has shorter periods, so the upper frequency limit sets the shorter window and
    // the lower limit the longer one.
    tone.windowShorter = Round2(time - PeriodsTime(periods, hz + hz * k));
    tone.windowLonger = Round2(PeriodsTime(periods, hz - hz * k) - time);
    // Set below 800 Hz and from 2200 Hz up, but not for Both.
    tone.rangeFlag = !both && (hz < kRangeFlagBelowHz || hz >= kRangeFlagFromHz);
    return tone;
}

double DecodeToneFrequency(unsigned periods, unsigned count) {
    // Keeps a zero count out of the division below.
    if (periods == 0 || count == 0)
        return kLowestDecodedHz;
    const double hz = periods * 8000000.0 / ((count / 100.0) * 8 * 100);
    const double cut = std::trunc(hz * 100) / 100;
    return cut < kLowestDecodedHz ? kLowestDecodedHz : cut;
}

// Reverses the offset of EncodeTone: 224 gives 244 * 2.048 = 499.712 ms, raised to 500. A count of
// 0 gives 50, lifted to 100.
double DecodeToneDuration(unsigned count, bool both) {
    const double ms = (count + (both ? kDurationOffsetBoth : kDurationOffset)) * kDurationUnitMs;
    const double rounded = (std::trunc(ms / 10) + 1) * 10;
    return rounded < kShortestDecodedMs ? kShortestDecodedMs : rounded;
}
