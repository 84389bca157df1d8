// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a whole configuration (model/ConfigText.h): export
// --format yaml|json writes it, import --format yaml reads it back into a
// configuration file, each fault named with its line.
#include "CmdText.h"
#include "CliCommon.h"
#include "Json.h"

#include "model/ConfigText.h"
#include "model/CoreResult.h"
#include "model/Document.h"

#include <map>
#include <yaml-cpp/yaml.h>

namespace {
// Export turns a document into a list of name and value pairs and prints that list as YAML or
// JSON. Import goes the other way: it reads the text under a size limit, parses it as YAML into
// the same kind of pairs, and has a fresh document filled from them. The line of each name is kept
// beside the pairs, so that problems found after parsing can still point into the text. The
// configuration file is saved only when no step reported a problem.
constexpr size_t kMaxTextBytes = 1024 * 1024;

std::string YamlText(const std::vector<ConfigTextValue>& values) {
    // This line is a YAML comment, so the parser skips it when the text is imported again.
    std::string text = "# TPQ-482E configuration: tpq482e-cli import --format yaml reads it back\n";
    for (const ConfigTextValue& value : values)
        text += value.name + ": " + value.value + "\n";
    return text;
}

// [{"name":"model","value":"WQ640"}, ...], one field a line as in YAML.
std::string JsonText(const std::vector<ConfigTextValue>& values) {
    // The outer list is put together by hand and each entry gets a writer of its own, which keeps
    // one entry to a line. The root is a list, so ReadYaml, which wants a mapping, turns this form
    // down.
    std::string text = "[\n";
    for (size_t i = 0; i < values.size(); ++i) {
        JsonWriter json;
        json.BeginObject();
        json.Field("name", values[i].name);
        json.Field("value", values[i].value);
        json.EndObject();
        std::string line = json.Text(); // ends in a line end
        // The comma goes in before the line end, so {...} and its newline become {...}, and the
        // newline. The last entry gets none, since JSON allows no trailing comma.
        if (i + 1 < values.size())
            line.insert(line.size() - 1, ",");
        text += line;
    }
    return text + "]\n";
}

// The YAML text's names and values, with the line of each; false after the
// message when the text is no mapping of plain values.
bool ReadYaml(const std::string& text, const std::string& source,
              std::vector<ConfigTextValue>& values, std::map<std::string, int>& lines) {
    const std::string title = "Cannot import " + source;
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0 and people count from 1, hence the + 1 here and below.
        ShowMessage(title, MsgButtons::Ok,
                    "line " + std::to_string(error.mark.line + 1) + ": " + error.msg);
        return false;
    }
    // An empty text ends up here too: it parses without an exception but gives a null node, not a
    // mapping.
    if (!root.IsMap()) {
        ShowMessage(title, MsgButtons::Ok, "line 1: the text is no list of NAME: VALUE lines");
        return false;
    }
    for (const auto& entry : root) {
        const int line = entry.first.Mark().line + 1;
        // Nested lists and mappings are refused, and so is a name with nothing after its colon,
        // which yaml-cpp holds as null and not as a scalar.
        if (!entry.first.IsScalar() || !entry.second.IsScalar()) {
            ShowMessage(title, MsgButtons::Ok,
                        "line " + std::to_string(line) + ": a NAME: VALUE line holds one value");
            return false;
        }
        values.push_back({entry.first.Scalar(), entry.second.Scalar()});
        // emplace leaves an existing entry alone, so a repeated name keeps the line where it first
        // stood.
        lines.emplace(entry.first.Scalar(), line);
    }
    return true;
}
} // namespace

int ExportText(const ParsedArgs& parsed, const std::string& format) {
    Document doc;
    if (const int status = LoadConfigArgument(parsed, doc); status != kExitOk)
        return status;
    const std::vector<ConfigTextValue> values = ConfigToText(doc);
    // Any format other than "yaml" comes out as JSON; no other name is turned down here.
    const std::string text = format == "yaml" ? YamlText(values) : JsonText(values);
    return WriteOutputFile(parsed.Value("-o"), text.data(), text.size()) ? kExitOk : kExitFailure;
}

int ImportText(const ParsedArgs& parsed) {
    const std::string& source = parsed.positional[0];
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(source, kMaxTextBytes, "a configuration text", bytes))
        return kExitFailure;
    std::vector<ConfigTextValue> values;
    std::map<std::string, int> lines;
    const std::string name = source == kStdStream ? "stdin" : source;
    if (!ReadYaml(std::string(bytes.begin(), bytes.end()), name, values, lines))
        return kExitFailure;
    Document doc;
    const std::vector<ConfigTextProblem> problems = ConfigFromText(values, doc);
    // Every problem is shown before the command gives up, so one run lists all that needs
    // correcting.
    for (const ConfigTextProblem& problem : problems) {
        const auto line = lines.find(problem.name);
        const std::string where = problem.name.empty() ? ""
                                                       : "line " + std::to_string(line->second) +
                                                             ": " + problem.name + " ";
        ShowMessage("Cannot import " + name, MsgButtons::Ok, where + problem.reason);
    }
    // Leaving before the save means a text with even one problem writes no configuration file.
    if (!problems.empty())
        return kExitFailure;
    // -o wins when both options are given; --into is looked at only without it.
    const std::string out = parsed.Has("-o") ? parsed.Value("-o") : parsed.Value("--into");
    return ShowIfFailed(SaveConfiguration(doc, out)) ? kExitOk : kExitFailure;
}
