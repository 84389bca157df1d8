// SPDX-License-Identifier: GPL-3.0-or-later
// What the channel editor adds to the radio's frequency rules
// (FrequencyRules.h): how a frequency box is shown and read back, which
// entries the model's band check flags, and the refusal of a negative entry.
#pragma once

#include "model/ModelTable.h"

#include <cstdint>
#include <string>

// A channel frequency as its box and the channel grid show it: "%8.4f", or
// empty for 0 (no frequency).
std::string FrequencyText(double mhz);

// The frequency a box stands for. A box still showing the stored value's text
// stands for the stored value itself: "%8.4f" cannot show a 6.25 kHz channel
// such as 150.00625 exactly, and reading "150.0062" back would move the
// channel. Any other text is read as the user typed it.
double BoxFrequency(const std::string& text, double storedMhz);

// Whether a receive frequency needs the out-of-band NOTICE: above 0 and
// outside the model's band (every frequency for a model index the program
// does not know).
bool IsOutOfBand(Model model, double mhz);

// A box of the two-tone picker: a tone frequency is taken when the entry is
// 300 - 3000 Hz, a duration when the entry brought down to 10 ms is 100 -
// 10000 ms; either is stored brought down to 10.
struct TwoToneEntry {
    bool accepted;
    double stored;       // when accepted
    const char* message; // "Valid Settings 300 - 3000 Hz" / "Valid Settings 100 - 10000 ms"
};
TwoToneEntry CheckTwoToneEntry(double entered, bool frequency);

// The answer to a negative frequency: "Valid Settings " and the model's band
// as the form view shows it ("Valid Settings VHF 148 - 174 Mhz").
std::string NegativeFrequencyMessage(Model model);
