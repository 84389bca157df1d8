// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelTable.h"

#include <algorithm>
#include <cctype>

namespace {
using F = Family;
using M = Model;
// Answers questions about a model from one constant table. FindModel turns the enum value into a
// row, and the property queries go through it, so a value outside the table gives false or
// "unknown" instead of a read past the rows. ModelTag makes the blank-free name from the list
// text, and ModelByName compares the user's text with those same tags, so a tag written to a file
// name is also accepted as input.
constexpr PllIc A02 = PllIc::MB15A02SL;
constexpr PllIc E03 = PllIc::MB15E03SL;
// clang-format off
const ModelInfo kModels[kModelCount] = {
    {M::WQ510,  "WQ510",    F::WQ500,  Band::Vhf, "VHF 148 - 174 Mhz", 148, 174, ": WQ510 (VHF)", false, true, A02, 32},
    {M::WQ540,  "WQ540",    F::WQ500,  Band::Uhf, "UHF 450 - 490 Mhz", 450, 490, ": WQ540 (UHF)", false, true, A02, 32},
    {M::WQ610,  "WQ610",    F::WQ600,  Band::Vhf, "VHF 148 - 174 Mhz", 148, 174, ": WQ610 (VHF)", true,  true, A02, 33},
    {M::WQ640,  "WQ640",    F::WQ600,  Band::Uhf, "UHF 450 - 490 Mhz", 450, 490, ": WQ640 (UHF)", true,  true, A02, 32},
    {M::WQ610E, "WQ610 E",  F::WQ600E, Band::Vhf, "VHF 146 - 174 Mhz", 146, 174, ": WQ610E(VHF)", true,  false, E03, 32},
    {M::WQ640E, "WQ640 E ", F::WQ600E, Band::Uhf, "UHF 450 - 490 Mhz", 450, 490, ": WQ640E(UHF)", true,  false, E03, 32},
};
// clang-format on
} // namespace

const ModelInfo* FindModel(Model model) {
    // The enum value is the row index, and the row's own model field is not compared: the rows of
    // kModels must stay in the order of the enum.
    const int position = ModelPosition(model);
    if (position < 0 || position >= kModelCount)
        return nullptr;
    return &kModels[position];
}

int32_t ModelByName(const std::string& text) {
    std::string name;
    // Brings the text to the form of the tags: "wq610 e" becomes "WQ610E" and gives 4, as does
    // "4". Numbers are compared as text, so "04" gives -1.
    for (char c : text)
        if (c != ' ')
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int position = 0; position < kModelCount; ++position)
        if (name == ModelTag(ModelAt(position)) || name == std::to_string(position))
            return position;
    return -1;
}

std::string ModelTag(Model model) {
    const ModelInfo* info = FindModel(model);
    if (!info) {
        return "unknown";
    }
    std::string name = info->listText;
    // Takes out inner and trailing blanks alike: "WQ640 E " becomes "WQ640E". ModelByName needs
    // this, as it has already dropped the blanks from the user's text.
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

// Not the opposite of IsUhfModel: outside the table both are false.
bool IsVhfModel(Model model) {
    const ModelInfo* info = FindModel(model);
    return info && info->band == Band::Vhf;
}
bool IsUhfModel(Model model) {
    const ModelInfo* info = FindModel(model);
    return info && info->band == Band::Uhf;
}
bool IsFamily(Model model, Family family) {
    const ModelInfo* info = FindModel(model);
    return info && info->family == family;
}
const char* FamilyName(Family family) {
    switch (family) {
    case Family::WQ500:
        return "WQ500";
    case Family::WQ600:
        return "WQ600";
    case Family::WQ600E:
        return "WQ600E";
    }
    return "unknown";
}
bool HasPowerSetting(Model model) {
    const ModelInfo* info = FindModel(model);
    return info && info->hasPowerSetting;
}
bool HasBusyPortCheck(Model model) {
    const ModelInfo* info = FindModel(model);
    return info && info->hasBusyPortCheck;
}
