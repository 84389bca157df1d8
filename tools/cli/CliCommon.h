// SPDX-License-Identifier: GPL-3.0-or-later
// What every command of tpq482e-cli shares: exit codes, argument parsing,
// the document as the program holds it after start-up, and reading and
// writing whole files.
#pragma once

#include "eeprom/Image.h"
#include "model/AtomicFile.h"
#include "model/CoreResult.h"
#include "model/Messages.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class Document;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // the command ran and failed; the reason is on stderr
constexpr int kExitUsage = 2;   // the command line was wrong
// verify and diff end as cmp and diff do: 0 identical, 1 different, 2 trouble.
constexpr int kExitDiffer = 1;
// What verify or diff return when they could not compare: exit status 2, as
// a usage error, but without the usage line.
constexpr int kExitTrouble = 3;

constexpr const char* kProgramName = "tpq482e-cli";

// The words after the command name.
using CliArgs = std::vector<std::string>;

// The word that names standard input or output in place of a file.
constexpr const char* kStdStream = "-";

// Prints every message of the program to stderr as "tpq482e-cli: TEXT: DETAIL".
// A question is answered No: the tool never agrees on the user's behalf.
// Lines are held in one buffer while there is a reason to: with --quiet
// until the command fails, and while a HeldMessages lives until its end.
class CliMessageSink : public IMessageSink {
public:
    CliMessageSink();
    ~CliMessageSink() override;
    CliMessageSink(const CliMessageSink&) = delete;
    CliMessageSink& operator=(const CliMessageSink&) = delete;

    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string& detail) override;
    void HoldUntilFailure();
    // Shows what was held (the command failed), in order.
    void ShowHeld();

private:
    friend class HeldMessages;
    void BeginBatch();
    void EndBatch();
    void WriteHeld(); // m_mutex held

    std::mutex m_mutex; // the receive threads of several radios report too
    bool m_holdUntilFailure = false;
    int m_batches = 0;
    std::string m_held;
};

// While one lives, the lines the message sink prints collect and go to
// stderr in one write at its end (or, with --quiet, stay held): a list of
// thousands of refused rows is one system call, not one a line.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

// True once --quiet was given: no progress is drawn.
bool QuietRun();

// One option of a command, as its --help line and the man page show it.
enum CliOptionFlags : unsigned {
    kOptional = 0,
    kRequired = 1u << 0,   // the command cannot run without it
    kRepeatable = 1u << 1, // may be given more than once (ParsedArgs::Values)
    kHidden = 1u << 2,     // left out of --help (for bench and soak runs)
};
struct CliOption {
    const char* name;  // "-o", "--model"
    const char* value; // what its value is ("FILE.dat", "N"), nullptr for a flag
    const char* help;  // one line for COMMAND --help
    unsigned flags = kOptional;
    char shortName = 0; // 'p': "-p" means the same as the name; 0 for none

    bool TakesValue() const { return value != nullptr; }
    // A one-letter spelling ("-o", "-p") takes its value joined on as well: "-oFILE".
    char Letter() const {
        return shortName ? shortName : (name[0] == '-' && name[1] && !name[2] ? name[1] : '\0');
    }
};

// What a command accepts: its plain arguments by name ("FILE.dat", "A", "B")
// and its options.
struct CliSyntax {
    std::vector<const char*> positionals;
    std::vector<CliOption> options;
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> values; // option -> values ("" for a flag)

    bool Has(const std::string& option) const { return values.count(option) != 0; }
    // The option's value ("" when absent); a repeatable option's last one.
    std::string Value(const std::string& option) const;
    // Every value of a repeatable option, in command-line order.
    std::vector<std::string> Values(const std::string& option) const;
};

// Splits args by the syntax ("--opt VALUE" or "--opt=VALUE", "-p VALUE" or
// "-pVALUE" for a one-letter spelling; "--" ends the options; "-" is a plain
// argument, standard input or output). Values are kept under the option's
// name ("--port" also for -p). On a wrong
// command line (unknown, repeated or missing option, wrong number of
// arguments) prints the problem and returns false; return kExitUsage then.
bool ParseArgs(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& out);

// Prints "tpq482e-cli: PROBLEM" and returns kExitUsage.
int UsageError(const std::string& problem);

// The whole decimal number in the option's value within min..max, else a
// usage error (false). An absent option leaves value as it is.
bool IntOption(const ParsedArgs& parsed, const std::string& option, int min, int max, int& value);

// The document as the program holds it right after start-up: constructed
// (WQ540 defaults) and m_pllIc set as the form view sets it (0) unless told.
void MakeStartupDocument(Document& doc, int pllIc = 0);

// A start-up document with the configuration file loaded over it, ready for
// EncodeImage. false when the file cannot be loaded (the message is shown).
// "-" reads standard input as a file is read: its first bytes up to the
// file's size, applied field by field, and at most one byte more (unused;
// the rest unread). A file that is not a whole configuration file loads all
// the same, its leading fields, with one line that says so. The file is
// opened read-only, so one on read-only media or a share works; a command
// that writes it back (import --into) asks for ForUpdate and is refused at
// once.
bool LoadForImage(Document& doc, const std::string& path, int pllIc = 0,
                  ReadAccess access = ReadAccess::ReadOnly);

