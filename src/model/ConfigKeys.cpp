// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ConfigKeys.h"

#include "model/CWQ500Doc.h"
#include "model/ChannelRules.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/OptionRules.h"
#include "model/ToneTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace {
using D = CWQ500Doc;

constexpr const char kOnOff[] = "on|off";

// A whole number as set takes it; false for any other text.
bool ReadWhole(const std::string& text, int32_t& value) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
        text == "-")
        return false;
    double number = 0;
    if (!ReadReal(text, number))
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

bool Fail(std::string& reason, std::string why) {
    reason = std::move(why);
    return false;
}

bool ReadOnOff(const std::string& text, Flag& flag, std::string& reason) {
    if (text == "on" || text == "off") {
        flag = text == "on" ? 1 : 0;
        return true;
    }
    return Fail(reason, "\"" + text + "\" is not on or off");
}

// ---- Options ----

enum class Kind { Flag, Number, List };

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
constexpr OptionKey ListKey(const char* name, const char* label, int32_t D::*field, int count) {
    return {name, label, Kind::List, nullptr, field, count};
}

// clang-format off
const OptionKey kOptionKeys[] = {
    FlagKey("squelch", "Squelch Enable", &D::m_bSquelch),
    FlagKey("busy-port-check", "Busy Port Check", &D::m_bBusyPortCheck),
    FlagKey("power-save", "Power Save Mode", &D::m_bPowerSave),
    ListKey("power-save-delay", "Power save delay time", &D::m_nPowerSaveDelay, 5),
    NumberKey("power-save-on", "Power save ON time", &D::m_nPowerSaveOn),
    NumberKey("power-save-off", "Power save OFF time", &D::m_nPowerSaveOff),
    NumberKey("tx-timeout", "Tx time out time", &D::m_nTxTimeOut),
    FlagKey("hang-on", "Hang ON", &D::m_bHangOn),
    NumberKey("hang-on-time", "Hang ON time", &D::m_nHangOnTime),
    FlagKey("hang-beep", "Beep ON When Hang ON Time", &D::m_bHangBeep),
    FlagKey("tx-tone-gen", "Tx Tone Generation", &D::m_bTxToneGen),
    FlagKey("busy-lockout", "Busy Channel Lockout", &D::m_bBusyLockout),
    FlagKey("marked-idle", "Marked Idle", &D::m_bMarkedIdle),
    FlagKey("tx-delay", "Tx delay", &D::m_bTxDelay),
    ListKey("scan-delay", "Scan delay time", &D::m_nScanDelay, 15),
    NumberKey("scan-speed", "Scan speed time", &D::m_nScanSpeed),
    FlagKey("gps", "GPS Enable", &D::m_bGps),
    ListKey("gps-cycle", "GPS transmission cycle", &D::m_nGpsCycle, 24),
    NumberKey("gps-tx-time", "GPS data transmission time", &D::m_nGpsTxTime),
    NumberKey("gps-delay", "GPS data delay time", &D::m_nGpsDelay),
    NumberKey("tx-off-delay", "TX OFF delay", &D::m_nTxOffDelay),
    NumberKey("tx-on-delay", "TX ON delay", &D::m_nTxOnDelay),
    NumberKey("rx-on-delay", "RX ON delay", &D::m_nRxOnDelay),
};
// clang-format on

const OptionKey* FindOptionKey(const std::string& name) {
    for (const OptionKey& key : kOptionKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}

std::string OptionValues(const OptionKey& key) {
    switch (key.kind) {
    case Kind::Flag:
        return kOnOff;
    case Kind::List:
        return "1-" + std::to_string(key.listCount);
    case Kind::Number: {
        const NumberRule& rule = *FindNumberRule(key.field);
        return std::to_string(rule.low) + "-" + std::to_string(rule.high) + " in steps of " +
               std::to_string(rule.step);
    }
    }
    return std::string();
}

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
    if (key.field == &D::m_nTxTimeOut && !doc.m_bTxTimeOutOn)
        return "off";
    return std::to_string(doc.*key.field);
}

