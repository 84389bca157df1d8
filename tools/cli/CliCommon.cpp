// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommon.h"

#include "eeprom/RadioWriteGate.h"
#include "link/TraceLog.h"
#include "model/AtomicFile.h"
#include "model/ConfigFileBytes.h"
#include "model/ConfigFileLayout.h"
#include "model/CoreResult.h"
#include "model/Document.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// HeldMessages finds the sink through this pointer, so a batch can be opened in a function that
// was never handed the sink.
CliMessageSink* g_cliSink = nullptr; // the one living, else none
// QuietRun reads this without the sink's mutex, hence the atomic. Once true it stays true.
std::atomic<bool> g_quiet{false};
} // namespace

bool QuietRun() {
    return g_quiet;
}

// This makes the sink known to HeldMessages only; the constructor does not install it as the
// program's message sink.
CliMessageSink::CliMessageSink() {
    g_cliSink = this;
}

CliMessageSink::~CliMessageSink() {
    g_cliSink = nullptr;
}

MsgAnswer CliMessageSink::Show(const std::string& text, MsgButtons buttons,
                               const std::string& detail) {
    const std::string line = std::string(kProgramName) + ": " + text +
                             (detail.empty() ? std::string() : ": " + detail) + "\n";
    {
        // The choice between holding and printing is made under the lock, so lines from several
        // threads stay whole and keep one order.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_holdUntilFailure || m_batches > 0)
            m_held += line;
        else
            std::fputs(line.c_str(), stderr);
    }
    // A question gets No: the tool never guesses a YES for its user.
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : UnattendedAnswer(buttons);
}

void CliMessageSink::HoldUntilFailure() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdUntilFailure = true;
    g_quiet = true;
}

// The hold itself stays on: with HoldUntilFailure set, a message that comes after this is held
// again and needs another ShowHeld.
void CliMessageSink::ShowHeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    WriteHeld();
}

// A count, not a flag, so that batches can nest: with two open, the end of the inner one takes 2
// to 1 and writes nothing, and the outer one takes 1 to 0 and writes all.
void CliMessageSink::BeginBatch() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_batches;
}

void CliMessageSink::EndBatch() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_batches == 0 && !m_holdUntilFailure)
        WriteHeld();
}

void CliMessageSink::WriteHeld() {
    std::fwrite(m_held.data(), 1, m_held.size(), stderr);
    m_held.clear();
}

// The sink has to be the same at both ends of a batch: one made in between would get an EndBatch
// without its BeginBatch, and its count would go below zero.
HeldMessages::HeldMessages() {
    if (g_cliSink)
        g_cliSink->BeginBatch();
}

HeldMessages::~HeldMessages() {
    if (g_cliSink)
        g_cliSink->EndBatch();
}

std::string ParsedArgs::Value(const std::string& option) const {
    const auto it = values.find(option);
    // back() needs a list that is not empty. ParseArgs keeps to that, since it makes an entry only
    // by pushing a value into it.
    return it == values.end() ? std::string() : it->second.back();
}

std::vector<std::string> ParsedArgs::Values(const std::string& option) const {
    const auto it = values.find(option);
    return it == values.end() ? std::vector<std::string>() : it->second;
}

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
    return kExitUsage;
}

namespace {
// Turns the usage error into the false that ParseArgs returns, so each refusal there is one
// statement.
bool Refuse(const std::string& problem) {
    UsageError(problem);
    return false;
}
} // namespace

