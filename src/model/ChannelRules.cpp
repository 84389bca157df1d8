// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelRules.h"

#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"

// Converts channel frequencies to and from their box text and checks entries against limits,
// keeping no state. BoxFrequency compares against FrequencyText's output, so a change of format
// there changes which texts count as unedited.
std::string FrequencyText(double mhz) {
    if (mhz == 0.0)
        return std::string();
    return PrintfText("%8.4f", mhz);
}

double BoxFrequency(const std::string& text, double storedMhz) {
    if (storedMhz != 0.0 && text == FrequencyText(storedMhz))
        return storedMhz;
    return TextToDouble(text);
}

bool IsOutOfBand(Model model, double mhz) {
    return mhz > 0.0 && !IsInModelBand(model, mhz);
}

std::string NegativeFrequencyMessage(Model model) {
    const ModelInfo* info = FindModel(model);
    return info ? std::string("Valid Settings ") + info->bandText : std::string("Valid Settings");
}

TwoToneEntry CheckTwoToneEntry(double entered, bool frequency) {
    // The cast drops the fraction, so 10009 becomes 10000 and passes as a duration. A frequency is
    // tested as entered: 3005 is refused although it would come down to 3000.
    const long long brought = static_cast<long long>(entered / 10) * 10;
    const bool accepted =
        frequency ? entered >= 300 && entered <= 3000 : brought >= 100 && brought <= 10000;
    return {accepted, static_cast<double>(brought),
            frequency ? "Valid Settings 300 - 3000 Hz" : "Valid Settings 100 - 10000 ms"};
}