bool SetOption(D& doc, const OptionKey& key, const std::string& text, std::string& reason) {
    int32_t value = 0;
    switch (key.kind) {
    case Kind::Flag: {
        Flag on;
        if (!ReadOnOff(text, on, reason))
            return false;
        doc.*key.flag = on;
        // Ticking Hang ON starts its time at 180 ms, as the page does.
        if (key.flag == &D::m_bHangOn && on)
            doc.m_nHangOnTime = 180;
        return true;
    }
    case Kind::List:
        if (!ReadWhole(text, value) || value < 1 || value > key.listCount)
            return Fail(reason, "Valid Settings 1 - " + std::to_string(key.listCount));
        doc.*key.field = value - 1;
        return true;
    case Kind::Number:
        break;
    }
    const NumberRule& rule = *FindNumberRule(key.field);
    // "off" switches the TX time-out off, as an entry below 10 does.
    if (rule.switchField && text == "off") {
        ApplyNumberRule(rule, 0, doc);
        return true;
    }
    if (!ReadWhole(text, value))
        return Fail(reason, "\"" + text + "\" is not a whole number");
    D changed = doc;
    if (!ApplyNumberRule(rule, value, changed).accepted)
        return Fail(reason, rule.message);
    doc = changed;
    return true;
}

// ---- The modem ----

const ModemTypeRule* const kModemTypes[] = {&GmskRule(), &FfskRule(), &AfskRule()};

bool AnyChannelScans(const D& doc) {
    return std::any_of(std::begin(doc.m_Channel), std::end(doc.m_Channel),
                       [](const CChannel& ch) { return ch.m_bScan != 0; });
}

std::string GetModemType(const D& doc) {
    for (const ModemTypeRule* type : kModemTypes)
        if (doc.*type->flag)
            return type->name;
    return "none";
}

// One type ticked, with the baud rates its tick chooses; "none" clears them
// all and, as unticking the last type does, switches the modem off.
bool SetModemType(D& doc, const std::string& text, std::string& reason) {
    const ModemTypeRule* chosen = nullptr;
    for (const ModemTypeRule* type : kModemTypes)
        if (text == type->name)
            chosen = type;
    if (!chosen && text != "none")
        return Fail(reason, "\"" + text + "\" is not gmsk, ffsk, afsk or none");
    for (const ModemTypeRule* type : kModemTypes)
        doc.*type->flag = 0;
    if (!chosen) {
        doc.m_bModem = 0;
        return true;
    }
    doc.*chosen->flag = 1;
    doc.m_nBaudS = chosen->chosenBaudS;
    doc.m_nBaudN = chosen->chosenBaudN;
    return true;
}

bool SetModemEnable(D& doc, const std::string& text, std::string& reason) {
    Flag on;
    if (!ReadOnOff(text, on, reason))
        return false;
    if (on && !doc.m_bGMSK && !doc.m_bFFSK && !doc.m_bAFSK)
        return Fail(reason, "You should select GMSK, FFSK or AFSK!");
    if (on && AnyChannelScans(doc))
        return Fail(reason, "a channel scans, and scan and modem exclude each other: set its "
                            "scan off first");
    doc.m_bModem = on;
    return true;
}

// ---- Channels ----

// A frequency as set takes it back: 4 decimals, more when the step needs them.
std::string MhzText(double mhz) {
    for (const char* format : {"%.4f", "%.5f"}) {
        std::string text = PrintfText(format, mhz);
        double back = 0;
        if (ReadReal(text, back) && back == mhz)
            return text;
    }
    return PrintfText("%.6f", mhz);
}

bool ReadMhz(const std::string& text, double& mhz, std::string& reason) {
    if (!ReadReal(text, mhz) || !std::isfinite(mhz))
        return Fail(reason, "\"" + text + "\" is not a frequency in MHz");
    return true;
}

