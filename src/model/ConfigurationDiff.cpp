// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ConfigurationDiff.h"

#include "model/FieldWords.h"
#include "model/NumberFormat.h"

#include <cstdint>
#include <cstring>

namespace {

// Compares two documents and turns each difference into a key, two value texts and a finished
// line. CompareConfigurations walks the option table, the channel table once per channel, the PLL
// IC and then the raw bytes, all appending to one vector, so the order of these passes is the
// order of the result. Fields described by a table are tested by Same on their stored values
// before any text is made. DifferenceLines keeps just the finished lines.
uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Two values are the same when their bytes are: NaN equals NaN, -0 is not 0.
template <class Owner> bool Same(const FieldWords<Owner>& words, const Owner& a, const Owner& b) {
    // A row with f64 set is compared as a double through its bit pattern; a row without it goes
    // through words.integer.
    if (words.f64)
        return Bits(a.*words.f64) == Bits(b.*words.f64);
    return StoredValue(words.integer, a) == StoredValue(words.integer, b); // a flag's 2 is not 1
}

std::string Line(int channel, const std::string& label, const std::string& from,
                 const std::string& to, const std::string& unit) {
    std::string text = channel ? "Channel " + std::to_string(channel) + ": " : "";
    text += label + " " + from + kDifferenceArrow + to;
    if (!unit.empty())
        text += " " + unit;
    return text;
}

template <class Owner>
void CompareFields(const FieldWords<Owner>* table, int count, const Owner& a, const Owner& b,
                   int channel, std::vector<FieldDifference>& out) {
    for (int k = 0; k < count; ++k) {
        const FieldWords<Owner>& words = table[k];
        // The stored values decide, not the texts, so a difference that ValueText does not show
        // would still be listed.
        if (words.shown == Shown::Hidden || Same(words, a, b))
            continue;
        const std::string from = ValueText(words, a);
        const std::string to = ValueText(words, b);
        out.push_back(
            {channel, words.key, from, to, Line(channel, words.label, from, to, words.unit)});
    }
}

void CompareByte(const std::string& label, const std::string& key, int from, int to,
                 std::vector<FieldDifference>& out) {
    if (from == to)
        return;
    out.push_back({0, key, std::to_string(from), std::to_string(to),
                   Line(0, label, std::to_string(from), std::to_string(to), "")});
}

// m_passThru[k][i]: the entries the image carries, i = 0..7.
constexpr int kPassThruArrays = 4;
// m_passThru has 16 entries per array; entries 8 to 15 are not compared here.
constexpr int kPassThruEntries = 8;
// ... are image bytes 416 + 4 * i + k, shown by their address as the map shows them.
constexpr int kPassThruFirstByte = 416;

// The chip's name; its number for one the document cannot name.
std::string PllIcText(PllIc chip) {
    switch (chip) {
    case PllIc::MB15A02SL:
        return "MB15A02SL";
    case PllIc::MB15E03SL:
        return "MB15E03SL";
    }
    return std::to_string(static_cast<int>(chip));
}

} // namespace

std::vector<FieldDifference> CompareConfigurations(const Document& a, const Document& b) {
    std::vector<FieldDifference> out;
    int count = 0;
    const FieldWords<Document>* options = OptionWords(count);
    CompareFields(options, count, a, b, 0, out);
    // count is reused for the channel table, so the option pass has to be finished before this
    // call.
    const FieldWords<ChannelSettings>* channel = ChannelWords(count);
    // Channels are passed on as i + 1, because Line takes 0 to mean no channel prefix.
    for (int i = 0; i < Document::kChannels; ++i)
        CompareFields(channel, count, a.m_channel[i], b.m_channel[i], i + 1, out);
    if (a.m_pllIc != b.m_pllIc) {
        const std::string f = PllIcText(a.m_pllIc);
        const std::string t = PllIcText(b.m_pllIc);
        out.push_back({0, "pll_ic", f, t, Line(0, "PLL IC", f, t, "")});
    }
    for (int k = 0; k < Document::kFactoryBytes; ++k)
        CompareByte("Radio parameter byte " + std::to_string(k),
                    "radio_parameter_" + std::to_string(k), a.m_factory[k], b.m_factory[k], out);
    for (int k = 0; k < kPassThruArrays; ++k)
        for (int i = 0; i < kPassThruEntries; ++i) {
            // With k = 2 and i = 3 the address is 416 + 12 + 2 = 430. A change from 10 to 255
            // there gets the key "pass_through_430", the decimal values "10" and "255", and a line
            // ending in "0x1AE: 0A → FF". As k is the outer loop, addresses come out as 416, 420
            // up to 444, then 417, not in ascending order.
            const int address = kPassThruFirstByte + 4 * i + k;
            const int from = a.m_passThru[k][i];
            const int to = b.m_passThru[k][i];
            if (from != to)
                out.push_back({0, "pass_through_" + std::to_string(address), std::to_string(from),
                               std::to_string(to),
                               PrintfText("Pass-through byte 0x%03X: %02X", address, from & 0xFF) +
                                   kDifferenceArrow + PrintfText("%02X", to & 0xFF)});
        }
    return out;
}

std::vector<std::string> DifferenceLines(const Document& a, const Document& b) {
    std::vector<std::string> lines;
    for (const FieldDifference& d : CompareConfigurations(a, b))
        lines.push_back(d.text);
    return lines;
}
