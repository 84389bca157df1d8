// SPDX-License-Identifier: GPL-3.0-or-later
// The 448-byte image of the radio's EEPROM and the conversion between it and
// the configuration document.
#pragma once

#include <cstdint>

class CWQ500Doc;

constexpr int kImageSize = 448;
constexpr int kBlockSize = 16;
constexpr int kWriteBlocks = 26; // bytes 0..415 go to the radio
constexpr int kReadBlocks = 28;  // the radio returns all 448 bytes

// The image: filled by EncodeImage, sent by a write, patched by the map
// editor, replaced by a read and read by DecodeImage.
extern uint8_t g_abImage[kImageSize];
// Where a read collects the bytes the radio sends.
extern uint8_t g_abReadImage[kImageSize];

// Rewrites all of g_abImage from the document and clears g_abReadImage. Its
// only effect on the document: an m_nMode other than 1 becomes 2.
void EncodeImage(CWQ500Doc& doc);

// Writes the document from g_abImage. Validates nothing; fields the image
// does not carry keep their values.
void DecodeImage(CWQ500Doc& doc);
