// SPDX-License-Identifier: GPL-3.0-or-later
// What every command of tpq482e-cli shares: exit codes, argument parsing,
// the document as the program holds it after start-up, and reading and
// writing whole files.
#pragma once

#include "eeprom/Image.h"
#include "model/Messages.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CWQ500Doc;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // the command ran and failed; the reason is on stderr
constexpr int kExitUsage = 2;   // the command line was wrong

constexpr const char* kProgramName = "tpq482e-cli";

// The words after the command name.
using CliArgs = std::vector<std::string>;

// Prints every message of the program to stderr as "tpq482e-cli: TEXT: DETAIL".
// A question is answered No: the tool never agrees on the user's behalf.
class CliMessageSink : public IMessageSink {
public:
    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string& detail) override;
};

// What a command accepts: a fixed number of plain arguments and its options.
struct CliOption {
    const char* name; // "-o", "--model"
    bool takesValue;
    bool required;
};
struct CliSyntax {
    size_t positionals;
    std::vector<CliOption> options;
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // option name -> value ("" for a flag)

    bool Has(const std::string& option) const { return values.count(option) != 0; }
    std::string Value(const std::string& option) const;
};

// Splits args by the syntax ("--opt VALUE" or "--opt=VALUE"). On a wrong
// command line prints the problem and returns false; return kExitUsage then.
bool ParseArgs(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& out);

// Prints "tpq482e-cli: PROBLEM" and returns kExitUsage.
int UsageError(const std::string& problem);

// The whole decimal number in the option's value within min..max, else a
// usage error (false). An absent option leaves value as it is.
bool IntOption(const ParsedArgs& parsed, const std::string& option, int min, int max, int& value);

// The document as the program holds it right after start-up: constructed
// (WQ540 defaults) and m_nPllIc set as the form view sets it (0) unless told.
void MakeStartupDocument(CWQ500Doc& doc, int pllIc = 0);

// A start-up document with the configuration file loaded over it, ready for
// EncodeImage. false when the file cannot be loaded (the message is shown).
bool LoadForImage(CWQ500Doc& doc, const std::string& path, int pllIc = 0);

// The option that chooses the PLL IC (0 or 1) a configuration is encoded for.
const CliOption kPllIcOption = {"--pll-ic", true, false};

// The start of every command whose first argument is a configuration file:
// parses args by the syntax, takes --pll-ic into pllIc when given a place for
// it, and loads the file as LoadForImage does. Returns kExitOk, or the exit
// code the command ends with (usage error, file not loaded).
int ParseAndLoadConfig(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& parsed,
                       CWQ500Doc& doc, int* pllIc = nullptr);

// Reads an EEPROM image file, which must hold exactly kImageSize bytes.
bool ReadImageFile(const std::string& path, uint8_t (&image)[kImageSize]);

// Writes an output file whole and atomically, so a failed command never leaves
// a partial file: "Cannot Save File!" with the reason on failure.
bool WriteOutputFile(const std::string& path, const void* data, size_t size);
