// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's frequency rules for a channel: the step that a receive
// frequency fixes by divisibility, the rounding of an entry that is off
// every grid, the truncation of the transmit frequency to that step, and the
// band of each model. Pure functions, shared by everything that takes a
// channel frequency from the user or from a file.
#pragma once

#include "model/ModelTable.h"

#include <cstdint>

// Step codes as the channel record keeps them in m_step.
constexpr int32_t kStep6250 = 1;
constexpr int32_t kStep5000 = 2;
constexpr int32_t kStep2500 = 3;

struct FittedRx {
    int32_t stepCode; // kStep6250, kStep5000 or kStep2500
    double mhz;       // the frequency on that step's grid
};

// A receive frequency in MHz: the step it lies on (6.25 kHz tried first,
// then 5, then 2.5), or, off every grid, the nearest multiple of 12.5 kHz
// (halfway goes up) with step code 1. The entry is taken to the whole hertz
// first, so that 150.0125 is not lost to binary fractions.
FittedRx FitRxFrequency(double mhz);

// A transmit frequency in MHz truncated to the step of stepCode; step code 0
// (none recorded) leaves it unrounded.
double FitTxFrequency(double mhz, int32_t stepCode);

// The step of a step code in hertz, 0 for code 0 or an unknown code.
int32_t StepHz(int32_t stepCode);

// The model's band in MHz; false for a value outside the six models.
bool ModelBand(Model model, double& lowMhz, double& highMhz);

// Whether a frequency above 0 lies in the model's band (a tolerance of
// 100 Hz at the upper edge, as the editor's check has).
bool IsInModelBand(Model model, double mhz);
