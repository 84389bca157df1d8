// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the image tests.
#pragma once

#include "SampleDocuments.h"
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"

#include <vector>

// Copies a run of an image's bytes, or one channel's block placed by ImageLayout, into a vector of
// int, so that a test compares and prints plain numbers; first + count has to stay within the
// image.
inline std::vector<int> ImageBytes(const EepromImage& image, int first, int count) {
    return std::vector<int>(image.begin() + first, image.begin() + first + count);
}

inline std::vector<int> ChannelBlock(const EepromImage& image, int channel) {
    return ImageBytes(image, ImageLayout::ChannelBase(channel), ImageLayout::kChannelBlockSize);
}

inline std::vector<int> TwoToneBlock(const EepromImage& image, int channel) {
    return ImageBytes(image, ImageLayout::TwoToneBase(channel), ImageLayout::kTwoToneBlockSize);
}
