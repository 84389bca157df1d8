// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli: the configuration, image and radio commands without the window.
// Exit status: 0 success, 1 failure (the reason on stderr), 2 wrong command line;
// verify and diff: 0 identical, 1 different, 2 trouble.
#include "CliCommon.h"
#include "CliFleet.h"
#include "model/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifndef TPQ482E_VERSION
#define TPQ482E_VERSION "unknown"
#endif

namespace {
using CliHandler = int (*)(const ParsedArgs& args);

struct CliCommand {
    const char* name;
    const char* summary; // one line for --help
    CliSyntax syntax;    // its arguments and options, for the parser, --help and completion
    CliHandler run;
};
} // namespace

// One row of the command table. The row declares its handler
// (int HANDLER(const ParsedArgs&), defined in the command's own file), so a
// new command needs nothing but its file and one row below. The last
// argument is the command's CliSyntax: {{"ARGUMENT", ...}, {OPTION, ...}}.
#define CLI_COMMAND(name, handler, summary, ...)                                                   \
    CliCommand {                                                                                   \
        name, summary, CliSyntax __VA_ARGS__, [](const ParsedArgs&args) {                          \
            int handler(const ParsedArgs&);                                                        \
            return handler(args);                                                                  \
        }                                                                                          \
    }

// The commands in the order --help lists them. To add a command: write
// `int CmdSomething(const ParsedArgs& args)` in tools/cli/CmdSomething.cpp
// and add its CLI_COMMAND row here (inside #if when it needs an optional
// part). The arguments are parsed by the row's syntax before the handler
// runs. The handler returns kExitOk, kExitFailure or kExitUsage; after
// kExitUsage the command's usage line is printed for it.
static const CliCommand kCommands[] = {
    CLI_COMMAND(
        "new", CmdNew, "save the configuration File>New gives with model N (0..5) selected",
        {{},
         {{"--model", "MODEL",
           "0 WQ510, 1 WQ540, 2 WQ610, 3 WQ640, 4 WQ610E, 5 WQ640E: the number or the name",
           kRequired, 'm'},
          {"-o", "FILE.dat", "the configuration file to write (- for stdout)", kRequired}}}),
    CLI_COMMAND(
        "image", CmdImage, "encode a configuration into its 448-byte EEPROM image",
        {{"FILE.dat"},
         {{"-o", "IMAGE.bin", "the image file to write (- for stdout)", kRequired}, kPllIcOption}}),
    CLI_COMMAND(
        "decode", CmdDecode, "turn a 448-byte EEPROM image into a configuration file",
        {{"IMAGE.bin"},
         {{"-o", "FILE.dat", "the configuration file to write (- for stdout)", kRequired}}}),
    CLI_COMMAND("map", CmdMap, "print an EEPROM image as the 28-row hex map",
                {{"IMAGE.bin"}, {kJsonOption}}),
    CLI_COMMAND("ports", CmdPorts,
                "list the serial ports as COM names with their devices and USB adapters",
                {{}, {kJsonOption}}),
    CLI_COMMAND("write", CmdWrite,
                "write a configuration into one radio or several at once (one --port for each)",
                {{"FILE.dat"},
                 {kPortsOption,
                  kYesOption,
                  {"--verify", nullptr, "read the radio back and compare bytes 0 to 415"},
                  kRepeatOption,
                  kPllIcOption,
                  kTraceOption,
                  kVerboseOption,
                  kCyclesOption}}),
    CLI_COMMAND(
        "read", CmdRead, "read a radio's configuration (and its raw 448-byte image)",
        {{},
         {kPortsOption,
          {"-o", "FILE.dat",
           "the configuration file to write (- for stdout; several radios: the port's name added)",
           kRequired},
          {"--image", "IMAGE.bin", "also write the raw image read (- for stdout)"},
          kRepeatOption,
          kTraceOption,
          kVerboseOption,
          kCyclesOption}}),
    CLI_COMMAND("log", CmdLog,
                "print the service log of every transfer with a radio (DATE: 2026-12-31[THH:MM])",
                {{}, {{"--since", "DATE", "only the transfers from DATE on"}, kJsonOption}}),
    CLI_COMMAND("set-password", CmdPassword,
                "change the EEPROM map editor's access password (--reset-password: back to 5283)",
                {{}, {{"--reset-password", nullptr, "put the default password 5283 back"}}}),
    CLI_COMMAND("show", CmdShow,
                "print the data sheet of a configuration as text, in reading order",
                {{"FILE.dat"}, {kJsonOption}}),
    CLI_COMMAND("export", CmdExport,
                "write the channels of a configuration as a CSV channel list, or the whole "
                "configuration as text",
                {{"FILE.dat"},
                 {{"-o", "OUT", "the channel list or text to write (- for stdout)", kRequired},
                  {"--format", "csv|yaml|json",
                   "csv: the channels (the default); yaml, json: every field, one per line"}}}),
    CLI_COMMAND("import", CmdImport,
                "read a CSV channel list into the channels of a configuration, or a whole "
                "configuration from its text",
                {{"CHANNELS.csv"},
                 {{"--into", "FILE.dat", "the configuration whose channels are set", kRequired},
                  {"-o", "OUT.dat", "write the result here and leave --into as it is"},
                  {"--format", "csv|yaml",
                   "csv: a channel list (the default); yaml: the text export --format yaml "
                   "writes, saved as --into"},
                  {"--rows", "LIST", "only the rows of these Locations (1-16, 3,5,9-12)"},
                  {"--skip-invalid", nullptr,
                   "import the rows that fit and list the others (else all or nothing)"}}}),
    CLI_COMMAND("set", CmdSet,
                "set values of a configuration by name, by the window's rules (all or nothing)",
                {{"FILE.dat", "KEY=VALUE..."},
                 {{"-o", "OUT.dat", "write the result here and leave FILE.dat as it is"}}}),
    CLI_COMMAND("get", CmdGet, "print values of a configuration by name",
                {{"FILE.dat", "KEY..."}, {kJsonOption}}),
    CLI_COMMAND("keys", CmdKeys, "list the keys of set and get with their values and labels",
                {{}, {kJsonOption}}),
    CLI_COMMAND("models", CmdModels, "list the six models with their bands", {{}, {kJsonOption}}),
    CLI_COMMAND("restore", CmdRestore,
                "write a kept 448-byte image (a backup of a read) back to a radio",
                {{"IMAGE.bin"}, {kPortOption, kYesOption, kTraceOption, kVerboseOption}}),
    CLI_COMMAND(
        "verify", CmdVerify, "read a radio and list each byte that differs from the image of FILE",
        {{"FILE.dat"},
         {kPortOption, kYesOption, kPllIcOption, kTraceOption, kVerboseOption, kJsonOption}}),
    CLI_COMMAND("diff", CmdDiff, "list each byte that differs between two configurations or images",
                {{"A", "B"}, {kJsonOption}}),
#ifdef TPQ_HAVE_PDF
    CLI_COMMAND(
        "print", CmdPrint, "write the two-page data sheet of a configuration as a PDF file",
        {{"FILE.dat"}, {{"-o", "SHEET.pdf", "the PDF file to write (- for stdout)", kRequired}}}),
#endif
};

