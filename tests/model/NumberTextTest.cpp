// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberText.h"

#include <gtest/gtest.h>

// The limit counts the decimal point too: the first nine characters of "150.012549" are
// "150.01254", so the last digit is dropped, not rounded. Unlike strtod, exponents, hexadecimal
// and "inf" are not understood: "1e3" stops at the e and gives 1.
TEST(NumberText, ReadsAtMostNineCharactersFromTheStart) {
    struct Case {
        const char* text;
        double real;
        int32_t integer;
    } cases[] = {
        {"150.0125", 150.0125, 150},
        {"  460.5x", 460.5, 460},
        {"-12", -12.0, -12},
        {"+7", 7.0, 7},
        {"abc", 0.0, 0},
        {"", 0.0, 0},
        {"123456789012", 123456789.0, 123456789}, // only 9 characters count
        {"150.01254", 150.01254, 150},
        {"150.012549", 150.01254, 150},
        {"inf", 0.0, 0},
        {"0x1F", 0.0, 0},
        {"1e3", 1.0, 1},
        {".5", 0.5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.real) << c.text;
        EXPECT_EQ(TextToInt(c.text), c.integer) << c.text;
    }
}

TEST(NumberText, RoundsDownTowardZero) {
    EXPECT_EQ(RoundDownToStep(185, 10), 180);
    EXPECT_EQ(RoundDownToStep(45, 20), 40);
    // Flooring would give -20 here; dropping the remainder of -15 / 10 gives -10.
    EXPECT_EQ(RoundDownToStep(-15, 10), -10);
    EXPECT_EQ(RoundDownToStep(9, 2), 8);
}