// Goes through the words once from left to right, then checks required options and the number of
// plain arguments. It stops at the first problem, so after false out holds only what was read up
// to there.
bool ParseArgs(const CliArgs& args, const CliSyntax& syntax, ParsedArgs& out) {
    out = ParsedArgs();
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // A lone "-" is too short to be an option and stays a plain argument. A plain argument
        // such as "-5" has to come after "--", or it is looked up as an option.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            out.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // "-p", "-pCOM3", "-p=COM3": a one-letter spelling, its value maybe joined on.
        const bool letter = word[1] != '-';
        // A joined value is not searched for '=': "-pa=b" gives the value "a=b". In "-p=COM3" the
        // third character is the '=', so the word is not joined and the value starts after it.
        const bool joined = letter && word.size() > 2 && word[2] != '='; // "-pCOM3"
        const size_t equals = joined ? std::string::npos : word.find('=');
        const auto option =
            std::find_if(syntax.options.begin(), syntax.options.end(), [&](const CliOption& o) {
                // Without an '=' equals is npos, and substr then gives the whole word.
                // "--port=COM3" is compared as "--port".
                return letter ? o.Letter() == word[1] : word.substr(0, equals) == o.name;
            });
        const std::string given = letter ? word.substr(0, 2) : word.substr(0, equals);
        // For a single dash the word up to any '=' is shown, so a mistyped "-model" is reported
        // whole and not as "-m".
        if (option == syntax.options.end())
            return Refuse("unknown option " + (letter ? word.substr(0, equals) : given));
        // Both spellings are kept under this one name, so "-p A --port B" counts as given twice.
        const std::string name = option->name;
        if (out.Has(name) && !(option->flags & kRepeatable))
            return Refuse(given + " given twice");
        std::string value;
        if (!option->TakesValue()) {
            // One-letter flags cannot be grouped: "-yq" reads as -y with the value "q" joined on
            // and is refused, as "--yes=1" is.
            if (equals != std::string::npos || joined)
                return Refuse(given + " takes no value");
        } else if (joined) {
            value = word.substr(2);
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like: "--port --yes" gives the port
            // "--yes". Moving i on keeps that word from being parsed again.
            value = args[++i];
        } else {
            return Refuse(given + " needs a value");
        }
        // A flag stores one empty string, which is what makes Has true for it.
        out.values[name].push_back(value);
    }
    for (const CliOption& option : syntax.options) {
        if ((option.flags & kRequired) && !out.Has(option.name))
            return Refuse(std::string(option.name) + " is required");
    }
    // A last argument named "WORD..." takes one or more words.
    const bool open = !syntax.positionals.empty() &&
                      std::string(syntax.positionals.back()).find("...") != std::string::npos;
    // The open argument itself counts as one, so "FILE" and "WORD..." together need at least two
    // words.
    if (open && out.positional.size() < syntax.positionals.size())
        return Refuse("expected at least " + std::to_string(syntax.positionals.size()) +
                      " argument(s), got " + std::to_string(out.positional.size()));
    if (!open && out.positional.size() != syntax.positionals.size())
        return Refuse("expected " + std::to_string(syntax.positionals.size()) +
                      " argument(s), got " + std::to_string(out.positional.size()));
    return true;
}

bool IntOption(const ParsedArgs& parsed, const std::string& option, int min, int max, int& value) {
    if (!parsed.Has(option))
        return true;
    const std::string text = parsed.Value(option);
    int number = 0;
    const char* last = text.data() + text.size();
    // from_chars does not depend on the locale and skips no spaces. For "12x" it stops at the x,
    // so end is not last and the text is refused; a number too large for int sets error.
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (text.empty() || error != std::errc() || end != last || number < min || number > max) {
        UsageError(option + " must be a number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ", not \"" + text + "\"");
        return false;
    }
    // Written only after every check, so a refused option leaves the caller's value as it was.
    value = number;
    return true;
}

void StartProgramTrace(const ParsedArgs& parsed) {
    if (parsed.Has(kTraceOption.name))
        EnableProgramTrace(parsed.Value(kTraceOption.name));
    if (!parsed.Has(kVerboseOption.name))
        return;
    // EchoTo below needs a trace to exist, so --verbose without --trace has to make one first.
    if (!ProgramTrace())
        EnableProgramTrace(std::string()); // only echoed
    ProgramTrace()->EchoTo(stderr, std::string());
}

