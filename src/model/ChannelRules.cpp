// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelRules.h"

#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/NumberText.h"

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
