// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ConfigKeys.h"

#include "model/ChannelRules.h"
#include "model/Document.h"
#include "model/FieldWords.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/OptionRules.h"
#include "model/ToneTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
using D = Document;

// The values text shared by the on/off keys; ReadOnOff below accepts just these two words, so the
// text and that check have to change together.
constexpr const char kOnOff[] = "on|off";

// A whole number as set takes it; false for any other text.
bool ReadWhole(const std::string& text, int32_t& value) {
    // Nine characters at most, a minus sign included, keep the number well inside 32 bits: the
    // largest text is "999999999", below 2147483647. A plus sign, a space or a decimal point is
    // refused, while leading zeros pass. The last test is needed because "-" leaves all_of an
    // empty range, which it accepts.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
        text == "-")
        return false;
    // The digits go through a double, which holds whole numbers of this size exactly, so the cast
    // below loses nothing.
    double number = 0;
    if (!ReadReal(text, number))
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Leaves flag unset when it refuses, so callers must test the result before they use the flag.
// Case matters: "ON" is refused.
CoreResult ReadOnOff(const std::string& text, Flag& flag) {
    if (text == "on" || text == "off") {
        flag = text == "on" ? 1 : 0;
        return {};
    }
    return CoreResult::Because("\"" + text + "\" is not on or off");
}

// ---- Options ----

enum class Kind { Flag, Number, List };

// One row of the option table. The kind tells which member pointer is set: flag for Flag, field
// for Number and List, and the other one is null. Code that follows a pointer has to look at the
// kind first; the three helper functions below build rows that keep to this.
struct OptionKey {
    const char* name;
    const char* label;
    Kind kind;
    Flag D::*flag;     // Flag
    int32_t D::*field; // Number and List
    int listCount;     // List: the shown values 1..listCount store positions 0..listCount-1
};

constexpr OptionKey FlagKey(const char* name, const char* label, Flag D::*flag) {
    return {name, label, Kind::Flag, flag, nullptr, 0};
}
constexpr OptionKey NumberKey(const char* name, const char* label, int32_t D::*field) {
    return {name, label, Kind::Number, nullptr, field, 0};
}
// The count is the highest value a user may enter. With 5, as power-save-delay has, the entries 1
// to 5 are stored as 0 to 4.
constexpr OptionKey ListKey(const char* name, const char* label, int32_t D::*field, int count) {
    return {name, label, Kind::List, nullptr, field, count};
}

// clang-format off
const OptionKey kOptionKeys[] = {
    FlagKey("squelch", "Squelch Enable", &D::m_squelch),
    FlagKey("busy-port-check", "Busy Port Check", &D::m_busyPortCheck),
    FlagKey("power-save", "Power Save Mode", &D::m_powerSave),
    ListKey("power-save-delay", "Power save delay time", &D::m_powerSaveDelay, 5),
    NumberKey("power-save-on", "Power save ON time", &D::m_powerSaveOn),
    NumberKey("power-save-off", "Power save OFF time", &D::m_powerSaveOff),
    NumberKey("tx-timeout", "Tx time out time", &D::m_txTimeOut),
    FlagKey("hang-on", "Hang ON", &D::m_hangOn),
    NumberKey("hang-on-time", "Hang ON time", &D::m_hangOnTime),
    FlagKey("hang-beep", "Beep ON When Hang ON Time", &D::m_hangBeep),
    FlagKey("tx-tone-gen", "Tx Tone Generation", &D::m_txToneGen),
    FlagKey("busy-lockout", "Busy Channel Lockout", &D::m_busyLockout),
    FlagKey("marked-idle", "Marked Idle", &D::m_markedIdle),
    FlagKey("tx-delay", "Tx delay", &D::m_txDelay),
    ListKey("scan-delay", "Scan delay time", &D::m_scanDelay, 15),
    NumberKey("scan-speed", "Scan speed time", &D::m_scanSpeed),
    FlagKey("gps", "GPS Enable", &D::m_gps),
    ListKey("gps-cycle", "GPS transmission cycle", &D::m_gpsCycle, 24),
    NumberKey("gps-tx-time", "GPS data transmission time", &D::m_gpsTxTime),
    NumberKey("gps-delay", "GPS data delay time", &D::m_gpsDelay),
    NumberKey("tx-off-delay", "TX OFF delay", &D::m_txOffDelay),
    NumberKey("tx-on-delay", "TX ON delay", &D::m_txOnDelay),
    NumberKey("rx-on-delay", "RX ON delay", &D::m_rxOnDelay),
};
// clang-format on