void MakeStartupDocument(Document& doc, int pllIc) {
    // Assigning a new document clears whatever doc held. Fields that a short file does not reach
    // keep these defaults.
    doc = Document();
    doc.m_pllIc = static_cast<PllIc>(pllIc);
}

int LoadConfigArgument(const ParsedArgs& parsed, Document& doc, int* pllIc) {
    // Without --pll-ic the value already in *pllIc is used for the load, so the caller must set it
    // beforehand.
    if (pllIc && !IntOption(parsed, kPllIcOption.name, 0, 1, *pllIc))
        return kExitUsage;
    // The command's syntax must name at least one plain argument; ParseArgs has then made sure
    // that positional[0] exists.
    return LoadForImage(doc, parsed.positional[0], pllIc ? *pllIc : 0) ? kExitOk : kExitFailure;
}

bool AtMostOneStream(const std::vector<std::string>& paths, const char* stream) {
    if (std::count(paths.begin(), paths.end(), kStdStream) < 2)
        return true;
    UsageError(std::string("only one file may be - (") + stream + ")");
    return false;
}

bool BinaryOutputFits(const std::string& path) {
    if (path != kStdStream || !isatty(STDOUT_FILENO))
        return true;
    UsageError("- (stdout) is a terminal, no place for a binary file: redirect it or name a file");
    return false;
}

bool StdinLeftForEnter(const std::string& input, bool waitsForEnter) {
    if (input != kStdStream || !waitsForEnter)
        return true;
    UsageError("the file cannot be - (stdin) when stdin answers the prompts: give --yes, and "
               "no --repeat");
    return false;
}

namespace {
// Returns false so that a caller can show the message and give up in one statement.
bool RefuseInput(const std::string& path, const std::string& what, const std::string& detail) {
    ShowMessage((path == kStdStream ? std::string("stdin") : path) + " is not " + what,
                MsgButtons::Ok, detail);
    return false;
}

std::string Bytes(unsigned long long size) {
    return std::to_string(size) + " bytes";
}

// Standard input, up to limit bytes; the rest is left unread.
bool ReadStdin(size_t limit, std::vector<uint8_t>& bytes) {
    bytes.clear();
    uint8_t buffer[4096];
    // A pipe may hand over fewer bytes than asked for, so one read is not enough. read() is used
    // without stdio's buffer, which could take bytes past the limit out of the stream.
    while (bytes.size() < limit) {
        // With a limit of 5000 the first read asks for 4096 bytes and, if it gets them, the second
        // for 904.
        const size_t wanted = std::min(sizeof buffer, limit - bytes.size());
        const ssize_t n = read(STDIN_FILENO, buffer, wanted);
        // A signal that came before any byte was read is no error here, and the read is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ShowMessage("Cannot Open File!", MsgButtons::Ok, std::strerror(errno));
            return false;
        }
        // Input that ends before the limit is a success; callers judge the size themselves.
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return true;
}

constexpr char kImageWhat[] = "an EEPROM image";
} // namespace

bool ReadInputFile(const std::string& path, size_t most, const std::string& what,
                   std::vector<uint8_t>& bytes) {
    if (path == kStdStream) {
        // One byte more than most: enough to refuse it.
        if (!ReadStdin(most + 1, bytes))
            return false;
    } else {
        // A file too large is refused before it is read, however large it is.
        struct stat st {};
        // Only a regular file has a size to go by. A pipe or device passes on to the read, and so
        // does a path stat cannot look up, so that the read gives the reason.
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            static_cast<unsigned long long>(st.st_size) > most)
            return RefuseInput(path, what,
                               Bytes(static_cast<unsigned long long>(st.st_size)) + ", at most " +
                                   std::to_string(most));
        if (!ShowIfFailed(ReadWholeFile(path, bytes).Named("Cannot Open File!")))
            return false;
    }
    // Standard input is read only to one byte past the limit.
    if (bytes.size() > most)
        return RefuseInput(path, what, "more than " + Bytes(most));
    return true;
}

