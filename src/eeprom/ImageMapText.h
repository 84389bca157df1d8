// SPDX-License-Identifier: GPL-3.0-or-later
// The EEPROM map as text: 28 rows of 16 bytes, row r holding image bytes
// 16r to 16r + 15. Shared by the communication dialog's map and the
// command-line tool so both show the same labels and cells.
#pragma once

#include "eeprom/Image.h"

#include <cstdint>
#include <string>

constexpr int kMapColumns = kBlockSize;
constexpr int kMapRows = kImageSize / kMapColumns;

// Row label "%X" of the row (0 to 1B).
std::string FormatMapRowLabel(int row);
// Column label "%X" of the column (0 to F).
std::string FormatMapColumnLabel(int column);
// One cell, "%02X" of the byte.
std::string FormatMapCell(uint8_t value);

// The heading line: the column labels above their cells.
std::string FormatMapHeading();
// One line: the row label, then the row's 16 cells.
std::string FormatMapRow(const EepromImage& image, int row);
// The heading and all rows, each line ending in a newline.
std::string FormatMapText(const EepromImage& image);
