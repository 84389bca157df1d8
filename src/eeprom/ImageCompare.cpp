// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/ImageCompare.h"

#include "eeprom/FieldMap.h"
#include "model/NumberFormat.h"

std::vector<ByteDifference> CompareImages(const EepromImage& expected, const EepromImage& actual,
                                          int last) {
    std::vector<ByteDifference> differences;
    for (int address = 0; address <= last; ++address) {
        if (expected[address] != actual[address]) {
            differences.push_back({address, expected[address], actual[address]});
        }
    }
    return differences;
}

std::string ChangedFields(int address, uint8_t a, uint8_t b) {
    std::string names;
    for (const FieldSpan& span : FieldsAt(address)) {
        const unsigned mask = ((1u << (span.highBit - span.lowBit + 1)) - 1u) << span.lowBit;
        if (((a ^ b) & mask) == 0) {
            continue;
        }
        if (!names.empty()) {
            names += ", ";
        }
        names += span.name;
    }
    return names.empty() ? "(bits no field holds)" : names;
}

std::string DescribeDifferences(const std::vector<ByteDifference>& differences, size_t most) {
    std::string text;
    for (size_t i = 0; i < differences.size() && i < most; ++i) {
        const ByteDifference& d = differences[i];
        if (!text.empty()) {
            text += "; ";
        }
        text += PrintfText("0x%03X", d.address);
        text += ' ';
        text += ChangedFields(d.address, d.expected, d.actual);
    }
    if (differences.size() > most) {
        text += "; ...";
    }
    return text;
}

std::string DifferenceLine(const ByteDifference& d) {
    return PrintfText("0x%03X  %02X -> %02X  ", d.address, d.expected, d.actual) +
           ChangedFields(d.address, d.expected, d.actual);
}

std::string DifferenceCountText(size_t count) {
    return std::to_string(count) + (count == 1 ? " byte differs" : " bytes differ");
}