namespace {
const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand& command : kCommands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

bool IsHelp(const std::string& word) {
    return word == "--help" || word == "-h";
}

// --help among the options (before a "--" that ends them).
bool AsksForHelp(const CliArgs& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end, IsHelp);
}

constexpr const char kProgramUsage[] = "usage: tpq482e-cli COMMAND [ARGUMENTS]\n";

void PrintHelp(FILE* out) {
    size_t width = 0;
    for (const CliCommand& command : kCommands)
        width = std::max(width, std::strlen(command.name));
    std::fprintf(out, "%s\nCommands:\n", kProgramUsage);
    for (const CliCommand& command : kCommands)
        std::fprintf(out, "  %-*s  %s\n", static_cast<int>(width), command.name, command.summary);
    std::fprintf(out,
                 "\nRun \"%s COMMAND --help\" for the options of a command;\n"
                 "\"%s --version\" prints the version.\n",
                 kProgramName, kProgramName);
}

std::string OptionWithValue(const CliOption& option) {
    return option.TakesValue() ? std::string(option.name) + " " + option.value : option.name;
}

// "-p, --port PORT": the help line's spelling, the short one first.
std::string HelpSpelling(const CliOption& option) {
    const std::string letter =
        option.shortName ? std::string("-") + option.shortName + ", " : std::string();
    return letter + OptionWithValue(option);
}

