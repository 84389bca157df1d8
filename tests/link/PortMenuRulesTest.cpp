// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortMenuRules.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

// Pins down three rules: how a COM name maps to a zero-based index and back, how a list of names
// becomes menu slots, and how a remembered port is found again in those slots. Name and rematch
// cases are tables run through parameterized tests, while plain tests cover the inverse mapping,
// the slot order and the listing text. A value of -1 stands for "no index" in the name table and
// for "no slot found" in the rematch table. The rematch function updates a PortChoice in place, so
// its tests check both the return value and the choice left behind.
struct NameCase {
    std::string name;
    int index;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class PortIndexFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PortIndexFromNameTest, GivesTheZeroBasedIndex) {
    EXPECT_EQ(PortIndexFromName(GetParam().name), GetParam().index) << GetParam().name;
}

// The index is the number less one, so COM256 gives 255, with or without the device prefix.
// Leading zeros, trailing characters, lower case and a four-digit number all give -1. GoogleTest
// wants unique, non-empty test names of letters, digits and underscores, so ParamName has to
// convert names such as "" and "/dev/ttyUSB0".
INSTANTIATE_TEST_SUITE_P(
    PortMenu, PortIndexFromNameTest,
    ::testing::Values(NameCase{"COM1", 0}, NameCase{"COM3", 2}, NameCase{"COM9", 8},
                      NameCase{"COM10", 9}, NameCase{"COM12", 11}, NameCase{"COM256", 255},
                      NameCase{"\\\\.\\COM10", 9}, NameCase{"\\\\.\\COM2", 1},
                      // names the rule does not cover
                      NameCase{"COM0", -1}, NameCase{"COM05", -1}, NameCase{"COM", -1},
                      NameCase{"COM1000", -1}, NameCase{"COM3x", -1}, NameCase{"COM-1", -1},
                      NameCase{"com3", -1}, NameCase{"LPT1", -1}, NameCase{"", -1},
                      NameCase{"/dev/ttyUSB0", -1}, NameCase{"\\\\.\\", -1}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return ParamName(info.param.name); });

TEST(PortMenu, NameForIndexCarriesThePrefixFromCom10On) {
    EXPECT_EQ(PortNameForIndex(0), "COM1");
    // Index 8 is the last one without the prefix, and index 9 is the first with it.
    EXPECT_EQ(PortNameForIndex(8), "COM9");
    EXPECT_EQ(PortNameForIndex(9), "\\\\.\\COM10");
    EXPECT_EQ(PortNameForIndex(11), "\\\\.\\COM12");
    EXPECT_EQ(PortNameForIndex(-1), "");
}

TEST(PortMenu, NameAndIndexAreInverses) {
    // Index 998 is COM999, the last with three digits; COM1000 has no index, so the round trip
    // could not hold beyond this.
    for (int index = 0; index < 999; ++index)
        ASSERT_EQ(PortIndexFromName(PortNameForIndex(index)), index);
}

TEST(PortMenu, ListsTheFirstSixPortsInTheSystemsOrder) {
    const std::vector<PortSlot> slots =
        BuildPortSlots({"COM3", "COM1", "COM10", "COM4", "COM12", "COM2", "COM5"});
    ASSERT_EQ(slots.size(), 6u);
    // Seven names go in and six slots come out: COM5 is dropped for coming last, not for its
    // number, and COM10 keeps third place because nothing is sorted.
    const int indexes[] = {2, 0, 9, 3, 11, 1};
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i].portIndex, indexes[i]) << slots[i].name;
    EXPECT_EQ(slots[2].name, "COM10");
}

TEST(PortMenu, NamesWithoutAnIndexTakeNoSlot) {
    const std::vector<PortSlot> slots = BuildPortSlots({"LPT1", "COM2", "COM", "COM0", "COM7"});
    // Skipped names leave no gap, so COM2 and COM7 become slots 0 and 1.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].portIndex, 1);
    EXPECT_EQ(slots[1].portIndex, 6);
    EXPECT_TRUE(BuildPortSlots({}).empty());
}

