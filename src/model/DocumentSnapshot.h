// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the document's configuration, the unit of undo and of the
// "modified" mark: the configuration file's record plus the configuration
// fields the file does not hold (PLL IC, factory bytes, pass-through block):
// all the document holds but its title and modified mark. About 2 KB.
#pragma once

#include "model/Document.h"

#include <array>
#include <cstdint>
#include <vector>

struct DocumentSnapshot {
    std::vector<uint8_t> file; // ConfigFileBytes of the document
    PllIc pllIc = PllIc::MB15E03SL;
    std::array<uint8_t, Document::kFactoryBytes> factory{};
    std::array<int32_t, 4 * 16> passThru{};

    bool operator==(const DocumentSnapshot& other) const;
    bool operator!=(const DocumentSnapshot& other) const { return !(*this == other); }
};

DocumentSnapshot TakeSnapshot(const Document& doc);
// Puts the configuration back.
void RestoreSnapshot(const DocumentSnapshot& snapshot, Document& doc);
