// SPDX-License-Identifier: GPL-3.0-or-later
// The six radio models, what sets them apart and what the program shows for each.
#pragma once

#include <cstdint>
#include <string>

// The model as the configuration file and the model list hold it: WQ510 is
// 0, WQ640E is 5. A file may hold any other value; it stays what it is.
enum class Model : int32_t { WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E };

// The synthesizer chip, as bit 0 of image byte 4 gives it. A document may
// hold any other number; the write check refuses it.
enum class PllIc : uint8_t { MB15E03SL = 0, MB15A02SL = 1 };

enum class Band { Vhf, Uhf };
enum class Family { WQ500, WQ600, WQ600E };

struct ModelInfo {
    Model model;
    const char* listText; // model list of the form view
    Family family;
    Band band;
    const char* bandText;   // band text of the form view
    double lowMhz;          // the band's edges; the WQ510 and WQ610 take 148 MHz, the
    double highMhz;         // edge that the band text and the NOTICE dialog show
    const char* sheetLabel; // model line of the data sheet
    bool hasPowerSetting;   // High/Low power per channel, the grid's Power column
    bool hasBusyPortCheck;  // squelch detection by the busy port as well as by RSSI
    PllIc pllIc;            // m_pllIc of a new document
    uint8_t factoryByte12;  // m_factory[12] of a new document
};

constexpr int kModelCount = 6;

// The model at a position of the model list (0..5), and back.
inline Model ModelAt(int position) {
    return static_cast<Model>(position);
}
inline int ModelPosition(Model model) {
    return static_cast<int>(model);
}

// The model's row, or nullptr for a value outside the six (a file may hold any value).
const ModelInfo* FindModel(Model model);

// The model a user names: its number ("3") or its name in any case, blanks
// left out ("WQ640", "wq640e", "WQ610 E"); -1 for any other text.
int32_t ModelByName(const std::string& text);

// The model's name without blanks ("WQ610E"), "unknown" outside the six:
// for file names and records.
std::string ModelTag(Model model);

// The properties of a model; false for a value outside the six.
bool IsVhfModel(Model model);
bool IsUhfModel(Model model);
bool IsFamily(Model model, Family family);
// The family's name as records give it: "WQ500", "WQ600", "WQ600E".
const char* FamilyName(Family family);
bool HasPowerSetting(Model model);
bool HasBusyPortCheck(Model model);
