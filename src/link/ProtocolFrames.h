// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the write/read programming protocol, shared by the program's
// protocol engine and the radio simulator. A sum is modulo 256.
#pragma once

#include "eeprom/Image.h"

#include <cstdint>

// Handshakes: two letters and their sum ("vW" writes, "qR" reads).
constexpr uint8_t kWriteHandshake[3] = {0x76, 0x57, 0xCD};
constexpr uint8_t kReadHandshake[3] = {0x71, 0x52, 0xC3};
constexpr int kHandshakeSize = 3;

// The radio's answers to a handshake: a refusal somewhere in the reply, or
// an acceptance followed by the version byte (major in the high nibble).
constexpr uint8_t kHandshakeRefused = 0x55;
constexpr uint8_t kHandshakeAccepted = 0xAA;

// An image block: FF 99 14 AH AL, 16 data bytes, checksum. A written block is
// followed by FF 66.
constexpr uint8_t kBlockLead = 0xFF;
constexpr uint8_t kBlockMark1 = 0x99;
constexpr uint8_t kBlockMark2 = 0x14;
constexpr int kBlockHeaderSize = 5;
constexpr int kBlockDataOffset = kBlockHeaderSize;
constexpr int kBlockChecksumOffset = kBlockDataOffset + kBlockSize;
constexpr int kBlockFrameSize = kBlockChecksumOffset + 1; // 22: what the radio sends in a read
constexpr uint8_t kWriteTrailer[2] = {0xFF, 0x66};
constexpr int kWrittenBlockSize = kBlockFrameSize + 2; // 24: what the PC sends in a write

// The answer to one block: acknowledged, or please send it again ("X").
// In a read the PC answers with one of these followed by its checksum.
constexpr uint8_t kBlockAck = 0xA1;
constexpr uint8_t kBlockRepeat = 0x58;

// Fixed pauses of the PC side, in milliseconds.
constexpr int kHandshakeSleepMs = 100;  // after a handshake, before its reply is taken
constexpr int kChecksumGapMs = 50;      // between a written block's data and its checksum
constexpr int kBlockReplySleepMs = 100; // before the reply to a written block is taken
constexpr int kFrameSleepMs = 100;      // before each frame of a read is taken

// The firmware version that gets image byte 16 = 3; every other version gets 2.
constexpr uint8_t kVersionWithByte16Three = 0x11;
constexpr int kVersionByteIndex = 16;

// What a write puts into image byte 16 for a radio of this firmware version.
inline uint8_t VersionByte16(uint8_t version) {
    return version == kVersionWithByte16Three ? 3 : 2;
}

// 0xFF minus the sum of the 16 data bytes; the header takes no part.
inline uint8_t BlockChecksum(const uint8_t* data) {
    unsigned sum = 0;
    for (int i = 0; i < kBlockSize; ++i) {
        sum += data[i];
    }
    return static_cast<uint8_t>(0xFF - (sum & 0xFF));
}

// Image address of the first byte of block k, high byte first.
inline uint8_t BlockAddressHigh(int block) {
    return static_cast<uint8_t>((block * kBlockSize) >> 8);
}
inline uint8_t BlockAddressLow(int block) {
    return static_cast<uint8_t>((block * kBlockSize) & 0xFF);
}

// FF 99 14 AH AL for block k.
inline void FillBlockHeader(int block, uint8_t* header) {
    header[0] = kBlockLead;
    header[1] = kBlockMark1;
    header[2] = kBlockMark2;
    header[3] = BlockAddressHigh(block);
    header[4] = BlockAddressLow(block);
}

// The 22-byte frame of block k of an image: header, data, checksum.
inline void FillBlockFrame(int block, const uint8_t* image, uint8_t* frame) {
    FillBlockHeader(block, frame);
    const uint8_t* data = image + block * kBlockSize;
    for (int i = 0; i < kBlockSize; ++i) {
        frame[kBlockDataOffset + i] = data[i];
    }
    frame[kBlockChecksumOffset] = BlockChecksum(data);
}
