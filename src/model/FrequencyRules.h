// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's frequency rules for a channel: the step that a receive
// frequency fixes by divisibility, the rounding of an entry that is off
// every grid, the truncation of the transmit frequency to that step, and the
// band of each model. Pure functions, shared by everything that takes a
// channel frequency from the user or from a file.
#pragma once

#include "model/FieldLists.h"
#include "model/ModelTable.h"

#include <cstdint>

struct FittedRx {
    ChannelStep step; // 6.25, 5 or 2.5 kHz
    double mhz;       // the frequency on that step's grid
};

// A receive frequency in MHz: the step it lies on (6.25 kHz tried first,
// then 5, then 2.5), or, off every grid, the nearest multiple of 12.5 kHz
// (halfway goes up) with the 6.25 kHz step. The entry is taken to the whole hertz
// first, so that 150.0125 is not lost to binary fractions.
FittedRx FitRxFrequency(double mhz);

// A transmit frequency in MHz truncated to the step; no step (NotSet or a
// number outside the list) leaves it unrounded.
double FitTxFrequency(double mhz, ChannelStep step);

// The step in hertz, 0 for NotSet or a number outside the list.
int32_t StepHz(ChannelStep step);

// The model's band in MHz; false for a value outside the six models.
bool ModelBand(Model model, double& lowMhz, double& highMhz);

// Whether a frequency above 0 lies in the model's band (a tolerance of
// 100 Hz at the upper edge, as the editor's check has).
bool IsInModelBand(Model model, double mhz);
