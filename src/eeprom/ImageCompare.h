// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two EEPROM images byte by byte, each differing byte named by the
// fields whose bits differ: what a verify, a diff and a read-back report.
#pragma once

#include "eeprom/EepromImage.h"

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

// "0x0A5  12 -> 34  channel 2 RX frequency": one difference as a line.
std::string DifferenceLine(const ByteDifference& difference);
// "1 byte differs", "3 bytes differ".
std::string DifferenceCountText(size_t count);

// "0x012 m_nScanSpeed; 0x0A0 channel 2 ..." for the first `most` differences.
std::string DescribeDifferences(const std::vector<ByteDifference>& differences, size_t most);
