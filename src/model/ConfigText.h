// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration as text: every field of the configuration file, in
// file order, as a name and a value, named and written as the fields' words
// say (model/FieldWords.h): as `tpq482e-cli set` names it (model/ConfigKeys.h)
// and the fields set has no key for by their own names. Reading the values back gives the same file
// byte for byte, its reserved and file-only fields included, so configurations can be kept as text
// (YAML, JSON: tools/cli) and their changes read line by line.
#pragma once

#include <string>
#include <vector>

class Document;

struct ConfigTextValue {
    std::string name;  // "model", "tx-timeout", "ch3.rx"
    std::string value; // "WQ640", "60", "460.0125"
};

// Every field of the file, in file order; channel fields as "chN.NAME".
std::vector<ConfigTextValue> ConfigToText(const Document& doc);

struct ConfigTextProblem {
    std::string name; // the value's name; "" for a missing one, named in reason
    std::string reason;
};

// The document from every field's value, each exactly once, in any order.
// Every unknown name, value a field cannot hold, repeated and missing field
// is listed; on any problem the document is as it was.
std::vector<ConfigTextProblem> ConfigFromText(const std::vector<ConfigTextValue>& values,
                                              Document& doc);
