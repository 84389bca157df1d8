// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/Image.h"

// Defines two zero-filled global buffers, each one image long.
uint8_t g_abImage[kImageSize] = {};
uint8_t g_abReadImage[kImageSize] = {};
