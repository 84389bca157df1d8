// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the image tests.
#pragma once

#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "model/CWQ500Doc.h"

#include <vector>

// The document after File>New with the model selected.
inline CWQ500Doc NewDocument(int model) {
    CWQ500Doc doc;
    doc.m_nModel = model;
    doc.SetDefaults();
    return doc;
}

inline CChannel& Program(CWQ500Doc& doc, int channel, double rxMhz, double txMhz, int step) {
    CChannel& ch = doc.m_Channel[channel];
    ch.m_dRxFreq = rxMhz;
    ch.m_dTxFreq = txMhz;
    ch.m_nStep = step;
    return ch;
}

inline std::vector<int> ImageBytes(const EepromImage& image, int first, int count) {
    return std::vector<int>(image.begin() + first, image.begin() + first + count);
}

inline std::vector<int> ChannelBlock(const EepromImage& image, int channel) {
    return ImageBytes(image, ImageLayout::ChannelBase(channel), ImageLayout::kChannelBlockSize);
}

inline std::vector<int> TwoToneBlock(const EepromImage& image, int channel) {
    return ImageBytes(image, ImageLayout::TwoToneBase(channel), ImageLayout::kTwoToneBlockSize);
}
