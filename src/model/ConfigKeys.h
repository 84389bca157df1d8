// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's values by name, as `tpq482e-cli set` and `get` name
// them: one table of keys named as the window labels them ("ch3.rx",
// "ch3.rx-ctcss", "gps", "tx-timeout", "modem"), each with the rule of the
// editor, picker or page that sets it, so the same entries are accepted,
// brought to the same steps and refused with the same "Valid Settings"
// texts. docs/CLI.md lists the keys.
#pragma once

#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/FieldMember.h"

#include <cstdint>
#include <string>
#include <vector>

// One key of the table, for the documentation and `get` of every key.
struct ConfigKeyInfo {
    std::string name;   // "ch3.rx", "gps"
    std::string values; // what set takes: "on|off", "MHz", "1-15"
    std::string label;  // the window's label of the value
};

// Every key in order: the options, then the channel keys of channels 1 to 16.
std::vector<ConfigKeyInfo> ConfigKeys();

// The value of a key as set takes it back; a key that is not in the table
// fails with why.
CoreValue<std::string> GetConfigValue(const Document& doc, const std::string& key);

// Sets a key by the window's rules; a refusal gives its reason (the editor's
// message, or why the key or the value is not one) and leaves the document
// as it was.
CoreResult SetConfigValue(Document& doc, const std::string& key, const std::string& value);

struct ConfigAssignment {
    std::string key;
    std::string value;
};
struct RefusedAssignment {
    std::string key;
    std::string reason;
};

// Every assignment in order, all or nothing: the list of refusals is empty
// when the document took them all; otherwise it names every refused key and
// the document is as it was.
std::vector<RefusedAssignment> SetConfigValues(Document& doc,
                                               const std::vector<ConfigAssignment>& assignments);

// How the text form of a configuration (model/ConfigText.h) names and
// writes each field of the configuration file: set's key where one sets
// the field, else the field's own name; the value as set writes it where
// that is one to one, else the stored number.
enum class FieldForm {
    Integer,    // the stored number
    OnOff,      // on / off for 1 / 0, another stored number as it is
    WideNarrow, // wide / narrow, as OnOff
    HighLow,    // high / low, as OnOff
    Position,   // a list's shown value: the stored position + 1
    Real,       // the stored double, exactly
    Signalling, // none / ctcss / dcs / two-tone for 0..3, another number as it is
    Model,      // the model's name for 0..5 (WQ640), another number as it is
    ToneGroup   // a / b / both for 0..2, another number as it is
};
struct FieldText {
    const char* name; // "tx-timeout"; for a channel field without "chN."
    FieldForm form;
};
FieldText OptionFieldText(const IntegerMember<Document>& field);
FieldText OptionFieldText(double Document::*field);
FieldText ChannelFieldText(const IntegerMember<ChannelSettings>& field);
FieldText ChannelFieldText(double ChannelSettings::*field);
