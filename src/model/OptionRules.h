// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the option pages' number boxes, shared by the pages and by
// `tpq482e-cli set`: the typed number x is brought down to the step and
// the offset added (v); the range applies to v, or to x where rangeOnTyped
// says so (power-save OFF, whose offset would otherwise let 29 in as 30, and
// the TX time-out, where 995 is refused). A refused entry is answered with
// the box's "Valid Settings" text and stores rejectValue, or keeps the
// stored value.
#pragma once

#include "model/Flag.h"

#include <cstdint>

class Document;

constexpr int kKeepStored = -1;

struct NumberRule {
    int32_t Document::*field;
    int step;
    int offset;
    int low;
    int high;
    bool rangeOnTyped;
    int rejectValue; // stored on a refusal; kKeepStored: the stored value stays
    const char* message;
    // A field switched on with an accepted value and off with a refused one
    // (the TX time-out); a refusal below the range is then silent.
    Flag Document::*switchField;
};

struct NumberOutcome {
    bool accepted = false;
    bool tell = false; // the refusal is answered with the rule's message
};

// The rule of a number field of the system page or the modem page, or nullptr.
const NumberRule* FindNumberRule(int32_t Document::*field);

// The typed number into the document by the rule, as the box stores it.
NumberOutcome ApplyNumberRule(const NumberRule& rule, int32_t typed, Document& doc);

// A modem type of the modem page, and the baud rates its tick chooses
// (positions of the S and N band lists).
struct ModemTypeRule {
    const char* name; // "gmsk"
    Flag Document::*flag;
    int32_t chosenBaudS;
    int32_t chosenBaudN;
};
const ModemTypeRule& GmskRule();
const ModemTypeRule& FfskRule();
const ModemTypeRule& AfskRule();