TEST(PortMenu, AListingIsOpenedByTheComNameItStartsWith) {
    const std::vector<PortSlot> slots =
        BuildPortSlots({"COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0", "COM05  /dev/ttyS4"});
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].portIndex, 2);
    EXPECT_EQ(slots[0].name, "COM3");
    EXPECT_EQ(slots[0].listing, "COM3  FTDI FT232R USB UART  A10K1234  /dev/ttyUSB0");
}

struct RematchCase {
    const char* what;
    std::vector<int> slots;
    RematchTime when;
    int remembered;
    int foundSlot;
    PortChoice after;
};

void PrintTo(const RematchCase& c, std::ostream* out) {
    *out << c.what;
}

class RematchTest : public ::testing::TestWithParam<RematchCase> {};

TEST_P(RematchTest, UpdatesTheChoice) {
    const RematchCase c = GetParam();
    // No case expects 77 or slot 5, so a field that the call leaves unset shows up as a mismatch.
    PortChoice choice{77, 5, c.remembered};
    EXPECT_EQ(RematchRememberedPort(c.slots, c.when, choice), c.foundSlot);
    EXPECT_EQ(choice.selectedPort, c.after.selectedPort);
    EXPECT_EQ(choice.portSlot, c.after.portSlot);
    EXPECT_EQ(choice.rememberedPort, c.after.rememberedPort);
}

constexpr RematchTime kStart = RematchTime::AtStart;
constexpr RematchTime kChange = RematchTime::OnDeviceChange;

// On a miss the first slot is selected: with slots {2, 0} and memory 4, port 2 is chosen. A device
// change keeps memory 4, while the start overwrites it with 2. With no slots the remembered port
// itself is selected, or 0 when it is negative, and the memory stays as it was.
INSTANTIATE_TEST_SUITE_P(
    PortMenu, RematchTest,
    ::testing::Values(RematchCase{"FoundOnChange", {2, 0, 4}, kChange, 4, 2, {4, 2, 4}},
                      RematchCase{"FoundAtStart", {2, 0, 4}, kStart, 0, 1, {0, 1, 0}},
                      RematchCase{"MissOnChangeKeepsRemembered", {2, 0}, kChange, 4, -1, {2, 0, 4}},
                      RematchCase{"MissAtStartTakesFirst", {2, 0}, kStart, 4, -1, {2, 0, 2}},
                      RematchCase{"FirstOfTwoEqualSlots", {3, 3}, kChange, 3, 0, {3, 0, 3}},
                      RematchCase{"NoPortOnChange", {}, kChange, 4, -1, {4, 0, 4}},
                      RematchCase{"NoPortAtStart", {}, kStart, 4, -1, {4, 0, 4}},
                      RematchCase{"NoPortDamagedMemory", {}, kStart, -3, -1, {0, 0, -3}},
                      RematchCase{"DamagedMemoryAtStart", {1, 5}, kStart, -3, -1, {1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

// The adapter of the remembered port is pulled and plugged in again.
TEST(PortMenu, RememberedPortIsTakenAgainWhenItComesBack) {
    PortChoice choice{0, 0, 5};
    ASSERT_EQ(RematchRememberedPort({0, 5}, kStart, choice), 1);
    // The same choice runs through all three calls. Port 5 is gone here, so port 0 is selected,
    // but the memory of 5 survives and lets the next call find it in slot 1.
    EXPECT_EQ(RematchRememberedPort({0}, kChange, choice), -1);
    EXPECT_EQ(choice.selectedPort, 0);
    EXPECT_EQ(choice.rememberedPort, 5);
    EXPECT_EQ(RematchRememberedPort({0, 5}, kChange, choice), 1);
    EXPECT_EQ(choice.selectedPort, 5);
    EXPECT_EQ(choice.portSlot, 1);
}
