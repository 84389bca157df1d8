// SPDX-License-Identifier: GPL-3.0-or-later
// What every byte of the EEPROM image holds, by document field: the labels
// of the EEPROM map and of image comparisons.
#pragma once

#include <string>
#include <vector>

// Bits highBit..lowBit of one image byte hold (part of) the named value.
// Channels are named as the user sees them: "channel 1" is m_channel[0].
struct FieldSpan {
    int address;
    int highBit;
    int lowBit;
    std::string name;
};

// Every span of the image, in address order, most significant bits first.
const std::vector<FieldSpan>& ImageFieldMap();

// The spans of one byte; empty outside 0..447.
std::vector<FieldSpan> FieldsAt(int address);

// The names of one byte's spans joined by ", " (e.g. "m_scanSpeed"); ""
// outside 0..447. The text lives as long as the program.
const char* FieldNameAt(int address);