bool NeedsRx(const CChannel& ch, std::string& reason) {
    return ch.m_dRxFreq != 0.0 || Fail(reason, "Input Rx Frequency first!");
}

// The channel editor's RX box: a negative entry refused, the step fixed by
// the frequency, 0 empties the channel; an empty TX takes the RX frequency.
// The editor's NOTICE asks about a frequency outside the band: with nobody
// to answer it, set refuses it with the band.
bool SetRx(D& doc, CChannel& ch, const std::string& text, std::string& reason) {
    double entered = 0;
    if (!ReadMhz(text, entered, reason))
        return false;
    if (entered < 0.0)
        return Fail(reason, NegativeFrequencyMessage(doc.m_nModel));
    if (entered == 0.0) {
        ch.m_dRxFreq = ch.m_dTxFreq = 0.0;
        ch.m_bScan = ch.m_bWide = 0;
        ch.m_nRxOpt = ch.m_nTxOpt = Signalling::None;
        return true;
    }
    const FittedRx fitted = FitRxFrequency(entered);
    if (IsOutOfBand(doc.m_nModel, fitted.mhz))
        return Fail(reason, NegativeFrequencyMessage(doc.m_nModel));
    ch.m_nStep = fitted.stepCode;
    ch.m_dRxFreq = fitted.mhz;
    if (ch.m_dTxFreq == 0.0)
        ch.m_dTxFreq = fitted.mhz;
    return true;
}

// The TX box: truncated to the channel's step; it needs an RX frequency.
bool SetTx(D& doc, CChannel& ch, const std::string& text, std::string& reason) {
    double entered = 0;
    if (!ReadMhz(text, entered, reason))
        return false;
    if (entered < 0.0)
        return Fail(reason, NegativeFrequencyMessage(doc.m_nModel));
    if (!NeedsRx(ch, reason))
        return false;
    const double tx = FitTxFrequency(entered, ch.m_nStep);
    if (tx == 0.0)
        return Fail(reason, "every channel of the radio has a TX frequency: 0 empties it only "
                            "through its RX frequency");
    ch.m_dTxFreq = tx;
    return true;
}

bool SetScan(D& doc, CChannel& ch, const std::string& text, std::string& reason) {
    Flag on;
    if (!ReadOnOff(text, on, reason) || !NeedsRx(ch, reason))
        return false;
    if (on && doc.m_bModem)
        return Fail(reason, "the modem is on, and scan and modem exclude each other: set "
                            "modem-enable=off first");
    ch.m_bScan = on;
    return true;
}

bool SetFlag(Flag& flag, CChannel& ch, const std::string& text, const char* on, const char* off,
             std::string& reason) {
    if (text != on && text != off)
        return Fail(reason, "\"" + text + "\" is not " + on + " or " + off);
    if (!NeedsRx(ch, reason))
        return false;
    flag = text == on ? 1 : 0;
    return true;
}

bool SetWidth(D& /*doc*/, CChannel& ch, const std::string& text, std::string& reason) {
    return SetFlag(ch.m_bWide, ch, text, "wide", "narrow", reason);
}

bool SetPower(D& doc, CChannel& ch, const std::string& text, std::string& reason) {
    if (!HasPowerSetting(doc.m_nModel))
        return Fail(reason, "the " + ModelTag(doc.m_nModel) + " has no power setting");
    return SetFlag(ch.m_bPowerHigh, ch, text, "high", "low", reason);
}

// "none" for a tone or code key whose kind the channel does not use: it
// takes that signalling off, and is nothing to do for another kind.
bool SetUnused(CChannel& ch, bool rx, Signalling kind) {
    Signalling& option = rx ? ch.m_nRxOpt : ch.m_nTxOpt;
    if (option == kind)
        option = Signalling::None;
    return true;
}

