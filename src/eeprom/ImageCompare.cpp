// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/ImageCompare.h"

#include "eeprom/FieldMap.h"
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "model/NumberFormat.h"

// Compares two images as raw bytes and as document fields, and words the result for display.
// CompareImageFields decodes both images and lets CompareConfigurations find the field changes,
// then uses the byte list from CompareImages to add bytes those fields do not explain.
// DescribeDifferences shortens that list to one line. In each comparison last is the final address
// included, so it must stay below kImageSize.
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
        // Bits 5 to 3 give a width of 3, so 7 shifted by 3 is 0x38. XOR then shows whether a
        // changed bit falls in this span.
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

namespace {
Document Decoded(const EepromImage& image) {
    Document doc;
    DecodeImage(image, doc);
    return doc;
}

// A channel's check byte follows the other bytes of its block.
bool CheckByteOfAChangedBlock(const EepromImage& a, const EepromImage& b, int address) {
    using namespace ImageLayout;
    if (address < kChannelFirst || address >= ChannelBase(Document::kChannels))
        return false;
    // Integer division rounds the address down to the start of its block.
    const int base = ChannelBase((address - kChannelFirst) / kChannelBlockSize);
    if (address != base + kCheckByte.address)
        return false;
    // A check byte that differs while its block is unchanged has no such explanation and is still
    // reported.
    for (int k = 0; k < kCheckedBytes; ++k)
        if (a[base + k] != b[base + k])
            return true;
    return false;
}
} // namespace

std::vector<FieldDifference> CompareImageFields(const EepromImage& expected,
                                                const EepromImage& actual, int last) {
    // Bytes past last are taken from expected, so they decode alike and cannot show up as
    // differences.
    EepromImage compared = actual;
    for (int address = last + 1; address < kImageSize; ++address)
        compared[address] = expected[address];
    const Document before = Decoded(expected);
    std::vector<FieldDifference> fields = CompareConfigurations(before, Decoded(compared));
    // A byte that changes no field on its own is named by its address.
    for (const ByteDifference& d : CompareImages(expected, compared, last)) {
        // Each byte is tried by itself on top of expected. If that alone changes a field, the
        // field list already covers it.
        EepromImage alone = expected;
        alone[d.address] = d.actual;
        if (CheckByteOfAChangedBlock(expected, compared, d.address) ||
            !CompareConfigurations(before, Decoded(alone)).empty())
            continue;
        const std::string from = PrintfText("%02X", d.expected);
        const std::string to = PrintfText("%02X", d.actual);
        fields.push_back(
            {0, PrintfText("byte_%d", d.address), from, to,
             PrintfText("EEPROM byte 0x%03X: ", d.address) + from + kDifferenceArrow + to});
    }
    return fields;
}

std::string DescribeDifferences(const EepromImage& expected, const EepromImage& actual, int last,
                                size_t most) {
    const std::vector<FieldDifference> fields = CompareImageFields(expected, actual, last);
    std::string text;
    for (size_t i = 0; i < fields.size() && i < most; ++i)
        text += (i == 0 ? "" : "; ") + fields[i].text;
    // With most = 2 and three fields the text is "a; b; ...".
    if (fields.size() > most)
        text += "; ...";
    return text;
}

std::string DifferenceCountText(size_t count) {
    return std::to_string(count) + (count == 1 ? " byte differs" : " bytes differ");
}
