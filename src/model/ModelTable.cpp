// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelTable.h"

#include <algorithm>
#include <cctype>

namespace {
// clang-format off
const ModelInfo kModels[kModelCount] = {
    {0, "WQ510",    "WQ500",  Band::Vhf, "VHF 148 - 174 Mhz", ": WQ510 (VHF)", false},
    {1, "WQ540",    "WQ500",  Band::Uhf, "UHF 450 - 490 Mhz", ": WQ540 (UHF)", false},
    {2, "WQ610",    "WQ600",  Band::Vhf, "VHF 148 - 174 Mhz", ": WQ610 (VHF)", true},
    {3, "WQ640",    "WQ600",  Band::Uhf, "UHF 450 - 490 Mhz", ": WQ640 (UHF)", true},
    {4, "WQ610 E",  "WQ600E", Band::Vhf, "VHF 146 - 174 Mhz", ": WQ610E(VHF)", true},
    {5, "WQ640 E ", "WQ600E", Band::Uhf, "UHF 450 - 490 Mhz", ": WQ640E(UHF)", true},
};
// clang-format on
} // namespace

const ModelInfo* FindModel(int32_t model) {
    if (model < 0 || model >= kModelCount)
        return nullptr;
    return &kModels[model];
}

int32_t ModelByName(const std::string& text) {
    std::string name;
    for (char c : text)
        if (c != ' ')
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int32_t model = 0; model < kModelCount; ++model)
        if (name == ModelTag(model) || name == std::to_string(model))
            return model;
    return -1;
}

std::string ModelTag(int32_t model) {
    const ModelInfo* info = FindModel(model);
    if (!info) {
        return "unknown";
    }
    std::string name = info->listText;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}