// As LoadForImage, for a write to a radio: false, with every reason on
// stderr, when the file is not a whole configuration file or the
// configuration may not go to a radio (CheckForRadio). The warnings of the
// check are printed and the write goes on.
bool LoadForWrite(Document& doc, const std::string& path, int pllIc);

// The options several commands share.
const CliOption kPllIcOption = {"--pll-ic", "0|1", "the PLL IC the image is encoded for (0)"};
const CliOption kPortOption = {
    "--port", "PORT", "the radio's port: COMn, a device or /dev/serial/by-id/ path, serial:SERIAL",
    kRequired, 'p'};
const CliOption kYesOption = {"--yes", nullptr, "do not wait for Enter after the power cycle",
                              kOptional, 'y'};
// Every command: what it says besides errors is left out (its results stay).
const CliOption kQuietOption = {
    "--quiet", nullptr, "only errors: no progress, no message unless it fails", kOptional, 'q'};
// The radio commands: every exchange with the radio as the trace logs it.
const CliOption kVerboseOption = {"--verbose", nullptr, "each exchange with the radio on stderr",
                                  kOptional, 'v'};
const CliOption kTraceOption = {"--trace", "FILE", "log every byte on the line into FILE"};
const CliOption kJsonOption = {"--json", nullptr, "one JSON document on stdout"};
const CliOption kPortsOption = {"--port", "PORT",
                                "a radio's port: COMn, a device or /dev/serial/by-id/ path, "
                                "serial:SERIAL (several: radios at once)",
                                kRequired | kRepeatable, 'p'};
const CliOption kRepeatOption = {
    "--repeat", nullptr, "a production line: the next batch of radios at each Enter, until q"};
const CliOption kCyclesOption = {"--cycles", "N", "the same press N times", kHidden};

// The program's trace of one radio's line: into the file of --trace, and
// with --verbose each exchange on stderr as it happens.
void StartProgramTrace(const ParsedArgs& parsed);

// The start of every command whose first argument is a configuration file:
// takes --pll-ic into pllIc when given a place for it, and loads the file as
// LoadForImage does. Returns kExitOk, or the exit code the command ends with
// (bad --pll-ic, file not loaded).
int LoadConfigArgument(const ParsedArgs& parsed, Document& doc, int* pllIc = nullptr);

// False (a usage error, printed) when more than one of paths is "-": one
// stream cannot be two files. stream names it: "stdin" or "stdout".
bool AtMostOneStream(const std::vector<std::string>& paths, const char* stream);

// False (a usage error, printed) when path is "-" and standard output is a
// terminal: an image, a configuration or a PDF would only garble it.
bool BinaryOutputFits(const std::string& path);

// False (a usage error, printed) when input is "-" and the command waits for
// Enter on standard input (the power-cycle request without --yes, --repeat):
// stdin cannot be both the file and the answers.
bool StdinLeftForEnter(const std::string& input, bool waitsForEnter);

// A configuration file as the image the program would write it as; a file
// of exactly kImageSize bytes is taken as an image. "-" reads standard input
// as LoadForImage does and takes it the same way.
bool LoadAsImage(const std::string& path, EepromImage& image);

// Reads an EEPROM image file ("-": standard input), which must hold exactly
// kImageSize bytes.
bool ReadImageFile(const std::string& path, EepromImage& image);

// Reads a whole input file, or standard input for "-". An input larger than
// most bytes is refused with "PATH is not WHAT" and its size; one that cannot
// be read with "Cannot Open File!" and the reason.
bool ReadInputFile(const std::string& path, size_t most, const std::string& what,
                   std::vector<uint8_t>& bytes);

// Writes an output file whole and atomically, so a failed command never leaves
// a partial file: "Cannot Save File!" with the reason on failure. "-" writes
// to standard output.
bool WriteOutputFile(const std::string& path, const void* data, size_t size);
// The same, the failure given back instead of shown.
CoreResult TryWriteOutputFile(const std::string& path, const void* data, size_t size);

// Writes the configuration file of doc as TryWriteOutputFile does ("-":
// standard output); the failure given back.
CoreResult SaveConfiguration(const Document& doc, const std::string& path);

// Writes a command's result to standard output and flushes it; a failed
// write (a closed pipe, a full disk) is reported and returns false.
bool WriteStdout(const std::string& text);

// False once a write to standard output has failed (call it right after
// writing): a command printing a long result stops there, and CloseStdout
// gives the reason.
bool StdoutWritable();

// Flushes and closes standard output, the last thing the program does, as
// the core utilities do: false, after "Cannot write to stdout" with the
// reason, when any of what the program printed was not written (a full
// disk, the file-size limit). A failure WriteStdout told is not told again.
bool CloseStdout();
