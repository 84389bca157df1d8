// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/ImageMapText.h"

#include "model/NumberFormat.h"

namespace {
// Row labels take two characters so the cells line up under the heading.
constexpr int kLabelWidth = 2;

// Text already at least as wide as asked comes back whole. That test also keeps width -
// text.size() from wrapping, since both are unsigned.
std::string PaddedLeft(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
} // namespace

// Hexadecimal, so the last row, 27, reads 1B.
std::string FormatMapRowLabel(int row) {
    return PrintfText("%X", row);
}

std::string FormatMapColumnLabel(int column) {
    return PrintfText("%X", column);
}

std::string FormatMapCell(uint8_t value) {
    return PrintfText("%02X", value);
}

// Starts with blanks as wide as a row label, then gives each column three characters, the same as
// a cell in FormatMapRow.
std::string FormatMapHeading() {
    std::string line(kLabelWidth, ' ');
    for (int column = 0; column < kMapColumns; ++column)
        line += " " + PaddedLeft(FormatMapColumnLabel(column), 2);
    return line;
}

// The row is not range-checked here: 0 to 27 is valid, row 27 reading bytes 432 to 447.
std::string FormatMapRow(const EepromImage& image, int row) {
    std::string line = PaddedLeft(FormatMapRowLabel(row), kLabelWidth);
    for (int column = 0; column < kMapColumns; ++column)
        line += " " + FormatMapCell(image[row * kMapColumns + column]);
    return line;
}

std::string FormatMapText(const EepromImage& image) {
    std::string text = FormatMapHeading() + "\n";
    for (int row = 0; row < kMapRows; ++row)
        text += FormatMapRow(image, row) + "\n";
    return text;
}
