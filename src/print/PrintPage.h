// SPDX-License-Identifier: GPL-3.0-or-later
// A printed page as texts at positions, independent of any printer.
//
// Positions are twips (1/1440 inch) from the top-left corner of the printable
// area: x grows to the right, y is negative downward (y = -600 lies 600 twips
// below the top). Each text is placed by the top-left corner of its first
// character.
#pragma once

#include <string>
#include <vector>

constexpr int kTwipsPerInch = 1440;

struct PrintText {
    int x;
    int y;
    std::string text;
};

struct PrintPage {
    std::vector<PrintText> texts;
};