// The command's own options and those every command takes.
CliSyntax FullSyntax(const CliCommand& command) {
    CliSyntax syntax = command.syntax;
    syntax.options.push_back(kQuietOption);
    return syntax;
}

// "write FILE.dat --port PORT [--yes] ...", from the command's syntax; the
// options every command takes are in its help, as -h is.
std::string UsageLine(const CliCommand& command) {
    std::string line = command.name;
    for (const char* positional : command.syntax.positionals)
        line += std::string(" ") + positional;
    for (const CliOption& option : command.syntax.options) {
        if (option.flags & kHidden)
            continue;
        const std::string repeat = option.flags & kRepeatable ? "..." : "";
        line += option.flags & kRequired ? " " + OptionWithValue(option) + repeat
                                         : " [" + OptionWithValue(option) + "]" + repeat;
    }
    return line;
}

void PrintUsage(FILE* out, const CliCommand& command) {
    std::fprintf(out, "usage: %s %s\n", kProgramName, UsageLine(command).c_str());
}

// The usage line, the summary and one line per option.
void PrintCommandHelp(const CliCommand& command) {
    PrintUsage(stdout, command);
    std::printf("\n%s\n", command.summary);
    const CliSyntax syntax = FullSyntax(command);
    size_t width = std::strlen("-h, --help");
    for (const CliOption& option : syntax.options)
        width = std::max(width, HelpSpelling(option).size());
    std::printf("\nOptions:\n");
    for (const CliOption& option : syntax.options) {
        if (!(option.flags & kHidden))
            std::printf("  %-*s  %s\n", static_cast<int>(width), HelpSpelling(option).c_str(),
                        option.help);
    }
    std::printf("  %-*s  %s\n", static_cast<int>(width), "-h, --help", "show this help");
}
} // namespace

namespace {
int RunCommandLine(int argc, char** argv, CliMessageSink& sink) {
    if (argc < 2) {
        PrintHelp(stderr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (IsHelp(name) || name == "help") {
        PrintHelp(stdout);
        return kExitOk;
    }
    if (name == "--version") {
        std::printf("%s %s\n", kProgramName, TPQ482E_VERSION);
        return kExitOk;
    }
    const CliCommand* command = FindCommand(name);
    if (!command) {
        std::fprintf(stderr, "%s: unknown command \"%s\"; \"%s --help\" lists the commands\n%s",
                     kProgramName, name.c_str(), kProgramName, kProgramUsage);
        return kExitUsage;
    }
    const CliArgs args(argv + 2, argv + argc);
    if (AsksForHelp(args)) {
        PrintCommandHelp(*command);
        return kExitOk;
    }
    ParsedArgs parsed;
    const bool understood = ParseArgs(args, FullSyntax(*command), parsed);
    if (understood && parsed.Has(kQuietOption.name))
        sink.HoldUntilFailure();
    const int status = understood ? command->run(parsed) : kExitUsage;
    if (status != kExitOk)
        sink.ShowHeld();
    if (status == kExitUsage)
        PrintUsage(stderr, *command);
    return status;
}
} // namespace

int main(int argc, char** argv) {
    KeepFileSizeLimitAnError(); // for every file written, the tool's own or a library's
    CliMessageSink sink;
    SetMessageSink(&sink);
    int status = RunCommandLine(argc, argv, sink);
    // Output that was not written whole fails the command; verify and diff,
    // whose 1 means "different", call it trouble, as cmp does.
    if (!CloseStdout() && status != kExitUsage && status != kExitTrouble) {
        const std::string name = argc >= 2 ? argv[1] : "";
        status = name == "verify" || name == "diff" ? kExitTrouble : kExitFailure;
    }
    SetMessageSink(nullptr);
    // Transfers stopped by SIGTERM or SIGHUP, their records written and the
    // table printed: the status says which signal ended the program.
    if (const int signal = EndSignal(); signal != 0)
        return 128 + signal;
    return status == kExitTrouble ? kExitUsage : status;
}