const OptionKey* FindOptionKey(const std::string& name) {
    // The result points into the static table, so it stays valid and callers don't own it; nullptr
    // means the name is no option key. The first match wins, which is why names must be unique.
    for (const OptionKey& key : kOptionKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}

// The member an option key sets.
IntegerMember<D> MemberOf(const OptionKey& key) {
    // Both pointer types convert to the one IntegerMember, so the caller can look up the field's
    // words without caring whether a flag or a number is stored.
    if (key.kind == Kind::Flag)
        return key.flag;
    return key.field;
}

// Builds the values text that the key list shows. It is derived from the same list count and
// number rule that SetOption checks against, so a changed limit shows up here without a second
// edit.
std::string OptionValues(const OptionKey& key) {
    switch (key.kind) {
    case Kind::Flag:
        return kOnOff;
    case Kind::List:
        return "1-" + std::to_string(key.listCount);
    case Kind::Number: {
        // A field entered with NumberKey must have a number rule, since the result is dereferenced
        // directly here and in SetOption.
        const NumberRule& rule = *FindNumberRule(key.field);
        return std::to_string(rule.low) + "-" + std::to_string(rule.high) + " in steps of " +
               std::to_string(rule.step);
    }
    }
    return std::string();
}

// Gives the text SetOption would take for the stored value. List positions are moved up by one, so
// a stored 4 reads "5"; Number breaks out of the switch to the code below it.
std::string GetOption(const D& doc, const OptionKey& key) {
    switch (key.kind) {
    case Kind::Flag:
        return doc.*key.flag ? "on" : "off";
    case Kind::List:
        return std::to_string(doc.*key.field + 1);
    case Kind::Number:
        break;
    }
    // A TX time-out switched off shows an empty box.
    if (key.field == &D::m_txTimeOut && !doc.m_txTimeOutOn)
        return "off";
    return std::to_string(doc.*key.field);
}

// Sets one option from its text. Flags and lists are checked here, numbers by their shared rule,
// and a refusal comes before the document is written.
CoreResult SetOption(D& doc, const OptionKey& key, const std::string& text) {
    int32_t value = 0;
    switch (key.kind) {
    case Kind::Flag: {
        Flag on;
        // A CoreResult is true on success, so !failed is the refusal branch in spite of the
        // variable's name. The same pattern recurs in the setters below.
        if (CoreResult failed = ReadOnOff(text, on); !failed)
            return failed;
        doc.*key.flag = on;
        // Ticking Hang ON starts its time at 180 ms, as the page does.
        if (key.flag == &D::m_hangOn && on)
            doc.m_hangOnTime = 180;
        return {};
    }
    case Kind::List:
        // The range is tested in the shown numbering, before the shift to a position. For
        // scan-delay, 15 is accepted and stored as 14, while 0 and 16 are refused.
        if (!ReadWhole(text, value) || value < 1 || value > key.listCount)
            return CoreResult::Because("Valid Settings 1 - " + std::to_string(key.listCount));
        doc.*key.field = value - 1;
        return {};
    case Kind::Number:
        break;
    }
    const NumberRule& rule = *FindNumberRule(key.field);
    // "off" switches the TX time-out off, as an entry below 10 does.
    if (rule.switchField && text == "off") {
        ApplyNumberRule(rule, 0, doc);
        return {};
    }
    if (!ReadWhole(text, value))
        return CoreResult::Because("\"" + text + "\" is not a whole number");
    // The rule is tried on a copy, so whatever it writes before it refuses doesn't reach the
    // caller's document.
    D changed = doc;
    if (!ApplyNumberRule(rule, value, changed).accepted)
        return CoreResult::Because(rule.message);
    doc = changed;
    return {};
}

// ---- The modem ----

const ModemTypeRule* const kModemTypes[] = {&GmskRule(), &FfskRule(), &AfskRule()};

// Looks at the scan flag alone, without asking whether the channel has a frequency. SetRx clears
// the flag when it empties a channel, so such a channel doesn't hold the modem back.
bool AnyChannelScans(const D& doc) {
    return std::any_of(std::begin(doc.m_channel), std::end(doc.m_channel),
                       [](const ChannelSettings& ch) { return ch.m_scan != 0; });
}

// Should more than one type flag be set, the first in table order is reported: GMSK, then FFSK,
// then AFSK. With no flag set the text is "none", which SetModemType takes back.
std::string GetModemType(const D& doc) {
    for (const ModemTypeRule* type : kModemTypes)
        if (doc.*type->flag)
            return type->name;
    return "none";
}

// One type ticked, with the baud rates its tick chooses; "none" clears them
// all and, as unticking the last type does, switches the modem off.
CoreResult SetModemType(D& doc, const std::string& text) {
    const ModemTypeRule* chosen = nullptr;
    // The name is looked up before anything is written, so an unknown word leaves the flags as
    // they are.
    for (const ModemTypeRule* type : kModemTypes)
        if (text == type->name)
            chosen = type;
    if (!chosen && text != "none")
        return CoreResult::Because("\"" + text + "\" is not gmsk, ffsk, afsk or none");
    // Clearing all the flags first leaves at most one set afterwards. Choosing a type doesn't
    // touch m_modem: a modem that is off stays off until modem-enable turns it on.
    for (const ModemTypeRule* type : kModemTypes)
        doc.*type->flag = 0;
    if (!chosen) {
        doc.m_modem = 0;
        return {};
    }
    doc.*chosen->flag = 1;
    doc.m_baudS = chosen->chosenBaudS;
    doc.m_baudN = chosen->chosenBaudN;
    return {};
}

CoreResult SetModemEnable(D& doc, const std::string& text) {
    Flag on;
    if (CoreResult failed = ReadOnOff(text, on); !failed)
        return failed;
    // Switching off skips both checks. Switching on needs a type first, so in a list of
    // assignments modem=gmsk has to stand before modem-enable=on.
    if (on && !doc.m_gmsk && !doc.m_ffsk && !doc.m_afsk)
        return CoreResult::Because("You should select GMSK, FFSK or AFSK!");
    // One half of the rule that scan and modem exclude each other; SetScan holds the other half.
    // Changing one without the other would let the order of two assignments decide whether both
    // can be on.
    if (on && AnyChannelScans(doc))
        return CoreResult::Because(
            "a channel scans, and scan and modem exclude each other: set its "
            "scan off first");
    doc.m_modem = on;
    return {};
}

// ---- Channels ----

// A frequency as set takes it back: 4 decimals, more when the step needs them.
std::string MhzText(double mhz) {
    // Each text is read back and compared exactly with the stored value. For 145.00625 four
    // decimals give a different number, so the loop goes on to five and returns "145.00625".
    for (const char* format : {"%.4f", "%.5f"}) {
        std::string text = PrintfText(format, mhz);
        double back = 0;
        if (ReadReal(text, back) && back == mhz)
            return text;
    }
    // Reached when neither shorter text reads back exactly; six decimals are then given without a
    // further check.
    return PrintfText("%.6f", mhz);
}

CoreResult ReadMhz(const std::string& text, double& mhz) {
    // Infinity and NaN are stopped here because the callers compare the number afterwards, and NaN
    // would slip past a test such as entered < 0.0, which is false for it.
    if (!ReadReal(text, mhz) || !std::isfinite(mhz))
        return CoreResult::Because("\"" + text + "\" is not a frequency in MHz");
    return {};
}

// An RX frequency of exactly 0 marks an empty channel; SetRx stores that literal 0, so the exact
// comparison holds. The other channel setters call this before they write, which keeps settings
// from being put on an empty channel. In a list, a new channel's rx must therefore come first.
CoreResult NeedsRx(const ChannelSettings& ch) {
    if (ch.m_rxFreq == 0.0)
        return CoreResult::Because("Input Rx Frequency first!");
    return {};
}

// The channel editor's RX box: a negative entry refused, the step fixed by
// the frequency, 0 empties the channel; an empty TX takes the RX frequency.
// The editor's NOTICE asks about a frequency outside the band: with nobody
// to answer it, set refuses it with the band.
CoreResult SetRx(D& doc, ChannelSettings& ch, const std::string& text) {
    double entered = 0;
    if (CoreResult failed = ReadMhz(text, entered); !failed)
        return failed;
    if (entered < 0.0)
        return CoreResult::Because(NegativeFrequencyMessage(doc.m_model));
    // Emptying clears both frequencies, scan, width and both signalling kinds. The stored tones,
    // codes, power and step are left alone; ToneText and CodeText then give "none" because the
    // kind is None.
    if (entered == 0.0) {
        ch.m_rxFreq = ch.m_txFreq = 0.0;
        ch.m_scan = ch.m_wide = 0;
        ch.m_rxOpt = ch.m_txOpt = Signalling::None;
        return {};
    }
    const FittedRx fitted = FitRxFrequency(entered);
    // The band is tested on the fitted frequency, the one that would be stored, not on the number
    // entered.
    if (IsOutOfBand(doc.m_model, fitted.mhz))
        return CoreResult::Because(NegativeFrequencyMessage(doc.m_model));
    // The step is kept with the channel because SetTx truncates to it later.
    ch.m_step = fitted.step;
    ch.m_rxFreq = fitted.mhz;
    // Only an empty TX is filled in. On a channel that already has a TX frequency, a new RX
    // frequency leaves it as it is, so a simplex channel being moved needs tx set as well.
    if (ch.m_txFreq == 0.0)
        ch.m_txFreq = fitted.mhz;
    return {};
}

// The TX box: truncated to the channel's step; it needs an RX frequency.
CoreResult SetTx(D& doc, ChannelSettings& ch, const std::string& text) {
    double entered = 0;
    if (CoreResult failed = ReadMhz(text, entered); !failed)
        return failed;
    if (entered < 0.0)
        return CoreResult::Because(NegativeFrequencyMessage(doc.m_model));
    // This must come before the fitting below, which relies on the step that SetRx stored with the
    // RX frequency.
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    const double tx = FitTxFrequency(entered, ch.m_step);
    // Tests the truncated value, so an entry that the truncation brings down to 0 is refused just
    // as a plain 0 is.
    if (tx == 0.0)
        return CoreResult::Because(
            "every channel of the radio has a TX frequency: 0 empties it only "
            "through its RX frequency");
    ch.m_txFreq = tx;
    return {};
}

CoreResult SetScan(D& doc, ChannelSettings& ch, const std::string& text) {
    Flag on;
    if (CoreResult read = ReadOnOff(text, on); !read)
        return read;
    if (CoreResult needed = NeedsRx(ch); !needed)
        return needed;
    // The counterpart of the check in SetModemEnable. Turning scan off is allowed while the modem
    // is on, since that can't break the rule.
    if (on && doc.m_modem)
        return CoreResult::Because("the modem is on, and scan and modem exclude each other: set "
                                   "modem-enable=off first");
    ch.m_scan = on;
    return {};
}

// Shared by width and power, which differ only in their two words. The flag is a member of the
// same channel; ch is passed along just for the check that the channel has an RX frequency. The
// first word stores 1, the second 0.
CoreResult SetFlag(Flag& flag, ChannelSettings& ch, const std::string& text, const char* on,
                   const char* off) {
    if (text != on && text != off)
        return CoreResult::Because("\"" + text + "\" is not " + on + " or " + off);
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    flag = text == on ? 1 : 0;
    return {};
}

CoreResult SetWidth(D& /*doc*/, ChannelSettings& ch, const std::string& text) {
    return SetFlag(ch.m_wide, ch, text, "wide", "narrow");
}

CoreResult SetPower(D& doc, ChannelSettings& ch, const std::string& text) {
    // The model is asked first, so on a model without a power setting even a correct word gets
    // this reason.
    if (!HasPowerSetting(doc.m_model))
        return CoreResult::Because("the " + ModelTag(doc.m_model) + " has no power setting");
    return SetFlag(ch.m_powerHigh, ch, text, "high", "low");
}

// "none" for a tone or code key whose kind the channel does not use: it
// takes that signalling off, and is nothing to do for another kind.
CoreResult SetUnused(ChannelSettings& ch, bool rx, Signalling kind) {
    if (CoreResult needed = NeedsRx(ch); !needed)
        return needed;
    Signalling& option = rx ? ch.m_rxOpt : ch.m_txOpt;
    // With DCS chosen for receiving, rx-ctcss=none changes nothing and still succeeds; with CTCSS
    // chosen it sets the kind to None. A channel's tone and code keys can thus be set back as they
    // were read without one wiping out the other.
    if (option == kind)
        option = Signalling::None;
    return {};
}

// The CTCSS picker's tones: one of the table's, stored as the table has it.
CoreResult SetCtcss(ChannelSettings& ch, bool rx, const std::string& text) {
    if (text == "none")
        return SetUnused(ch, rx, Signalling::Ctcss);
    double tone = 0;
    if (!ReadReal(text, tone))
        return CoreResult::Because("\"" + text + "\" is not a tone in Hz");
    // The tolerance absorbs small differences in the entry: 67 and 67.004 both find 67.0, while
    // 67.01 is too far away. The table's own value is stored, not the number entered.
    const double* found = std::find_if(std::begin(g_ctcssTones), std::end(g_ctcssTones),
                                       [tone](double t) { return std::fabs(t - tone) < 0.005; });
    if (found == std::end(g_ctcssTones))
        return CoreResult::Because(
            "Valid Settings: the CTCSS tones of the picker, 67.0 - 254.1 Hz");
    // The check stands before both writes, so the kind and the tone change together or not at all.
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    (rx ? ch.m_rxOpt : ch.m_txOpt) = Signalling::Ctcss;
    (rx ? ch.m_rxCtcss : ch.m_txCtcss) = *found;
    return {};
}

CoreResult SetDcs(ChannelSettings& ch, bool rx, const std::string& text) {
    if (text == "none")
        return SetUnused(ch, rx, Signalling::Dcs);
    int32_t code = 0;
    // The code is read and stored as a decimal number, so "023" and "23" both become 23, and
    // CodeText pads it to "023" again. A negative index means that the picker doesn't have the
    // code.
    if (!ReadWhole(text, code) || DcsIndex(code) < 0)
        return CoreResult::Because("Valid Settings: the DCS codes of the picker, 023 - 754");
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    (rx ? ch.m_rxOpt : ch.m_txOpt) = Signalling::Dcs;
    (rx ? ch.m_rxDcs : ch.m_txDcs) = code;
    return {};
}

// "none" takes the signalling off, "two-tone" (receive only) chooses the
// two tones; a tone or a code is chosen by its own key.
CoreResult SetNoSignalling(ChannelSettings& ch, bool rx, const std::string& text) {
    const bool twoTone = rx && text == "two-tone";
    // The words ctcss and dcs are refused here even though reading rx-opt can return them, because
    // they would choose a kind without saying which tone or code.
    if (text != "none" && !twoTone)
        return CoreResult::Because("\"" + text + "\" is not none" + (rx ? " or two-tone" : "") +
                                   ": a tone or code is set by its own key");
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    (rx ? ch.m_rxOpt : ch.m_txOpt) = twoTone ? Signalling::TwoTone : Signalling::None;
    return {};
}

// The two-tone picker's boxes and groups; two-tone is for receiving only.
CoreResult SetTwoTone(ChannelSettings& ch, double ChannelSettings::*field, bool frequency,
                      const std::string& text) {
    double entered = 0;
    if (!ReadReal(text, entered))
        return CoreResult::Because("\"" + text + "\" is not a number");
    const TwoToneEntry entry = CheckTwoToneEntry(entered, frequency);
    if (!entry.accepted)
        return CoreResult::Because(entry.message);
    if (CoreResult failed = NeedsRx(ch); !failed)
        return failed;
    // Stores the value the check hands back, which is what counts as accepted, rather than the
    // number entered.
    ch.*field = entry.stored;
    return {};
}

// The order is tied to the stored numbers of ToneGroup, since both functions below use that number
// as the index.
const char* const kToneGroupWords[] = {"a", "b", "both"};

CoreResult SetToneGroup(ChannelSettings& ch, const std::string& text) {
    // Compares the text with the word of each group, so the stored number never has to be derived
    // from the text. The channel check sits inside the match: an unknown word is reported as such
    // even on an empty channel.
    for (ToneGroup group : {ToneGroup::ToneA, ToneGroup::ToneB, ToneGroup::Both})
        if (text == kToneGroupWords[StoredNumber(group)]) {
            if (CoreResult failed = NeedsRx(ch); !failed)
                return failed;
            ch.m_toneGroup = group;
            return {};
        }
    return CoreResult::Because("\"" + text + "\" is not a, b or both (Tone A, Tone B, Both)");
}

std::string ToneGroupText(const ChannelSettings& ch) {
    const int32_t group = StoredNumber(ch.m_toneGroup);
    // The test guards the index: a stored number that is no group is shown in digits instead of
    // reaching outside the three words.
    return IsToneGroup(ch.m_toneGroup) ? kToneGroupWords[group] : std::to_string(group);
}

// A tone or code as its key gives it: "none" unless the channel uses that kind.
std::string ToneText(const ChannelSettings& ch, bool rx) {
    return (rx ? ch.m_rxOpt : ch.m_txOpt) == Signalling::Ctcss
               ? PrintfText("%.1f", rx ? ch.m_rxCtcss : ch.m_txCtcss)
               : "none";
}
std::string CodeText(const ChannelSettings& ch, bool rx) {
    // Three digits with leading zeros, so a stored 23 reads "023". The cast gives the format the
    // int that %d requires.
    return (rx ? ch.m_rxOpt : ch.m_txOpt) == Signalling::Dcs
               ? PrintfText("%03d", static_cast<int>(rx ? ch.m_rxDcs : ch.m_txDcs))
               : "none";
}

std::string SignallingText(const ChannelSettings& ch, bool rx) {
    // Reads any stored kind, including ctcss and dcs, which SetNoSignalling doesn't take. A number
    // outside the four kinds gives "unknown" rather than failing.
    switch (rx ? ch.m_rxOpt : ch.m_txOpt) {
    case Signalling::None:
        return "none";
    case Signalling::Ctcss:
        return "ctcss";
    case Signalling::Dcs:
        return "dcs";
    case Signalling::TwoTone:
        return "two-tone";
    default:
        return "unknown";
    }
}

// One row for each channel key, used for all channels; the channel number comes from the key's
// name. The get and set functions work on the stored channel, while integer and f64 only tell
// KeyFieldName which field is meant.
struct ChannelKey {
    const char* name;
    const char* values;
    const char* label;
    // The one field the key stands for: exactly one set.
    IntegerMember<ChannelSettings> integer;
    double ChannelSettings::*f64;
    std::string (*get)(const ChannelSettings&);
    // The document comes along for rules that reach beyond the channel: the model's band and power
    // setting, and the modem switch. The channel must belong to that same document, or those rules
    // would look at the wrong state.
    CoreResult (*set)(D&, ChannelSettings&, const std::string&);
};

// clang-format off
const ChannelKey kChannelKeys[] = {
    {"rx", "MHz, 0 empties", "RX FREQ",
     {}, &ChannelSettings::m_rxFreq,
     [](const ChannelSettings& ch) { return MhzText(ch.m_rxFreq); }, SetRx},
    {"tx", "MHz", "TX FREQ",
     {}, &ChannelSettings::m_txFreq,
     [](const ChannelSettings& ch) { return MhzText(ch.m_txFreq); }, SetTx},
    {"scan", kOnOff, "SCAN",
     &ChannelSettings::m_scan, nullptr,
     [](const ChannelSettings& ch) { return std::string(ch.m_scan ? "on" : "off"); }, SetScan},
    {"width", "wide|narrow", "Width",
     &ChannelSettings::m_wide, nullptr,
     [](const ChannelSettings& ch) { return std::string(ch.m_wide ? "wide" : "narrow"); }, SetWidth},
    {"power", "high|low", "Power",
     &ChannelSettings::m_powerHigh, nullptr,
     [](const ChannelSettings& ch) { return std::string(ch.m_powerHigh ? "high" : "low"); }, SetPower},
    {"rx-opt", "none|two-tone", "RX OPT",
     &ChannelSettings::m_rxOpt, nullptr,
     [](const ChannelSettings& ch) { return SignallingText(ch, true); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetNoSignalling(ch, true, v); }},
    {"tx-opt", "none", "TX OPT",
     &ChannelSettings::m_txOpt, nullptr,
     [](const ChannelSettings& ch) { return SignallingText(ch, false); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetNoSignalling(ch, false, v); }},
    {"rx-ctcss", "Hz|none", "RX OPT CTCSS",
     {}, &ChannelSettings::m_rxCtcss,
     [](const ChannelSettings& ch) { return ToneText(ch, true); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetCtcss(ch, true, v); }},
    {"tx-ctcss", "Hz|none", "TX OPT CTCSS",
     {}, &ChannelSettings::m_txCtcss,
     [](const ChannelSettings& ch) { return ToneText(ch, false); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetCtcss(ch, false, v); }},
    {"rx-dcs", "code|none", "RX OPT DCS",
     &ChannelSettings::m_rxDcs, nullptr,
     [](const ChannelSettings& ch) { return CodeText(ch, true); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetDcs(ch, true, v); }},
    {"tx-dcs", "code|none", "TX OPT DCS",
     &ChannelSettings::m_txDcs, nullptr,
     [](const ChannelSettings& ch) { return CodeText(ch, false); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetDcs(ch, false, v); }},
    {"tone-group", "a|b|both", "Two Tone: Tone A, Tone B, Both",
     &ChannelSettings::m_toneGroup, nullptr, ToneGroupText,
     [](D&, ChannelSettings& ch, const std::string& v) { return SetToneGroup(ch, v); }},
    {"tone-a", "300-3000 Hz", "Two Tone: Tone A frequency",
     {}, &ChannelSettings::m_toneAFreq,
     [](const ChannelSettings& ch) { return PrintfText("%.0f", ch.m_toneAFreq); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetTwoTone(ch, &ChannelSettings::m_toneAFreq, true, v); }},
    {"tone-a-duration", "100-10000 ms", "Two Tone: Tone A duration",
     {}, &ChannelSettings::m_toneADur,
     [](const ChannelSettings& ch) { return PrintfText("%.0f", ch.m_toneADur); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetTwoTone(ch, &ChannelSettings::m_toneADur, false, v); }},
    {"tone-b", "300-3000 Hz", "Two Tone: Tone B frequency",
     {}, &ChannelSettings::m_toneBFreq,
     [](const ChannelSettings& ch) { return PrintfText("%.0f", ch.m_toneBFreq); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetTwoTone(ch, &ChannelSettings::m_toneBFreq, true, v); }},
    {"tone-b-duration", "100-10000 ms", "Two Tone: Tone B duration",
     {}, &ChannelSettings::m_toneBDur,
     [](const ChannelSettings& ch) { return PrintfText("%.0f", ch.m_toneBDur); },
     [](D&, ChannelSettings& ch, const std::string& v) { return SetTwoTone(ch, &ChannelSettings::m_toneBDur, false, v); }},
};
// clang-format on

// "ch3.rx": channel 3's key rx; false for a name of another form.
bool SplitChannelKey(const std::string& name, int& channel, const ChannelKey*& key) {
    const size_t dot = name.find('.');
    // The dot at position 3 or 4 leaves room for one or two digits after "ch": "ch3.rx" has it at
    // 3, "ch16.rx" at 4. The length of the number is thus settled before it is read.
    if (name.compare(0, 2, "ch") != 0 || dot == std::string::npos || dot < 3 || dot > 4)
        return false;
    int32_t number = 0;
    // Numbers below 1 or above the channel count are refused here, so callers can index with
    // channel - 1 without checking again. "ch03.rx" is accepted and means channel 3.
    if (!ReadWhole(name.substr(2, dot - 2), number) || number < 1 || number > D::kChannels)
        return false;
    // Written before the field name is known to exist, so on false the channel may have changed
    // while the key has not. Callers use both only after true.
    channel = number;
    const std::string field = name.substr(dot + 1);
    for (const ChannelKey& k : kChannelKeys)
        if (field == k.name) {
            key = &k;
            return true;
        }
    return false;
}

std::string UnknownKey(const std::string& name) {
    return "no such key (`tpq482e-cli keys` lists them): " + name;
}

// The keys beside the table: model (read only), modem type and switch.
struct SpecialKey {
    const char* name;
    const char* values;
    const char* label;
    // These functions take the whole document, as the keys rest on more than one field: a modem
    // type, for instance, is three flags and two baud rates.
    std::string (*get)(const D&);
    CoreResult (*set)(D&, const std::string&);
};
const SpecialKey kSpecialKeys[] = {
    {"model", "read only", "Model", [](const D& doc) { return ModelTag(doc.m_model); },
     [](D&, const std::string&) {
         // Refuses any value, even the model the document already has, so a list that contains
         // model is refused as a whole.
         return CoreResult::Because("the model is not set: a model change starts from the model's "
                                    "defaults (tpq482e-cli new --model)");
     }},
    {"modem", "gmsk|ffsk|afsk|none", "Modem Type", GetModemType, SetModemType},
    {"modem-enable", kOnOff, "Modem Enable",
     [](const D& doc) { return std::string(doc.m_modem ? "on" : "off"); }, SetModemEnable},
};

const SpecialKey* FindSpecialKey(const std::string& name) {
    for (const SpecialKey& key : kSpecialKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}
} // namespace

std::vector<ConfigKeyInfo> ConfigKeys() {
    std::vector<ConfigKeyInfo> keys;
    // The special keys come first, then the options, then the channel keys channel by channel.
    // Each group follows its table, so moving a row changes the order users see.
    for (const SpecialKey& key : kSpecialKeys)
        keys.push_back({key.name, key.values, key.label});
    for (const OptionKey& key : kOptionKeys)
        keys.push_back({key.name, OptionValues(key), key.label});
    for (int channel = 1; channel <= D::kChannels; ++channel)
        for (const ChannelKey& key : kChannelKeys)
            keys.push_back(
                {"ch" + std::to_string(channel) + "." + key.name, key.values, key.label});
    return keys;
}

CoreValue<std::string> GetConfigValue(const Document& doc, const std::string& key) {
    int channel = 0;
    const ChannelKey* channelKey = nullptr;
    // The tables are searched in the same order as in SetConfigValue, so a name means the same key
    // for reading and writing.
    if (const SpecialKey* special = FindSpecialKey(key))
        return special->get(doc);
    if (const OptionKey* option = FindOptionKey(key))
        return GetOption(doc, *option);
    // Names count channels from 1, the array from 0: ch3 reads m_channel[2].
    if (SplitChannelKey(key, channel, channelKey))
        return channelKey->get(doc.m_channel[channel - 1]);
    return CoreResult::Because(UnknownKey(key));
}

CoreResult SetConfigValue(Document& doc, const std::string& key, const std::string& value) {
    // The setter works on a copy, and the copy replaces the document only on success. A setter may
    // thus write before it refuses without the caller seeing half a change.
    Document changed = doc;
    int channel = 0;
    const ChannelKey* channelKey = nullptr;
    CoreResult set;
    if (const SpecialKey* special = FindSpecialKey(key))
        set = special->set(changed, value);
    else if (const OptionKey* option = FindOptionKey(key))
        set = SetOption(changed, *option, value);
    else if (SplitChannelKey(key, channel, channelKey))
        set = channelKey->set(changed, changed.m_channel[channel - 1], value);
    else
        return CoreResult::Because(UnknownKey(key));
    if (set)
        doc = changed;
    return set;
}

std::vector<RefusedAssignment> SetConfigValues(Document& doc,
                                               const std::vector<ConfigAssignment>& assignments) {
    // A second copy collects the accepted assignments, and each one is checked against the state
    // the earlier ones left. Order therefore matters: ch3.rx makes a following ch3.tx possible on
    // a channel that was empty.
    Document changed = doc;
    std::vector<RefusedAssignment> refused;
    for (const ConfigAssignment& assignment : assignments) {
        // A refusal doesn't end the loop, so later mistakes are reported too. One refusal can
        // bring on others: if ch3.rx fails on an empty channel, ch3.tx is refused as well for want
        // of an RX frequency.
        if (const CoreResult set = SetConfigValue(changed, assignment.key, assignment.value); !set)
            refused.push_back({assignment.key, set.Reason()});
    }
    if (refused.empty())
        doc = changed;
    return refused;
}

std::string KeyFieldName(const std::string& key) {
    int channel = 0;
    const ChannelKey* channelKey = nullptr;
    // The special keys aren't searched. Their names are in neither table and have no "ch" prefix,
    // so they fall through to the empty string at the end.
    if (const OptionKey* option = FindOptionKey(key))
        return WordsOf(MemberOf(*option))->name;
    // The channel is written anew from its number, so "ch03.rx" and "ch3.rx" give the same field
    // name.
    if (SplitChannelKey(key, channel, channelKey))
        return "ch" + std::to_string(channel) + "." + WordsOfRow(*channelKey)->name;
    return std::string();
}
