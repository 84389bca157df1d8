// SPDX-License-Identifier: GPL-3.0-or-later
// The channel grid's commands on the document's 16 channels: empty, insert,
// remove, move and sort. Channels are numbered 1..16. Each command changes
// the document and gives back the name of its undo step ("Move channel 4
// up"), or changes nothing and gives back why it cannot be done.
#pragma once

#include <string>
#include <vector>

class Document;

struct ChannelEdit {
    std::string stepName;      // the undo step's name; "" when refused or nothing changed
    std::string refusal;       // why nothing was done; "" otherwise
    std::vector<int> channels; // where the channels acted on are now, ascending
};

// "1 channel", "3 channels".
std::string ChannelCount(size_t count);

// The channels become empty (Delete); verb names the step ("Delete", "Cut").
ChannelEdit EmptyChannels(Document& doc, const std::vector<int>& channels, const std::string& verb);
// An empty channel at `channel`, the channels below move down one; refused
// while channel 16 is not empty.
ChannelEdit InsertEmptyChannel(Document& doc, int channel);
// The channel goes, the channels below move up one, channel 16 becomes empty.
ChannelEdit RemoveChannel(Document& doc, int channel);
// Each of the channels changes place with its neighbour above (up) or below;
// refused when one of them is the first (last) channel.
ChannelEdit MoveChannels(Document& doc, const std::vector<int>& channels, bool up);
// The channels in order of their RX frequency, empty channels last; equal
// frequencies keep their order; refused when they are in that order already.
ChannelEdit SortChannelsByRxFrequency(Document& doc);