// The CTCSS picker's tones: one of the table's, stored as the table has it.
bool SetCtcss(CChannel& ch, bool rx, const std::string& text, std::string& reason) {
    if (text == "none")
        return NeedsRx(ch, reason) && SetUnused(ch, rx, Signalling::Ctcss);
    double tone = 0;
    if (!ReadReal(text, tone))
        return Fail(reason, "\"" + text + "\" is not a tone in Hz");
    const double* found = std::find_if(std::begin(g_adCtcssTones), std::end(g_adCtcssTones),
                                       [tone](double t) { return std::fabs(t - tone) < 0.005; });
    if (found == std::end(g_adCtcssTones))
        return Fail(reason, "Valid Settings: the CTCSS tones of the picker, 67.0 - 254.1 Hz");
    if (!NeedsRx(ch, reason))
        return false;
    (rx ? ch.m_nRxOpt : ch.m_nTxOpt) = Signalling::Ctcss;
    (rx ? ch.m_dRxCtcss : ch.m_dTxCtcss) = *found;
    return true;
}

bool SetDcs(CChannel& ch, bool rx, const std::string& text, std::string& reason) {
    if (text == "none")
        return NeedsRx(ch, reason) && SetUnused(ch, rx, Signalling::Dcs);
    int32_t code = 0;
    if (!ReadWhole(text, code) || DcsIndex(code) < 0)
        return Fail(reason, "Valid Settings: the DCS codes of the picker, 023 - 754");
    if (!NeedsRx(ch, reason))
        return false;
    (rx ? ch.m_nRxOpt : ch.m_nTxOpt) = Signalling::Dcs;
    (rx ? ch.m_nRxDcs : ch.m_nTxDcs) = code;
    return true;
}

// "none" takes the signalling off, "two-tone" (receive only) chooses the
// two tones; a tone or a code is chosen by its own key.
bool SetNoSignalling(CChannel& ch, bool rx, const std::string& text, std::string& reason) {
    const bool twoTone = rx && text == "two-tone";
    if (text != "none" && !twoTone)
        return Fail(reason, "\"" + text + "\" is not none" + (rx ? " or two-tone" : "") +
                                ": a tone or code is set by its own key");
    if (!NeedsRx(ch, reason))
        return false;
    (rx ? ch.m_nRxOpt : ch.m_nTxOpt) = twoTone ? Signalling::TwoTone : Signalling::None;
    return true;
}

// The two-tone picker's boxes and groups; two-tone is for receiving only.
bool SetTwoTone(CChannel& ch, double CChannel::*field, bool frequency, const std::string& text,
                std::string& reason) {
    double entered = 0;
    if (!ReadReal(text, entered))
        return Fail(reason, "\"" + text + "\" is not a number");
    const TwoToneEntry entry = CheckTwoToneEntry(entered, frequency);
    if (!entry.accepted)
        return Fail(reason, entry.message);
    if (!NeedsRx(ch, reason))
        return false;
    ch.*field = entry.stored;
    return true;
}

const char* const kToneGroupWords[] = {"a", "b", "both"};

bool SetToneGroup(CChannel& ch, const std::string& text, std::string& reason) {
    for (int32_t group = 0; group < 3; ++group)
        if (text == kToneGroupWords[group]) {
            if (!NeedsRx(ch, reason))
                return false;
            ch.m_nToneGroup = group;
            return true;
        }
    return Fail(reason, "\"" + text + "\" is not a, b or both (Tone A, Tone B, Both)");
}

std::string ToneGroupText(const CChannel& ch) {
    return ch.m_nToneGroup >= 0 && ch.m_nToneGroup < 3 ? kToneGroupWords[ch.m_nToneGroup]
                                                       : std::to_string(ch.m_nToneGroup);
}

