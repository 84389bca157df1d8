// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli: the configuration, image and radio commands without the window.
// Exit status: 0 success, 1 failure (the reason on stderr), 2 wrong command line.
#include "CliCommon.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
using CliHandler = int (*)(const CliArgs& args);

struct CliCommand {
    const char* name;
    const char* usage;   // the command's line after the program name
    const char* summary; // one line for --help
    CliHandler run;
};
} // namespace

// One row of the command table. The row declares its handler
// (int HANDLER(const CliArgs&), defined in the command's own file), so a new
// command needs nothing but its file and one row below.
#define CLI_COMMAND(name, handler, usage, summary)                                                 \
    CliCommand {                                                                                   \
        name, usage, summary, [](const CliArgs& args) {                                            \
            int handler(const CliArgs&);                                                           \
            return handler(args);                                                                  \
        }                                                                                          \
    }

// The commands in the order --help lists them. To add a command: write
// `int CmdSomething(const CliArgs& args)` in tools/cli/CmdSomething.cpp and
// add its CLI_COMMAND row here (inside #if when it needs an optional part).
// The handler returns kExitOk, kExitFailure or kExitUsage; after kExitUsage
// the command's usage line is printed for it.
static const CliCommand kCommands[] = {
    CLI_COMMAND("new", CmdNew, "new --model N -o FILE.dat",
                "save the configuration File>New gives with model N (0..5) selected"),
    CLI_COMMAND("image", CmdImage, "image FILE.dat -o IMAGE.bin [--pll-ic 0|1]",
                "encode a configuration into its 448-byte EEPROM image"),
    CLI_COMMAND("decode", CmdDecode, "decode IMAGE.bin -o FILE.dat",
                "turn a 448-byte EEPROM image into a configuration file"),
    CLI_COMMAND("map", CmdMap, "map IMAGE.bin", "print an EEPROM image as the 28-row hex map"),
    CLI_COMMAND("ports", CmdPorts, "ports",
                "list the serial ports as COM names with their devices"),
    CLI_COMMAND("write", CmdWrite,
                "write FILE.dat --port PORT [--yes] [--verify] [--pll-ic 0|1] [--trace FILE]",
                "write a configuration into a radio (PORT: COMn or a device path); --verify "
                "reads it back"),
    CLI_COMMAND("read", CmdRead, "read --port PORT -o FILE.dat [--image IMAGE.bin] [--trace FILE]",
                "read a radio's configuration (and its raw 448-byte image)"),
    CLI_COMMAND("log", CmdLog, "log [--since DATE] [--json]",
                "print the service log of every transfer with a radio (DATE: 2026-12-31[THH:MM])"),
    CLI_COMMAND("set-password", CmdPassword, "set-password [--reset-password]",
                "change the EEPROM map editor's access password (--reset-password: back to 5283)"),
    CLI_COMMAND("show", CmdShow, "show FILE.dat",
                "print the data sheet of a configuration as text, in reading order"),
    CLI_COMMAND("export", CmdExport, "export FILE.dat -o CHANNELS.csv",
                "write the channels of a configuration as a CSV channel list"),
    CLI_COMMAND("import", CmdImport, "import CHANNELS.csv --into FILE.dat",
                "read a CSV channel list into the channels of a configuration"),
    CLI_COMMAND("restore", CmdRestore, "restore IMAGE.bin --port PORT [--yes] [--trace FILE]",
                "write a kept 448-byte image (a backup of a read) back to a radio"),
    CLI_COMMAND("verify", CmdVerify,
                "verify FILE.dat --port PORT [--yes] [--pll-ic 0|1] [--trace FILE]",
                "read a radio and list each byte that differs from the image of FILE"),
    CLI_COMMAND("diff", CmdDiff, "diff A B",
                "list each byte that differs between two configurations or images"),
#ifdef TPQ_HAVE_PDF
    CLI_COMMAND("print", CmdPrint, "print FILE.dat -o SHEET.pdf",
                "write the two-page data sheet of a configuration as a PDF file"),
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

void PrintHelp(FILE* out) {
    size_t width = 0;
    for (const CliCommand& command : kCommands)
        width = std::max(width, std::strlen(command.name));
    std::fprintf(out, "usage: %s COMMAND [ARGUMENTS]\n\nCommands:\n", kProgramName);
    for (const CliCommand& command : kCommands)
        std::fprintf(out, "  %-*s  %s\n", static_cast<int>(width), command.name, command.summary);
    std::fprintf(out, "\nRun \"%s COMMAND --help\" for the arguments of a command.\n",
                 kProgramName);
}

void PrintUsage(FILE* out, const CliCommand& command) {
    std::fprintf(out, "usage: %s %s\n", kProgramName, command.usage);
}
} // namespace

int main(int argc, char** argv) {
    CliMessageSink sink;
    SetMessageSink(&sink);

    if (argc < 2) {
        PrintHelp(stderr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (IsHelp(name) || name == "help") {
        PrintHelp(stdout);
        return kExitOk;
    }
    const CliCommand* command = FindCommand(name);
    if (!command) {
        std::fprintf(stderr, "%s: unknown command \"%s\"; \"%s --help\" lists the commands\n",
                     kProgramName, name.c_str(), kProgramName);
        return kExitUsage;
    }
    const CliArgs args(argv + 2, argv + argc);
    if (std::any_of(args.begin(), args.end(), IsHelp)) {
        PrintUsage(stdout, *command);
        std::printf("\n%s\n", command->summary);
        return kExitOk;
    }
    const int status = command->run(args);
    if (status == kExitUsage)
        PrintUsage(stderr, *command);
    SetMessageSink(nullptr);
    return status;
}
