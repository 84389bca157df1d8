// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that name values: set and get by the key table of the core
// (model/ConfigKeys.h), keys and models to list what they take.
#include "CliCommon.h"
#include "Json.h"

#include "model/ConfigKeys.h"
#include "model/CoreResult.h"
#include "model/Document.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"

#include <cstdio>

// Commands that change, read and list configuration values by key, and list the models. CmdSet and
// CmdGet load a document and pass each key to the core, collecting all refusals before they
// decide, so one bad key means no file is saved and no value printed. CmdKeys and CmdModels load
// no configuration and print the core's tables. Apart from CmdSet, each offers JSON or plain text.
int CmdSet(const ParsedArgs& parsed) {
    std::vector<ConfigAssignment> assignments;
    // Position 0 is the configuration file; the assignments follow it.
    for (size_t i = 1; i < parsed.positional.size(); ++i) {
        const std::string& word = parsed.positional[i];
        // Splits at the first equals sign, so a value may contain more of them: "a=b=c" is key "a"
        // with value "b=c". "a=" passes an empty value on, while "=b" has no key and is refused.
        const size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            return UsageError("\"" + word + "\" is not KEY=VALUE");
        assignments.push_back({word.substr(0, equals), word.substr(equals + 1)});
    }
    const std::string& path = parsed.positional[0];
    const std::string out = parsed.Has("-o") ? parsed.Value("-o") : path;
    // Tested before loading, so stdin is not consumed for a command that has nowhere to save.
    if (path == kStdStream && !parsed.Has("-o"))
        return UsageError(
            "FILE.dat - needs -o: the configuration read from stdin is not rewritten");
    Document doc;
    if (!LoadForImage(doc, path))
        return kExitFailure;
    const std::vector<RefusedAssignment> refused = SetConfigValues(doc, assignments);
    // Shows every refusal in one run, so the user can correct them together.
    for (const RefusedAssignment& r : refused)
        ShowMessage("Cannot set " + r.key, MsgButtons::Ok, r.reason);
    // doc may be dropped here: it lives in memory, and the file is written only by the save below.
    if (!refused.empty()) {
        std::fprintf(stderr, "%s: %zu key(s) refused; nothing changed\n", kProgramName,
                     refused.size());
        return kExitFailure;
    }
    return ShowIfFailed(SaveConfiguration(doc, out)) ? kExitOk : kExitFailure;
}

int CmdGet(const ParsedArgs& parsed) {
    Document doc;
    if (!LoadForImage(doc, parsed.positional[0]))
        return kExitFailure;
    std::vector<std::pair<std::string, std::string>> values;
    bool allKnown = true;
    for (size_t i = 1; i < parsed.positional.size(); ++i) {
        const CoreValue<std::string> value = GetConfigValue(doc, parsed.positional[i]);
        if (!value) {
            ShowMessage("Cannot get " + parsed.positional[i], MsgButtons::Ok, value.Reason());
            allKnown = false;
            // Goes on to the next key, so each unknown one gets its own message.
            continue;
        }
        values.emplace_back(parsed.positional[i], value.Value());
    }
    // Scripts get all the values they asked for or none, never a shortened list.
    if (!allKnown)
        return kExitFailure;
    std::string text;
    if (parsed.Has("--json")) {
        // [{"key": "ch3.rx", "value": "460.0125"}]
        JsonWriter json;
        json.BeginArray();
        // Values keep the order of the command line, and a key given twice appears twice.
        for (const auto& [key, value] : values) {
            json.BeginObject();
            json.Field("key", key);
            json.Field("value", value);
            json.EndObject();
        }
        json.EndArray();
        text = json.Text();
    } else {
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\n";
    }
    return WriteStdout(text) ? kExitOk : kExitFailure;
}

int CmdKeys(const ParsedArgs& parsed) {
    const std::vector<ConfigKeyInfo> keys = ConfigKeys();
    std::string text;
    if (parsed.Has("--json")) {
        JsonWriter json;
        json.BeginArray();
        for (const ConfigKeyInfo& key : keys) {
            json.BeginObject();
            json.Field("key", key.name);
            json.Field("values", key.values);
            json.Field("label", key.label);
            json.EndObject();
        }
        json.EndArray();
        text = json.Text();
    } else {
        // Tabs separate the three columns, one key to a line.
        for (const ConfigKeyInfo& key : keys)
            text += key.name + "\t" + key.values + "\t" + key.label + "\n";
    }
    return WriteStdout(text) ? kExitOk : kExitFailure;
}

int CmdModels(const ParsedArgs& parsed) {
    std::string text;
    // Both forms are filled in the same loop, and --json picks one at the end.
    JsonWriter json;
    json.BeginArray();
    for (int position = 0; position < kModelCount; ++position) {
        const Model model = ModelAt(position);
        // Dereferenced without a test, which relies on FindModel knowing the model at every
        // position below kModelCount.
        const ModelInfo& info = *FindModel(model);
        double low = 0;
        double high = 0;
        // Fills low and high, which go into the JSON as numbers beside the band's text; the plain
        // listing shows the text alone.
        ModelBand(model, low, high);
        json.BeginObject();
        json.Field("number", position);
        json.Field("name", ModelTag(model));
        json.Field("family", FamilyName(info.family));
        json.Field("band", info.bandText);
        json.Field("low_mhz", low);
        json.Field("high_mhz", high);
        json.Field("power_setting", HasPowerSetting(model));
        json.EndObject();
        text += std::to_string(position) + "  " + ModelTag(model) + "\t" + info.bandText + "\n";
    }
    json.EndArray();
    return WriteStdout(parsed.Has("--json") ? json.Text() : text) ? kExitOk : kExitFailure;
}
