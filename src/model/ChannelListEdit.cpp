// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelListEdit.h"

#include "model/Document.h"

#include <algorithm>
#include <iterator>

namespace {
// Rearranges the document's channel array in place, one command per function. A command that takes
// channel numbers first passes them through ValidChannels or Valid, which keeps the later index
// arithmetic (number minus 1) inside the array. Refusals return before the first write, so a
// ChannelEdit with a refusal means the document is untouched. On success the step name is filled
// in after the array has changed.
constexpr int kChannels = Document::kChannels;

bool IsEmpty(const ChannelSettings& ch) {
    // The receive frequency alone decides: a channel with other settings but a receive frequency
    // of 0 counts as empty when inserting and sorting.
    return ch.m_rxFreq == 0.0;
}

ChannelEdit Refused(std::string why) {
    ChannelEdit edit;
    edit.refusal = std::move(why);
    return edit;
}

// The channels 1..16 among the given ones, ascending, each once.
std::vector<int> ValidChannels(std::vector<int> channels) {
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [](int n) { return n < 1 || n > kChannels; }),
                   channels.end());
    // Sorting must come before unique, which drops only neighbouring duplicates: 3, 1, 3 becomes
    // 1, 3. MoveChannels also relies on the order to read the lowest and highest channel from the
    // two ends.
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

bool Valid(int channel) {
    return channel >= 1 && channel <= kChannels;
}
} // namespace

std::string ChannelCount(size_t count) {
    return std::to_string(count) + (count == 1 ? " channel" : " channels");
}

ChannelEdit EmptyChannels(Document& doc, const std::vector<int>& channels,
                          const std::string& verb) {
    ChannelEdit edit;
    edit.channels = ValidChannels(channels);
    if (edit.channels.empty())
        return Refused("No channel is selected.");
    for (int n : edit.channels)
        doc.m_channel[n - 1] = ChannelSettings{};
    edit.stepName = verb + " " + ChannelCount(edit.channels.size());
    return edit;
}

ChannelEdit InsertEmptyChannel(Document& doc, int channel) {
    if (!Valid(channel))
        return Refused("No channel is selected.");
    if (!IsEmpty(doc.m_channel[kChannels - 1]))
        return Refused("Channel 16 is not empty: the radio has 16 channels, so no channel can "
                       "move down to make room. Delete or remove a channel first.");
    // Copies from the end, so no channel is overwritten before it has moved: for channel 4, 15
    // goes to 16 first and 4 to 5 last. For channel 16 the range is empty.
    std::move_backward(doc.m_channel + channel - 1, doc.m_channel + kChannels - 1,
                       doc.m_channel + kChannels);
    doc.m_channel[channel - 1] = ChannelSettings{};
    ChannelEdit edit;
    edit.stepName = "Insert empty channel " + std::to_string(channel);
    edit.channels = {channel};
    return edit;
}

ChannelEdit RemoveChannel(Document& doc, int channel) {
    if (!Valid(channel))
        return Refused("No channel is selected.");
    // For channel 4, channels 5..16 land on 4..15. Channel 16 still holds its old settings
    // afterwards, hence the reset below.
    std::move(doc.m_channel + channel, doc.m_channel + kChannels, doc.m_channel + channel - 1);
    doc.m_channel[kChannels - 1] = ChannelSettings{};
    ChannelEdit edit;
    edit.stepName = "Remove channel " + std::to_string(channel);
    edit.channels = {channel};
    return edit;
}

ChannelEdit MoveChannels(Document& doc, const std::vector<int>& channels, bool up) {
    std::vector<int> moving = ValidChannels(channels);
    if (moving.empty())
        return Refused("No channel is selected.");
    if (up && moving.front() == 1)
        return Refused("Channel 1 is the first channel: it cannot move up.");
    if (!up && moving.back() == kChannels)
        return Refused("Channel 16 is the last channel: it cannot move down.");
    // Moving up, the topmost goes first, so a block moves as one; down, the lowest.
    if (!up)
        std::reverse(moving.begin(), moving.end());
    const int step = up ? -1 : 1;
    // Moving 4 and 5 up swaps 4 with 3, then 5 with 4, so the old channel 3 ends at 5. The checks
    // above keep n + step within 1..16.
    for (int n : moving)
        std::swap(doc.m_channel[n - 1], doc.m_channel[n - 1 + step]);
    ChannelEdit edit;
    const char* direction = up ? " up" : " down";
    edit.stepName = moving.size() == 1
                        ? "Move channel " + std::to_string(moving.front()) + direction
                        : "Move " + ChannelCount(moving.size()) + direction;
    for (int n : moving)
        edit.channels.push_back(n + step);
    // After a move down the list is in descending order.
    std::sort(edit.channels.begin(), edit.channels.end());
    return edit;
}

ChannelEdit SortChannelsByRxFrequency(Document& doc) {
    const auto inOrder = [](const ChannelSettings& a, const ChannelSettings& b) {
        // Two empty channels compare as equal, which keeps this a valid strict ordering for the
        // sort.
        if (IsEmpty(a) || IsEmpty(b))
            return !IsEmpty(a) && IsEmpty(b);
        return a.m_rxFreq < b.m_rxFreq;
    };
    if (std::is_sorted(std::begin(doc.m_channel), std::end(doc.m_channel), inOrder))
        return Refused("The channels are already in order of their RX frequency.");
    std::stable_sort(std::begin(doc.m_channel), std::end(doc.m_channel), inOrder);
    ChannelEdit edit;
    edit.stepName = "Sort by RX frequency";
    return edit;
}
