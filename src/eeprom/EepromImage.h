// SPDX-License-Identifier: GPL-3.0-or-later
// The 448 bytes of the radio's EEPROM as a value: built by EncodeImage, sent
// by a write, patched by the map editor, returned by a read and turned back
// into a document by DecodeImage. Whoever needs an image owns one.
#pragma once

#include "eeprom/ImageLayout.h"

#include <array>
#include <cstdint>

constexpr int kImageSize = 448;
constexpr int kBlockSize = 16;
constexpr int kWriteBlocks = 26; // bytes 0..415 go to the radio
constexpr int kReadBlocks = 28;  // the radio returns all 448 bytes

// All bytes 0 when value-initialised (EepromImage image{}).
class EepromImage : public std::array<uint8_t, kImageSize> {
public:
    // The bits of a field of the address map.
    unsigned Field(ImageLayout::ImageField f) const {
        return ((*this)[f.address] >> f.lowBit) & f.Mask();
    }
    // ORs a value into its field; a value wider than the field is masked to it.
    void OrField(ImageLayout::ImageField f, int64_t value) {
        (*this)[f.address] |=
            static_cast<uint8_t>((static_cast<uint64_t>(value) & f.Mask()) << f.lowBit);
    }
    // 16-bit little-endian words (two-tone counts).
    unsigned Word(int address) const { return (*this)[address] | ((*this)[address + 1] << 8); }
    void PutWord(int address, int64_t value) {
        const uint64_t bits = static_cast<uint64_t>(value);
        (*this)[address] = static_cast<uint8_t>(bits & 0xFF);
        (*this)[address + 1] = static_cast<uint8_t>((bits >> 8) & 0xFF);
    }
    // The 16 bytes of protocol block k.
    const uint8_t* Block(int k) const { return data() + k * kBlockSize; }
    uint8_t* Block(int k) { return data() + k * kBlockSize; }
};
