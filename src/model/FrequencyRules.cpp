// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FrequencyRules.h"

#include "model/ModelTable.h"

#include <cmath>
#include <initializer_list>

namespace {
// Fits frequencies to a channel's step and checks them against a model's band. Fitting is done in
// whole Hz, where a remainder is exact, which it is not for a double such as 460.0125.
constexpr double kHzPerMhz = 1000000.0;
constexpr int64_t kRoundingGridHz = 6250; // pairs of it: 12.5 kHz
constexpr double kUpperToleranceMhz = 0.0001;

int64_t WholeHz(double mhz) {
    return std::llround(mhz * kHzPerMhz);
}
} // namespace

int32_t StepHz(ChannelStep step) {
    switch (step) {
    case ChannelStep::Khz6_25:
        return 6250;
    case ChannelStep::Khz5:
        return 5000;
    case ChannelStep::Khz2_5:
        return 2500;
    default:
        return 0;
    }
}

FittedRx FitRxFrequency(double mhz) {
    const int64_t hz = WholeHz(mhz);
    // Coarsest step first, as the first that divides wins: 460.005 MHz fails 6.25 kHz and gets 5
    // kHz.
    for (ChannelStep step : {ChannelStep::Khz6_25, ChannelStep::Khz5, ChannelStep::Khz2_5}) {
        if (hz % StepHz(step) == 0)
            return {step, static_cast<double>(hz) / kHzPerMhz};
    }
    // An odd count goes up to the next 12.5 kHz: 460.007 gives 73601, then 73602, so 460.0125.
    int64_t q = hz / kRoundingGridHz;
    if (q % 2 != 0)
        ++q;
    return {ChannelStep::Khz6_25, static_cast<double>(q * kRoundingGridHz) / kHzPerMhz};
}

double FitTxFrequency(double mhz, ChannelStep step) {
    const int64_t stepHz = StepHz(step);
    // NotSet has no step to divide by.
    if (stepHz == 0)
        return mhz;
    const int64_t fittedHz = WholeHz(mhz) / stepHz * stepHz; // down to a whole step
    return static_cast<double>(fittedHz) / kHzPerMhz;
}

bool ModelBand(Model model, double& lowMhz, double& highMhz) {
    const ModelInfo* info = FindModel(model);
    if (!info)
        return false;
    lowMhz = info->lowMhz;
    highMhz = info->highMhz;
    return true;
}

bool IsInModelBand(Model model, double mhz) {
    double low = 0;
    double high = 0;
    // Only the upper edge gets the 100 Hz tolerance.
    return ModelBand(model, low, high) && mhz >= low && mhz <= high + kUpperToleranceMhz;
}