// A tone or code as its key gives it: "none" unless the channel uses that kind.
std::string ToneText(const CChannel& ch, bool rx) {
    return (rx ? ch.m_nRxOpt : ch.m_nTxOpt) == Signalling::Ctcss
               ? PrintfText("%.1f", rx ? ch.m_dRxCtcss : ch.m_dTxCtcss)
               : "none";
}
std::string CodeText(const CChannel& ch, bool rx) {
    return (rx ? ch.m_nRxOpt : ch.m_nTxOpt) == Signalling::Dcs
               ? PrintfText("%03d", static_cast<int>(rx ? ch.m_nRxDcs : ch.m_nTxDcs))
               : "none";
}

std::string SignallingText(const CChannel& ch, bool rx) {
    switch (rx ? ch.m_nRxOpt : ch.m_nTxOpt) {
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

struct ChannelKey {
    const char* name;
    const char* values;
    const char* label;
    // The field the text form names by this key, if any: at most one set.
    int32_t CChannel::*i32;
    Flag CChannel::*flag;
    Signalling CChannel::*signalling;
    double CChannel::*f64;
    FieldForm form;
    std::string (*get)(const CChannel&);
    bool (*set)(D&, CChannel&, const std::string&, std::string&);
};

// clang-format off
const ChannelKey kChannelKeys[] = {
    {"rx", "MHz, 0 empties", "RX FREQ",
     nullptr, nullptr, nullptr, &CChannel::m_dRxFreq, FieldForm::Real,
     [](const CChannel& ch) { return MhzText(ch.m_dRxFreq); }, SetRx},
    {"tx", "MHz", "TX FREQ",
     nullptr, nullptr, nullptr, &CChannel::m_dTxFreq, FieldForm::Real,
     [](const CChannel& ch) { return MhzText(ch.m_dTxFreq); }, SetTx},
    {"scan", kOnOff, "SCAN",
     nullptr, &CChannel::m_bScan, nullptr, nullptr, FieldForm::OnOff,
     [](const CChannel& ch) { return std::string(ch.m_bScan ? "on" : "off"); }, SetScan},
    {"width", "wide|narrow", "Width",
     nullptr, &CChannel::m_bWide, nullptr, nullptr, FieldForm::WideNarrow,
     [](const CChannel& ch) { return std::string(ch.m_bWide ? "wide" : "narrow"); }, SetWidth},
    {"power", "high|low", "Power",
     nullptr, &CChannel::m_bPowerHigh, nullptr, nullptr, FieldForm::HighLow,
     [](const CChannel& ch) { return std::string(ch.m_bPowerHigh ? "high" : "low"); }, SetPower},
    {"rx-opt", "none|two-tone", "RX OPT",
     nullptr, nullptr, &CChannel::m_nRxOpt, nullptr, FieldForm::Signalling,
     [](const CChannel& ch) { return SignallingText(ch, true); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetNoSignalling(ch, true, v, r); }},
    {"tx-opt", "none", "TX OPT",
     nullptr, nullptr, &CChannel::m_nTxOpt, nullptr, FieldForm::Signalling,
     [](const CChannel& ch) { return SignallingText(ch, false); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetNoSignalling(ch, false, v, r); }},
    {"rx-ctcss", "Hz|none", "RX OPT CTCSS",
     nullptr, nullptr, nullptr, &CChannel::m_dRxCtcss, FieldForm::Real,
     [](const CChannel& ch) { return ToneText(ch, true); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetCtcss(ch, true, v, r); }},
    {"tx-ctcss", "Hz|none", "TX OPT CTCSS",
     nullptr, nullptr, nullptr, &CChannel::m_dTxCtcss, FieldForm::Real,
     [](const CChannel& ch) { return ToneText(ch, false); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetCtcss(ch, false, v, r); }},
    {"rx-dcs", "code|none", "RX OPT DCS",
     &CChannel::m_nRxDcs, nullptr, nullptr, nullptr, FieldForm::Integer,
     [](const CChannel& ch) { return CodeText(ch, true); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetDcs(ch, true, v, r); }},
    {"tx-dcs", "code|none", "TX OPT DCS",
     &CChannel::m_nTxDcs, nullptr, nullptr, nullptr, FieldForm::Integer,
     [](const CChannel& ch) { return CodeText(ch, false); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetDcs(ch, false, v, r); }},
    {"tone-group", "a|b|both", "Two Tone: Tone A, Tone B, Both",
     &CChannel::m_nToneGroup, nullptr, nullptr, nullptr, FieldForm::ToneGroup, ToneGroupText,
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetToneGroup(ch, v, r); }},
    {"tone-a", "300-3000 Hz", "Two Tone: Tone A frequency",
     nullptr, nullptr, nullptr, &CChannel::m_dToneAFreq, FieldForm::Real,
     [](const CChannel& ch) { return PrintfText("%.0f", ch.m_dToneAFreq); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetTwoTone(ch, &CChannel::m_dToneAFreq, true, v, r); }},
    {"tone-a-duration", "100-10000 ms", "Two Tone: Tone A duration",
     nullptr, nullptr, nullptr, &CChannel::m_dToneADur, FieldForm::Real,
     [](const CChannel& ch) { return PrintfText("%.0f", ch.m_dToneADur); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetTwoTone(ch, &CChannel::m_dToneADur, false, v, r); }},
    {"tone-b", "300-3000 Hz", "Two Tone: Tone B frequency",
     nullptr, nullptr, nullptr, &CChannel::m_dToneBFreq, FieldForm::Real,
     [](const CChannel& ch) { return PrintfText("%.0f", ch.m_dToneBFreq); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetTwoTone(ch, &CChannel::m_dToneBFreq, true, v, r); }},
    {"tone-b-duration", "100-10000 ms", "Two Tone: Tone B duration",
     nullptr, nullptr, nullptr, &CChannel::m_dToneBDur, FieldForm::Real,
     [](const CChannel& ch) { return PrintfText("%.0f", ch.m_dToneBDur); },
     [](D&, CChannel& ch, const std::string& v, std::string& r) { return SetTwoTone(ch, &CChannel::m_dToneBDur, false, v, r); }},
};
// clang-format on

// "ch3.rx": channel 3's key rx; false for a name of another form.
bool SplitChannelKey(const std::string& name, int& channel, const ChannelKey*& key) {
    const size_t dot = name.find('.');
    if (name.compare(0, 2, "ch") != 0 || dot == std::string::npos || dot < 3 || dot > 4)
        return false;
    int32_t number = 0;
    if (!ReadWhole(name.substr(2, dot - 2), number) || number < 1 || number > D::kChannels)
        return false;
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
    std::string (*get)(const D&);
    bool (*set)(D&, const std::string&, std::string&);
};
const SpecialKey kSpecialKeys[] = {
    {"model", "read only", "Model", [](const D& doc) { return ModelTag(doc.m_nModel); },
     [](D&, const std::string&, std::string& reason) {
         return Fail(reason, "the model is not set: a model change starts from the model's "
                             "defaults (tpq482e-cli new --model)");
     }},
    {"modem", "gmsk|ffsk|afsk|none", "Modem Type", GetModemType, SetModemType},
    {"modem-enable", kOnOff, "Modem Enable",
     [](const D& doc) { return std::string(doc.m_bModem ? "on" : "off"); }, SetModemEnable},
};

const SpecialKey* FindSpecialKey(const std::string& name) {
    for (const SpecialKey& key : kSpecialKeys)
        if (name == key.name)
            return &key;
    return nullptr;
}
// The fields of the file that no key of set names, by their own names.
struct FileOnlyName {
    // The field: exactly one set.
    int32_t D::*i32;
    Flag D::*flag;
    Model D::*model;
    double D::*f64;
    int32_t CChannel::*channelI32;
    double CChannel::*channelF64;
    const char* name;
    FieldForm form;
};
template <class Owner, class Member>
constexpr FileOnlyName Named(Member Owner::*member, const char* name, FieldForm form) {
    FileOnlyName row{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, name, form};
    if constexpr (std::is_same_v<Owner, CChannel>) {
        if constexpr (std::is_same_v<Member, double>)
            row.channelF64 = member;
        else
            row.channelI32 = member;
    } else if constexpr (std::is_same_v<Member, Flag>) {
        row.flag = member;
    } else if constexpr (std::is_same_v<Member, Model>) {
        row.model = member;
    } else if constexpr (std::is_same_v<Member, double>) {
        row.f64 = member;
    } else {
        row.i32 = member;
    }
    return row;
}
// clang-format off
const FileOnlyName kFileOnlyNames[] = {
    Named(&D::m_nModel, "model", FieldForm::Model),
    Named(&D::m_bFFSK, "ffsk", FieldForm::OnOff),
    Named(&D::m_bGMSK, "gmsk", FieldForm::OnOff),
    Named(&D::m_bAFSK, "afsk", FieldForm::OnOff),
    Named(&D::m_bBell202, "bell202", FieldForm::OnOff),
    Named(&D::m_bModem, "modem-enable", FieldForm::OnOff),
    Named(&D::m_dSpare1, "reserved-real-1", FieldForm::Real),
    Named(&D::m_dSpare2, "reserved-real-2", FieldForm::Real),
    Named(&D::m_nConsoleScanCmd, "console-scan-command", FieldForm::Integer),
    Named(&D::m_dLastTone, "last-tone", FieldForm::Real),
    Named(&D::m_nLastDcs, "last-dcs", FieldForm::Integer),
    Named(&D::m_nSpare3, "reserved-3", FieldForm::Integer),
    Named(&D::m_nSpare4, "reserved-4", FieldForm::Integer),
    Named(&D::m_bTxTimeOutOn, "tx-timeout-on", FieldForm::OnOff),
    Named(&D::m_bTestMode, "test-mode", FieldForm::OnOff),
    Named(&D::m_nMode, "modem-mode", FieldForm::Integer),
    Named(&D::m_nBaudS, "baud-s", FieldForm::Integer),
    Named(&D::m_nBaudN, "baud-n", FieldForm::Integer),
    Named(&D::m_nBaseBlock, "base-block", FieldForm::Integer),
    Named(&D::m_bBaseBlockOn, "base-block-on", FieldForm::OnOff),
    Named(&D::m_nPreamble, "preamble", FieldForm::Integer),
    Named(&D::m_nWaitBusy, "wait-busy", FieldForm::Integer),
    Named(&D::m_nSizeOpt, "size-option", FieldForm::Integer),
    Named(&D::m_nFlowControl, "flow-control", FieldForm::Integer),
    Named(&D::m_nTxDelay1, "tx-delay-1", FieldForm::Integer),
    Named(&D::m_nTxDelay2, "tx-delay-2", FieldForm::Integer),
    Named(&D::m_bTxForcing, "tx-forcing", FieldForm::OnOff),
    Named(&D::m_nStartBitErrors, "start-bit-errors", FieldForm::Integer),
    Named(&D::m_bInitDataForHT, "init-data-for-ht", FieldForm::OnOff),
    Named(&CChannel::m_nStep, "step", FieldForm::Integer),
};
// clang-format on

template <class Member, class Row> FieldText FileOnlyText(Member field, Member Row::*column) {
    for (const FileOnlyName& row : kFileOnlyNames)
        if (row.*column && row.*column == field)
            return {row.name, row.form};
    return {nullptr, FieldForm::Integer};
}

// The channel key that names field in its column.
template <class Member> FieldText KeyText(Member field, Member ChannelKey::*column) {
    for (const ChannelKey& key : kChannelKeys)
        if (key.*column && key.*column == field)
            return {key.name, key.form};
    return {nullptr, FieldForm::Integer};
}

FieldForm OptionForm(Kind kind) {
    switch (kind) {
    case Kind::Flag:
        return FieldForm::OnOff;
    case Kind::List:
        return FieldForm::Position;
    case Kind::Number:
        break;
    }
    return FieldForm::Integer;
}
} // namespace