namespace {
// Standard input as a configuration file is opened: its first kFileSize
// bytes, and at most one more, so that a stream longer than any file can be
// told from one that fits (the bytes past the file's are not applied).
bool ReadConfigStdin(std::vector<uint8_t>& bytes) {
    return ReadStdin(ConfigFileLayout::kFileSize + 1, bytes);
}

std::string InputName(const std::string& path) {
    return path == kStdStream ? std::string("stdin") : path;
}

// The reason a loaded configuration is not a whole file, "" when it is. A
// stream is read only one byte past a file's size, so a longer one is told
// as longer.
std::string IncompleteFile(const std::string& path, uint64_t size) {
    if (path == kStdStream && size > ConfigFileLayout::kFileSize)
        return InputName(path) + " is more than " + Bytes(ConfigFileLayout::kFileSize) +
               "; a configuration file is " + Bytes(ConfigFileLayout::kFileSize);
    return WholeFileProblem(InputName(path), size);
}
// Loads the configuration file (or standard input) over a start-up
// document. Gives why it is not a whole file ("" when it is), or nothing
// when it could not be read (the message has been shown).
std::optional<std::string> LoadConfiguration(Document& doc, const std::string& path, int pllIc,
                                             ReadAccess access = ReadAccess::ReadOnly) {
    MakeStartupDocument(doc, pllIc);
    if (path == kStdStream) {
        std::vector<uint8_t> bytes;
        if (!ReadConfigStdin(bytes))
            return std::nullopt;
        ApplyConfigFileBytes(doc, bytes);
        return IncompleteFile(path, bytes.size());
    }
    if (!ShowIfFailed(doc.OnOpenDocument(path, access)))
        return std::nullopt;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? IncompleteFile(path, static_cast<uint64_t>(st.st_size))
                                        : std::string();
}

void WarnIfIncomplete(const std::string& problem) {
    if (!problem.empty())
        ShowMessage(std::string(kMsgIncompleteConfiguration) + " " + problem);
}
} // namespace

bool LoadForImage(Document& doc, const std::string& path, int pllIc, ReadAccess access) {
    // No value means that nothing was loaded and the user has been told. An empty text is a whole
    // file, and any other text is only warned about here.
    const std::optional<std::string> problem = LoadConfiguration(doc, path, pllIc, access);
    if (!problem)
        return false;
    WarnIfIncomplete(*problem);
    return true;
}

bool LoadForWrite(Document& doc, const std::string& path, int pllIc) {
    const std::optional<std::string> problem = LoadConfiguration(doc, path, pllIc);
    if (!problem)
        return false;
    // An incomplete file is not warned about here as in LoadForImage: its problem goes into the
    // check, which gives it back among its refusals or warnings.
    const RadioWriteCheck check = CheckForRadio(doc, *problem);
    if (!check.Allowed()) {
        // The general message comes first, then each reason as a message of its own.
        ShowMessage(kMsgCannotWrite);
        for (const std::string& reason : check.refusals)
            ShowMessage(reason);
        return false;
    }
    for (const std::string& warning : check.warnings)
        ShowMessage(warning);
    return true;
}

bool LoadAsImage(const std::string& path, EepromImage& image) {
    Document doc;
    if (path == kStdStream) {
        std::vector<uint8_t> bytes;
        if (!ReadConfigStdin(bytes))
            return false;
        // The size alone tells an image from a configuration, so it is compared before any byte is
        // applied to the document. This works only while kImageSize is no more than the kFileSize
        // + 1 bytes that are read.
        if (bytes.size() == kImageSize) {
            std::copy(bytes.begin(), bytes.end(), image.begin());
            return true;
        }
        MakeStartupDocument(doc);
        ApplyConfigFileBytes(doc, bytes);
        WarnIfIncomplete(IncompleteFile(path, bytes.size()));
    } else {
        struct stat st {};
        // ReadImageFile checks the size again, so a file that changes in between is still refused.
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == kImageSize)
            return ReadImageFile(path, image);
        if (!LoadForImage(doc, path))
            return false;
    }
    // Configurations from a file and from standard input meet here; images have already returned
    // without being decoded.
    image = EncodeImage(doc);
    return true;
}

