// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor's frequency texts: shown, read back, flagged, refused.
#include "model/ChannelRules.h"

#include <gtest/gtest.h>

TEST(ChannelRulesTest, FrequencyTextIsEmptyForNoFrequency) {
    EXPECT_EQ(FrequencyText(0.0), "");
    EXPECT_EQ(FrequencyText(150.0125), "150.0125");
    // Padded with a space to eight characters, the width of 150.0125.
    EXPECT_EQ(FrequencyText(50.5), " 50.5000");
}

// The text in the box, the value the channel holds, and the frequency expected from the two.
struct BoxCase {
    const char* text;
    double stored;
    double read;
};
const BoxCase kBoxCases[] = {
    {"150.0062", 150.00625, 150.00625}, // the stored 6.25 kHz value's own text
    {"150.0063", 150.00625, 150.0063},  // changed by the user: read as typed
    {"150.0062", 0.0, 150.0062},        {"", 150.0125, 0.0}, {"abc", 150.0125, 0.0},
    {"150.01250", 150.0125, 150.0125},
};

// The box shows four decimals, so 150.00625 appears as 150.0062. If the text is still the stored
// value's own, that value is returned and the fifth decimal survives; otherwise the text is read,
// and text that is empty or no number gives 0.
TEST(ChannelRulesTest, BoxFrequencyKeepsTheStoredValueOfAnUnchangedBox) {
    for (const BoxCase& c : kBoxCases)
        EXPECT_DOUBLE_EQ(BoxFrequency(c.text, c.stored), c.read) << c.text << " " << c.stored;
}

struct BandCase {
    int model;
    double mhz;
    bool out;
};
// The upper edge has a little tolerance: 174.0001 still passes, 174.0125 does not. 0.0 stands for
// an empty channel and is not flagged, while a number that is no model flags even 150.0.
const BandCase kBandCases[] = {
    {0, 147.9875, true}, {0, 148.0, false},   {2, 174.0001, false}, {2, 174.0125, true},
    {4, 146.0, false},   {4, 145.9875, true}, {1, 449.9, true},     {3, 490.0, false},
    {5, 490.0125, true}, {3, 0.0, false},     {7, 150.0, true},
};

TEST(ChannelRulesTest, OutOfBandByModel) {
    for (const BandCase& c : kBandCases)
        EXPECT_EQ(IsOutOfBand(ModelAt(c.model), c.mhz), c.out) << c.model << " " << c.mhz;
}

TEST(ChannelRulesTest, NegativeFrequencyMessageNamesTheModelsBand) {
    EXPECT_EQ(NegativeFrequencyMessage(Model::WQ510), "Valid Settings VHF 148 - 174 Mhz");
    EXPECT_EQ(NegativeFrequencyMessage(Model::WQ640), "Valid Settings UHF 450 - 490 Mhz");
    EXPECT_EQ(NegativeFrequencyMessage(Model::WQ610E), "Valid Settings VHF 146 - 174 Mhz");
    // Without a known model there is no band to name, so the message ends after its first words.
    EXPECT_EQ(NegativeFrequencyMessage(static_cast<Model>(9)), "Valid Settings");
}