FieldText OptionFieldText(int32_t CWQ500Doc::*field) {
    for (const OptionKey& key : kOptionKeys)
        if (key.field == field)
            return {key.name, OptionForm(key.kind)};
    return FileOnlyText(field, &FileOnlyName::i32);
}

FieldText OptionFieldText(Flag CWQ500Doc::*field) {
    for (const OptionKey& key : kOptionKeys)
        if (key.flag == field)
            return {key.name, OptionForm(key.kind)};
    return FileOnlyText(field, &FileOnlyName::flag);
}

FieldText OptionFieldText(Model CWQ500Doc::*field) {
    return FileOnlyText(field, &FileOnlyName::model);
}

FieldText OptionFieldText(double CWQ500Doc::*field) {
    return FileOnlyText(field, &FileOnlyName::f64);
}

FieldText ChannelFieldText(int32_t CChannel::*field) {
    const FieldText text = KeyText(field, &ChannelKey::i32);
    return text.name ? text : FileOnlyText(field, &FileOnlyName::channelI32);
}

FieldText ChannelFieldText(Flag CChannel::*field) {
    return KeyText(field, &ChannelKey::flag);
}

FieldText ChannelFieldText(Signalling CChannel::*field) {
    return KeyText(field, &ChannelKey::signalling);
}

