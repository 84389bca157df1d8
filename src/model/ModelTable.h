// SPDX-License-Identifier: GPL-3.0-or-later
// The six radio models and what the program shows for each.
#pragma once

#include <cstdint>
#include <string>

enum class Band { Vhf, Uhf };

struct ModelInfo {
    int index;
    const char* listText; // model list of the form view
    const char* family;   // WQ500, WQ600, WQ600E
    Band band;
    const char* bandText;   // band text of the form view
    const char* sheetLabel; // model line of the data sheet
    bool hasPowerColumn;    // channel grid with the Power column
};

constexpr int kModelCount = 6;

// The model's row, or nullptr for an index outside 0..5 (a file may hold any value).
const ModelInfo* FindModel(int32_t model);

// The model's name without blanks ("WQ610E"), "unknown" outside 0..5: for
// file names and records.
std::string ModelTag(int32_t model);

// The model a user names: its index ("3") or its name in any case, blanks
// left out ("WQ640", "wq640e", "WQ610 E"); -1 for any other text.
int32_t ModelByName(const std::string& text);

inline bool IsVhfModel(int32_t m) {
    return m == 0 || m == 2 || m == 4;
}
inline bool IsUhfModel(int32_t m) {
    return m == 1 || m == 3 || m == 5;
}
inline bool IsEFamily(int32_t m) {
    return m == 4 || m == 5;
}
inline bool HasPowerSetting(int32_t m) {
    return m >= 2 && m <= 5;
}
