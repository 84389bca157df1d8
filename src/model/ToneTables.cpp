// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ToneTables.h"

// clang-format off
const double g_adCtcssTones[kCtcssCount] = {
     67.0,  69.3,  71.9,  74.4,  77.0,  79.7,  82.5,
     85.4,  88.5,  91.5,  94.8,  97.4, 100.0, 103.5,
    107.2, 110.9, 114.8, 118.8, 123.0, 127.3, 131.8,
    136.5, 141.3, 146.2, 151.4, 156.7, 159.8, 162.2,
    167.9, 171.3, 173.8, 177.3, 179.9, 183.5, 186.2,
    189.9, 192.8, 196.6, 199.5, 203.5, 206.5, 210.7,
    218.1, 225.7, 229.1, 233.6, 241.8, 250.3, 254.1,
};

// Runs parallel to the tone table, entry for entry: the 1 in second place marks 69.3. A change to
// the order of one table needs the same change in the other.
const bool g_abCtcssPink[kCtcssCount] = {
    0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1, 0,
    0, 1, 0, 1, 0, 1, 0,
    1, 0, 1, 1, 0, 1, 0,
    0, 0, 1, 0, 0, 0, 1,
};

// Written without leading zeros, because C++ would read 023 as octal, which is 19.
const int32_t g_anDcsCodes[kDcsCount] = {
     23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,
     72,  73,  74, 114, 115, 116, 122, 125, 131, 132, 134, 143, 145,
    152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243,
    244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306,
    311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411,
    412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465,
    466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624, 627,
    631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};
// clang-format on

int CtcssIndex(double tone) {
    // Finds a tone written with the same decimal digits as in the table; a computed value that is
    // off by a rounding error gives -1.
    for (int i = 0; i < kCtcssCount; ++i)
        if (g_adCtcssTones[i] == tone)
            return i;
    return -1;
}

int DcsIndex(int32_t code) {
    for (int i = 0; i < kDcsCount; ++i)
        if (g_anDcsCodes[i] == code)
            return i;
    return -1;
}

bool IsPinkTone(double tone) {
    const int i = CtcssIndex(tone);
    // The index is tested first, so that -1 for an unknown tone never reaches the table.
    return i >= 0 && g_abCtcssPink[i];
}