bool ReadImageFile(const std::string& path, EepromImage& image) {
    std::vector<uint8_t> bytes;
    const std::string exactly = ", an image has exactly " + std::to_string(kImageSize);
    struct stat st {};
    // Asking for the size first lets the message give the file's exact size, for a file too short
    // as well as one too long.
    if (path != kStdStream && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size != kImageSize)
        return RefuseInput(path, kImageWhat,
                           Bytes(static_cast<unsigned long long>(st.st_size)) + exactly);
    if (!ReadInputFile(path, kImageSize, kImageWhat, bytes))
        return false;
    // ReadInputFile refuses only what is too long. This refuses input that is too short, such as a
    // stream that ended early.
    if (bytes.size() != kImageSize)
        return RefuseInput(path, kImageWhat, Bytes(bytes.size()) + exactly);
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return true;
}

namespace {
constexpr char kMsgStdoutFailed[] = "Cannot write to stdout";
// Set once a failed write to stdout has been told, so it is told once.
bool g_stdoutFailureTold = false;

CoreResult TryWriteStdout(const std::string& text) {
    // stdout is buffered, so a full disk may show only at the flush. Without it the write would
    // seem to have worked.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        // Set before the failure is shown: whoever gets this result has to show it, because
        // CloseStdout will then say nothing more.
        g_stdoutFailureTold = true;
        return CoreResult::Failure(kMsgStdoutFailed, std::strerror(errno));
    }
    return {};
}
} // namespace

bool WriteStdout(const std::string& text) {
    return ShowIfFailed(TryWriteStdout(text));
}

namespace {
// The reason of the first failed write to stdout that StdoutWritable saw.
int g_stdoutError = 0;
} // namespace

bool StdoutWritable() {
    if (!std::ferror(stdout))
        return true;
    // Kept from the first failed check only, as later calls may change errno. The stream's error
    // mark stays set, so each later call returns false as well.
    if (g_stdoutError == 0)
        g_stdoutError = errno;
    return false;
}

bool CloseStdout() {
    // Asked before the flush, because a flush can succeed after an earlier write has failed and
    // lost its bytes.
    const bool failedBefore = std::ferror(stdout) != 0;
    // Cleared so that an old value from some other call is not given as the reason.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // The reason StdoutWritable saved comes first: it is nearer to the cause than what the flush
    // reports now.
    int error = g_stdoutError != 0 ? g_stdoutError : errno;
    // Closing can fail too, since some file systems report a failed write only then.
    const bool closed = std::fclose(stdout) == 0;
    if (error == 0)
        error = errno;
    if (!failedBefore && flushed && closed)
        return true;
    // Only the message is left out when the failure has been told; the result is false either way.
    // "a write failed" stands in when no errno was kept.
    if (!g_stdoutFailureTold)
        ShowMessage(kMsgStdoutFailed, MsgButtons::Ok,
                    error != 0 ? std::strerror(error) : "a write failed");
    return false;
}

CoreResult TryWriteOutputFile(const std::string& path, const void* data, size_t size) {
    // Standard output cannot be replaced as a whole like a file: when this fails, part of the data
    // may already have gone out.
    if (path == kStdStream)
        return TryWriteStdout(std::string(static_cast<const char*>(data), size));
    return WriteFileAtomically(path, data, size).Named("Cannot Save File!");
}

CoreResult SaveConfiguration(const Document& doc, const std::string& path) {
    // All bytes are made in memory first, so the output is not touched until the configuration is
    // complete.
    const std::vector<uint8_t> bytes = ConfigFileBytes(doc);
    return TryWriteOutputFile(path, bytes.data(), bytes.size());
}

bool WriteOutputFile(const std::string& path, const void* data, size_t size) {
    return ShowIfFailed(TryWriteOutputFile(path, data, size));
}
