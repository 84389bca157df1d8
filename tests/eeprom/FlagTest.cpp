// SPDX-License-Identifier: GPL-3.0-or-later
// A flag is on when its number is not 0, and keeps the number a file gave
// it: a file whose scan flag holds 2 shows the channel scanned, programs the
// radio as a 1 would, and is saved with its 2.
#include "ImageTestSupport.h"
#include "TestSupport.h"

#include "model/ConfigFileLayout.h"
#include "model/FieldWords.h"
#include "model/Flag.h"

#include <gtest/gtest.h>

namespace {
using namespace ConfigFileLayout;

void PutI32(std::vector<uint8_t>& file, size_t offset, int32_t value) {
    for (size_t i = 0; i < 4; ++i)
        file[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST(Flag, OnWhenNotZeroAndKeepsItsNumber) {
    const struct {
        int32_t stored;
        bool on;
    } cases[] = {{0, false}, {1, true}, {2, true}, {128, true}, {-1, true}};
    for (const auto& c : cases) {
        const Flag flag = c.stored;
        EXPECT_EQ(static_cast<bool>(flag), c.on) << c.stored;
        EXPECT_EQ(flag.Stored(), c.stored);
    }
    EXPECT_EQ(Flag(true).Stored(), 1);
    EXPECT_EQ(Flag(false).Stored(), 0);
    EXPECT_NE(Flag(2), Flag(1)); // two files that differ in a byte differ as documents
}

TEST(Flag, FileWithAFlagOfTwo) {
    Document one = ChannelsInUseDocument(3);
    one.m_channel[0].m_scan = 1;
    one.m_powerSave = 1;
    ScratchDir dir;
    ASSERT_TRUE(one.OnSaveDocument(dir.File("one.dat")));
    std::vector<uint8_t> bytes = ReadBytes(dir.File("one.dat"));
    PutI32(bytes, kChannelsOffset + 16, 2); // channel 1's scan flag
    PutI32(bytes, 80, 2);                   // power save
    WriteBytes(dir.File("two.dat"), bytes);

    Document two;
    ASSERT_TRUE(two.OnOpenDocument(dir.File("two.dat")));
    EXPECT_EQ(two.m_channel[0].m_scan.Stored(), 2);
    EXPECT_TRUE(two.m_channel[0].m_scan);
    EXPECT_EQ(ValueText(*WordsOf(&ChannelSettings::m_scan), two.m_channel[0]), "ON");
    EXPECT_EQ(ValueText(*WordsOf(&Document::m_powerSave), two), "ON");
    const EepromImage image = EncodeImage(two);
    const EepromImage imageOfOne = EncodeImage(one);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), imageOfOne.begin()));

    ASSERT_TRUE(two.OnSaveDocument(dir.File("again.dat")));
    EXPECT_EQ(ReadBytes(dir.File("again.dat")), bytes);
}

} // namespace
