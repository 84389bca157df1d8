// SPDX-License-Identifier: GPL-3.0-or-later
// Names a change by the fields whose bytes differ. A change of the options
// is named after the first option that differs, in file order: the model
// comes first, so a model change is "Model" whatever it reset with it, and
// a tick that sets other options with it is named after the tick. A change
// of channels alone names the field and channel, the channel, or "Channels".
#include "model/DocumentChangeName.h"

#include "model/ConfigFileLayout.h"
#include "model/FieldWords.h"

#include <set>
#include <tuple>
#include <vector>

namespace {
using namespace ConfigFileLayout;

// The label of a field of the record as the window names it; "" for a
// field the window does not show.
template <class Owner> std::string LabelOf(const Field<Owner>& field) {
    const FieldWords<Owner>* words = WordsOfRow(field);
    return words ? words->label : "";
}

bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int start, int size) {
    for (int i = start; i < start + size; ++i) {
        if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

// One field whose bytes differ: its channel (0 for none), where it lies and
// its label ("" for a field without one).
struct ChangedField {
    int channel;
    int offset; // in the file, for the file order
    std::string label;
    bool operator<(const ChangedField& other) const {
        return std::tie(channel, offset) < std::tie(other.channel, other.offset);
    }
};

// In file order, channels after the options.
std::set<ChangedField> ChangedRecordFields(const std::vector<uint8_t>& before,
                                           const std::vector<uint8_t>& after) {
    std::set<ChangedField> changed;
    for (const auto& field : kOptionFields) {
        if (Differs(before, after, field.offset, field.size))
            changed.insert({0, field.offset, LabelOf(field)});
    }
    for (int i = 0; i < Document::kChannels; ++i) {
        for (const auto& field : kChannelFields) {
            if (Differs(before, after, kChannelsOffset + kChannelRecordSize * i + field.offset,
                        field.size))
                changed.insert({i + 1, field.offset, LabelOf(field)});
        }
    }
    for (const auto& field : kTrailerFields) {
        if (Differs(before, after, field.offset, field.size))
            changed.insert({0, field.offset, "Factory settings"});
    }
    return changed;
}
} // namespace

std::string DescribeChange(const DocumentSnapshot& before, const DocumentSnapshot& after) {
    if (before == after)
        return "";
    if (before.file.size() != after.file.size())
        return "Options";
    const std::set<ChangedField> changed = ChangedRecordFields(before.file, after.file);
    if (changed.empty()) {
        if (before.pllIc != after.pllIc)
            return "PLL IC";
        return before.factory != after.factory ? "Factory settings" : "Pass-through data";
    }
    const ChangedField& first = *changed.begin();
    if (first.channel == 0)
        return first.label.empty() ? "Options" : first.label;
    const ChangedField& last = *changed.rbegin();
    if (first.channel != last.channel)
        return "Channels";
    if (changed.size() == 1 && !first.label.empty())
        return first.label + " of channel " + std::to_string(first.channel);
    return "Channel " + std::to_string(first.channel);
}
