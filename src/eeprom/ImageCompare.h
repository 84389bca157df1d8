// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two EEPROM images: byte by byte, each differing byte named by the
// fields whose bits differ, and as the configurations they decode to, in the
// window's words: what a verify, a diff and a read-back report.
#pragma once

#include "eeprom/EepromImage.h"
#include "model/ConfigurationDiff.h"

#include <cstdint>
#include <string>
#include <vector>

struct ByteDifference {
    int address;
    uint8_t expected;
    uint8_t actual;
};

// The bytes 0..last where expected and actual differ, in address order.
std::vector<ByteDifference> CompareImages(const EepromImage& expected, const EepromImage& actual,
                                          int last);

// The names of the fields whose bits differ between a and b at one address,
// joined by ", "; "(bits no field holds)" when no field's bits differ.
std::string ChangedFields(int address, uint8_t a, uint8_t b);

// The differences of bytes 0..last as fields: both images decoded over the
// same start-up document, the bytes after last taken as equal. A byte that
// changes no field on its own (a reserved byte, the PLL IC bit the decoder
// does not read, a check byte that does not follow its block) is
// "EEPROM byte 0x1A8: 12 → 34".
std::vector<FieldDifference> CompareImageFields(const EepromImage& expected,
                                                const EepromImage& actual, int last);

// "Scan speed time 100 → 110 ms; Channel 2: Scan OFF → ON" for the first
// `most` field differences of bytes 0..last, "; ..." after them when there
// are more.
std::string DescribeDifferences(const EepromImage& expected, const EepromImage& actual, int last,
                                size_t most);

// "1 byte differs", "3 bytes differ".
std::string DifferenceCountText(size_t count);
