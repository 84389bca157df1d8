// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/OptionRules.h"

#include "model/Document.h"
#include "model/NumberText.h"

namespace {
using D = Document;
// Keeps the limits of the number boxes and the modem choices in constant tables, whose member
// pointers tie a row to its document field. A caller finds the row with FindNumberRule and hands
// it to ApplyNumberRule with the typed number; that writes the field and any switch, and returns
// whether the number was accepted and whether to show the row's message. This null pointer marks a
// row without a switch.
constexpr Flag D::*kNoSwitch = nullptr;

// clang-format off
const NumberRule kNumberRules[] = {
    // the system and GPS page
    {&D::m_gpsDelay,     10,  0,  50,  300, false, kKeepStored, "Valid Settings 50 - 300", kNoSwitch},
    {&D::m_gpsTxTime,     1,  0,   1,   10, false, kKeepStored, "Valid Settings 1 - 10", kNoSwitch},
    {&D::m_hangOnTime,   10,  0, 180, 2000, false, 180, "Valid Settings 180 - 2000 ms", kNoSwitch},
    {&D::m_powerSaveOff, 20, 10,  30,  270, true,   50, "Valid Settings 30 to 270", kNoSwitch},
    {&D::m_powerSaveOn,  10,  0,  20,  400, false, 200, "Valid Settings 20 to 400", kNoSwitch},
    {&D::m_scanSpeed,    10,  0,  50, 2000, false,  50, "Valid Settings 50 - 2000 ms ", kNoSwitch},
    {&D::m_txTimeOut,    10,  0,  10,  990, true,    0, "Valid Settings 10 - 990", &D::m_txTimeOutOn},
    // the modem page's delays, brought down to 2 ms
    {&D::m_txOffDelay,    2,  0,   0,   16, false,   0, "Valid Settings 0 - 16 ms", kNoSwitch},
    {&D::m_txOnDelay,     2,  0,   0,  254, false,   0, "Valid Settings 0 - 255 ms", kNoSwitch},
    {&D::m_rxOnDelay,     2,  0,   0,  126, false,   0, "Valid Settings 0 - 127 ms", kNoSwitch},
};
// clang-format on

const ModemTypeRule kGmsk{"gmsk", &D::m_gmsk, 1, 0};
const ModemTypeRule kFfsk{"ffsk", &D::m_ffsk, 2, 1};
const ModemTypeRule kAfsk{"afsk", &D::m_afsk, 0, 0};
} // namespace

const NumberRule* FindNumberRule(int32_t Document::*field) {
    for (const NumberRule& rule : kNumberRules)
        if (rule.field == field)
            return &rule;
    return nullptr;
}

NumberOutcome ApplyNumberRule(const NumberRule& rule, int32_t typed, Document& doc) {
    // The step comes before the offset: 57 in m_powerSaveOff goes down to 40 and is stored as 50.
    const int32_t value = RoundDownToStep(typed, rule.step) + rule.offset;
    // With the range on the stored value, 304 in m_gpsDelay becomes 300 and is accepted, while 49
    // becomes 40 and is refused.
    const int32_t ranged = rule.rangeOnTyped ? typed : value;
    NumberOutcome outcome;
    outcome.accepted = ranged >= rule.low && ranged <= rule.high;
    // Below its range a switched field is simply switched off, without a word.
    outcome.tell = !outcome.accepted && (!rule.switchField || ranged > rule.high);
    // A refusal may write too: 170 in m_hangOnTime stores 180. kKeepStored works as a marker
    // because no row has -1 as a value to store.
    if (outcome.accepted)
        doc.*rule.field = value;
    else if (rule.rejectValue != kKeepStored)
        doc.*rule.field = rule.rejectValue;
    // The switch follows the outcome each time: 5 in m_txTimeOut stores 0 and clears m_txTimeOutOn
    // silently; 995 does the same, but with tell set.
    if (rule.switchField)
        doc.*rule.switchField = outcome.accepted ? 1 : 0;
    return outcome;
}

const ModemTypeRule& GmskRule() {
    return kGmsk;
}
const ModemTypeRule& FfskRule() {
    return kFfsk;
}
const ModemTypeRule& AfskRule() {
    return kAfsk;
}
