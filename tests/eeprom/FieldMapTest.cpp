// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/FieldMap.h"
#include "eeprom/Image.h"

#include <gtest/gtest.h>

#include <string>

// Checks the table that maps image addresses to field names, both through the joined text of
// FieldNameAt and through the single spans of ImageFieldMap and FieldsAt. When several fields
// share a byte, their names are listed from the highest bit down, and channel numbers in the text
// start at 1 although addresses count from 0. Addresses just outside the image give an empty
// string rather than a null pointer, which EXPECT_STREQ would tell apart.
TEST(FieldMap, NamesOfBytes) {
    struct Case {
        int address;
        const char* name;
    } cases[] = {
        {5, "m_scanSpeed"},
        {1, "m_txTimeOut"},
        {0, "m_busyPortCheck, m_hangOn, m_txTimeOutOn, m_txDelay, m_busyLockout, "
            "m_markedIdle, m_gps, any channel m_scan"},
        {3, "channel 16 m_scan, channel 15 m_scan, channel 14 m_scan, channel 13 m_scan, "
            "channel 12 m_scan, channel 11 m_scan, channel 10 m_scan, channel 9 m_scan"},
        {32 + 9 * 2 + 1, "channel 3 RX counter B"},
        {32 + 9 * 2, "channel 3 step code (m_step), channel 3 narrow (m_wide clear), "
                     "channel 3 m_powerHigh, channel 3 RX counter B"},
        {32 + 9 * 15 + 4, "channel 16 RX DCS flag, channel 16 RX CTCSS flag, "
                          "channel 16 TX band segment, channel 16 TX band segment (E family), "
                          "channel 16 TX counter B"},
        {175, "channel 16 check byte"},
        {181, "E family or m_baseBlockOn, always 1, squelch disabled (m_squelch clear), "
              "model 2 to 5"},
        {185, "reserved"},
        {192, "channel 1 Tone A Dlo"},
        {255, "channel 16 Tone B Dhi"},
        {256 + 10 * 4 + 1, "channel 5 Tone A period count"},
        {256 + 10 * 4 + 8, "channel 5 Tone A range flag, channel 5 Tone A periods P"},
        {416, "m_passThru[0][0]"},
        {447, "m_passThru[3][7]"},
        {-1, ""},
        {kImageSize, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FieldNameAt(c.address), c.name) << c.address;
}

// Together these loops demand a map without gaps: reserved bytes need a name too, and a span may
// not run past its byte, so a field wider than 8 bits needs several spans.
TEST(FieldMap, EveryByteIsNamedAndSpansStayInTheirByte) {
    for (int address = 0; address < kImageSize; ++address)
        EXPECT_STRNE(FieldNameAt(address), "") << address;
    for (const FieldSpan& span : ImageFieldMap()) {
        EXPECT_GE(span.lowBit, 0) << span.name;
        EXPECT_LE(span.highBit, 7) << span.name;
        EXPECT_LE(span.lowBit, span.highBit) << span.name;
    }
}

// Only the channel byte +4 carries fields over each other: the band segment
// of either model group and the TX counter's high bits.
TEST(FieldMap, FieldsShareBitsOnlyWhereTheRadioOrsThem) {
    for (int address = 0; address < kImageSize; ++address) {
        const std::vector<FieldSpan> spans = FieldsAt(address);
        for (size_t a = 0; a < spans.size(); ++a)
            for (size_t b = a + 1; b < spans.size(); ++b) {
                // Both bounds are inclusive, so spans that meet in a single bit overlap: 5 to 4
                // and 5 to 3 do, 7 to 6 and 5 to 4 do not.
                const bool overlap =
                    spans[a].lowBit <= spans[b].highBit && spans[b].lowBit <= spans[a].highBit;
                // Two spans with the same name may also overlap, since they describe one field.
                const bool allowed = spans[a].name.find("TX band segment") != std::string::npos ||
                                     spans[b].name.find("TX band segment") != std::string::npos ||
                                     spans[a].name == spans[b].name;
                EXPECT_TRUE(!overlap || allowed)
                    << address << ": " << spans[a].name << " / " << spans[b].name;
            }
    }
}
