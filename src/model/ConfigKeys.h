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

// The text form's name (model/ConfigText.h) of the one stored field a key
// stands for: "tx-timeout" for tx-timeout, "ch3.rx" for ch3.rx; "" for a
// key that is no single field (model, modem, modem-enable) or no key. The
// text form names a field by the key that sets it, so the two agree.
std::string KeyFieldName(const std::string& key);
