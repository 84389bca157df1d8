// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommon.h"

#include "model/AtomicFile.h"
#include "model/CWQ500Doc.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

MsgAnswer CliMessageSink::Show(const std::string& text, MsgButtons buttons,
                               const std::string& detail) {
    if (detail.empty())
        std::fprintf(stderr, "%s: %s\n", kProgramName, text.c_str());
    else
        std::fprintf(stderr, "%s: %s: %s\n", kProgramName, text.c_str(), detail.c_str());
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

std::string ParsedArgs::Value(const std::string& option) const {
    const auto it = values.find(option);
    return it == values.end() ? std::string() : it->second;
}

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
    return kExitUsage;
}

bool ParseArgs(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& out) {
    out = ParsedArgs();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.size() < 2 || word[0] != '-') {
            out.positional.push_back(word);
            continue;
        }
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto option = std::find_if(syntax.options.begin(), syntax.options.end(),
                                         [&](const CliOption& o) { return name == o.name; });
        if (option == syntax.options.end()) {
            UsageError("unknown option " + name);
            return false;
        }
        if (!option->takesValue) {
            if (equals != std::string::npos) {
                UsageError(name + " takes no value");
                return false;
            }
            out.values[name] = "";
        } else if (equals != std::string::npos) {
            out.values[name] = word.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            out.values[name] = args[++i];
        } else {
            UsageError(name + " needs a value");
            return false;
        }
    }
    for (const CliOption& option : syntax.options) {
        if (option.required && !out.Has(option.name)) {
            UsageError(std::string(option.name) + " is required");
            return false;
        }
    }
    if (out.positional.size() != syntax.positionals) {
        UsageError("expected " + std::to_string(syntax.positionals) + " argument(s), got " +
                   std::to_string(out.positional.size()));
        return false;
    }
    return true;
}

bool IntOption(const ParsedArgs& parsed, const std::string& option, int min, int max, int& value) {
    if (!parsed.Has(option))
        return true;
    const std::string text = parsed.Value(option);
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || number < min || number > max) {
        UsageError(option + " must be a number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ", not \"" + text + "\"");
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

void MakeStartupDocument(CWQ500Doc& doc, int pllIc) {
    doc = CWQ500Doc();
    doc.m_nPllIc = static_cast<uint8_t>(pllIc);
}

bool LoadForImage(CWQ500Doc& doc, const std::string& path, int pllIc) {
    MakeStartupDocument(doc, pllIc);
    return doc.OnOpenDocument(path);
}

int ParseAndLoadConfig(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& parsed,
                       CWQ500Doc& doc, int* pllIc) {
    if (!ParseArgs(args, syntax, parsed))
        return kExitUsage;
    if (pllIc && !IntOption(parsed, kPllIcOption.name, 0, 1, *pllIc))
        return kExitUsage;
    return LoadForImage(doc, parsed.positional[0], pllIc ? *pllIc : 0) ? kExitOk : kExitFailure;
}

namespace {
bool RefuseImageSize(const std::string& path, unsigned long long size) {
    ShowMessage(path + " is not an EEPROM image", MsgButtons::Ok,
                std::to_string(size) + " bytes, an image has exactly " +
                    std::to_string(kImageSize));
    return false;
}
} // namespace

bool ReadImageFile(const std::string& path, uint8_t (&image)[kImageSize]) {
    // A file of the wrong size is refused before it is read, however large it is.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size != kImageSize)
        return RefuseImageSize(path, static_cast<unsigned long long>(st.st_size));
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadWholeFile(path, bytes, &reason)) {
        ShowMessage("Cannot Open File!", MsgButtons::Ok, reason);
        return false;
    }
    if (bytes.size() != kImageSize)
        return RefuseImageSize(path, bytes.size());
    std::copy(bytes.begin(), bytes.end(), image);
    return true;
}

bool WriteOutputFile(const std::string& path, const void* data, size_t size) {
    std::string reason;
    if (!WriteFileAtomically(path, data, size, &reason)) {
        ShowMessage("Cannot Save File!", MsgButtons::Ok, reason);
        return false;
    }
    return true;
}