FieldText ChannelFieldText(double CChannel::*field) {
    const FieldText text = KeyText(field, &ChannelKey::f64);
    return text.name ? text : FileOnlyText(field, &FileOnlyName::channelF64);
}

std::vector<ConfigKeyInfo> ConfigKeys() {
    std::vector<ConfigKeyInfo> keys;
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

bool GetConfigValue(const CWQ500Doc& doc, const std::string& key, std::string& value,
                    std::string& reason) {
    int channel = 0;
    const ChannelKey* channelKey = nullptr;
    if (const SpecialKey* special = FindSpecialKey(key))
        value = special->get(doc);
    else if (const OptionKey* option = FindOptionKey(key))
        value = GetOption(doc, *option);
    else if (SplitChannelKey(key, channel, channelKey))
        value = channelKey->get(doc.m_Channel[channel - 1]);
    else
        return Fail(reason, UnknownKey(key));
    return true;
}

bool SetConfigValue(CWQ500Doc& doc, const std::string& key, const std::string& value,
                    std::string& reason) {
    CWQ500Doc changed = doc;
    int channel = 0;
    const ChannelKey* channelKey = nullptr;
    bool ok = false;
    if (const SpecialKey* special = FindSpecialKey(key))
        ok = special->set(changed, value, reason);
    else if (const OptionKey* option = FindOptionKey(key))
        ok = SetOption(changed, *option, value, reason);
    else if (SplitChannelKey(key, channel, channelKey))
        ok = channelKey->set(changed, changed.m_Channel[channel - 1], value, reason);
    else
        return Fail(reason, UnknownKey(key));
    if (ok)
        doc = changed;
    return ok;
}

std::vector<RefusedAssignment> SetConfigValues(CWQ500Doc& doc,
                                               const std::vector<ConfigAssignment>& assignments) {
    CWQ500Doc changed = doc;
    std::vector<RefusedAssignment> refused;
    for (const ConfigAssignment& assignment : assignments) {
        std::string reason;
        if (!SetConfigValue(changed, assignment.key, assignment.value, reason))
            refused.push_back({assignment.key, reason});
    }
    if (refused.empty())
        doc = changed;
    return refused;
}
