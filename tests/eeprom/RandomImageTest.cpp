// SPDX-License-Identifier: GPL-3.0-or-later
// Any 448 bytes a radio (or a patched map) may hold decode and re-encode
// without leaving their tables or fields; the sanitizer builds run this.
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

TEST(RandomImages, DecodeThenEncode) {
    std::mt19937 random(482);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution sparse(0.7);
    Document doc = NewDocument(1);
    EepromImage image{};
    for (int round = 0; round < 10000; ++round) {
        // Every other image mostly zeros, so empty blocks and zero counts occur often.
        const bool mostlyZero = round % 2 == 1;
        for (uint8_t& b : image)
            b = static_cast<uint8_t>(mostlyZero && sparse(random) ? 0 : byte(random));
        DecodeImage(image, doc);

        ASSERT_GE(ModelPosition(doc.m_model), 0);
        ASSERT_LE(ModelPosition(doc.m_model), 5);
        for (const ChannelSettings& ch : doc.m_channel) {
            ASSERT_GE(ch.m_step, ChannelStep::NotSet);
            ASSERT_LE(ch.m_step, ChannelStep::Khz2_5);
            ASSERT_TRUE(std::isfinite(ch.m_toneAFreq) && ch.m_toneAFreq >= 300);
            ASSERT_TRUE(std::isfinite(ch.m_toneBFreq) && ch.m_toneBFreq >= 300);
            ASSERT_GE(ch.m_toneADur, 100);
            ASSERT_GE(ch.m_toneBDur, 100);
        }
        ASSERT_EQ(EncodeImage(doc)[12], 0x23);
    }
}
