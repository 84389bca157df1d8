// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimOptions.h"

#include "eeprom/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Turns the command line into a SimCommand. ParseSimOptions walks the arguments from left to
// right, looks each name up in OptionTable and lets the row's function check the value and store
// it in SimOptions. The small parsers build on each other: hex lists on hex bytes, those on
// ParseByte, and that on ParseInt, where the range is checked. A parser that returns false may
// already have changed its target, which does no harm because the first bad value ends the parse
// and the half-filled options are dropped.
bool ParseInt(const std::string& text, int minimum, int maximum, int& value) {
    if (text.empty()) {
        return false;
    }
    // strtol reports overflow through errno and does not reset it on success, so an older error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 0); // 0x.. allowed
    // The end check refuses trailing text such as "12x" as well as "abc", where nothing was
    // converted. The range is tested while the number is still a long, so the cast below cannot
    // cut it.
    if (errno != 0 || *end != '\0' || parsed < minimum || parsed > maximum) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// Takes decimal as well as 0x notation: "66" and "0x42" give the same byte. Option values that are
// hex without a prefix go through ParseHexByte instead.
bool ParseByte(const std::string& text, uint8_t& value) {
    int parsed = 0;
    if (!ParseInt(text, 0, 255, parsed)) {
        return false;
    }
    value = static_cast<uint8_t>(parsed);
    return true;
}

// "K" or "K:N"; "all" for K aims at every block.
bool ParseFault(const std::string& text, SimFault& fault) {
    const std::string::size_type colon = text.find(':');
    // Without a colon the position is npos and substr returns the whole text.
    const std::string where = text.substr(0, colon);
    if (where == "all") {
        fault.index = SimFault::kEvery;
    } else if (!ParseInt(where, 0, 27, fault.index)) {
        return false;
    }
    // Set first, so it stands when no count is given: "3" faults block 3 every time, "3:2" only
    // the first two times in a transfer.
    fault.count = SimFault::kAlways;
    return colon == std::string::npos || ParseInt(text.substr(colon + 1), 1, 1000, fault.count);
}

// "handshake", "block:K", "frame:K" or "all".
bool ParseGarbage(const std::string& text, SimOptions& options) {
    if (text == "all") {
        // The handshake fault is a plain switch without a block number or count; the other two
        // keep their default count, so they fire every time.
        options.garbageBeforeHandshakeReply = true;
        options.garbageBeforeBlockReply.index = SimFault::kEvery;
        options.garbageBeforeFrame.index = SimFault::kEvery;
        return true;
    }
    if (text == "handshake") {
        options.garbageBeforeHandshakeReply = true;
        return true;
    }
    const std::string::size_type colon = text.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string kind = text.substr(0, colon);
    // Another word before the colon gives a null pointer and is refused, "handshake:1" included.
    SimFault* fault = kind == "block"   ? &options.garbageBeforeBlockReply
                      : kind == "frame" ? &options.garbageBeforeFrame
                                        : nullptr;
    return fault != nullptr && ParseFault(text.substr(colon + 1), *fault);
}

// One byte in hex, with or without "0x": "11", "0x11", "A1".
bool ParseHexByte(const std::string& text, uint8_t& value) {
    // The added prefix makes strtol read hex whatever the digits: "11" becomes "0x11", which is
    // 17, and "011" is 17 too instead of octal 9. Four characters are just enough for "0x11"; a
    // three-digit "111" passes the length test but is 273 and fails the byte range.
    return text.size() <= 4 && ParseByte(text.rfind("0x", 0) == 0 ? text : "0x" + text, value);
}

// Hex bytes separated by blanks or commas ("AA 01 A1", "65", ""; "0x" allowed).
bool ParseHexBytes(const std::string& text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::string token;
    // Runs one step past the end, where c is a blank, so the last token is closed like the others:
    // "AA,01" stores 01 at i = 5.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c != ' ' && c != ',') {
            token += c;
            continue;
        }
        // Neighbouring separators, as in "AA, 01", add no byte. Text without tokens leaves an
        // empty list and still succeeds.
        if (token.empty()) {
            continue;
        }
        uint8_t byte = 0;
        if (!ParseHexByte(token, byte)) {
            return false;
        }
        bytes.push_back(byte);
        token.clear();
    }
    return true;
}

// "HEX..." for every command, or "CC=HEX..." for the commands whose first byte is CC.
bool ParseConsoleAnswer(const std::string& text, SimOptions& options) {
    const std::string::size_type equals = text.find('=');
    if (equals == std::string::npos) {
        // Replaces the default answer; an empty list means the command is met with silence.
        return ParseHexBytes(text, options.consoleAnswer);
    }
    std::vector<uint8_t> code;
    // The size test must stay before code[0], since "=AA" gives an empty list. Indexing the map
    // creates the entry, and ParseHexBytes clears it first, so repeating the option for the same
    // first byte replaces the earlier answer.
    return ParseHexBytes(text.substr(0, equals), code) && code.size() == 1 &&
           ParseHexBytes(text.substr(equals + 1), options.consoleAnswerByCode[code[0]]);
}

// "CC=N": the first N frames whose first byte is CC get no answer.
bool ParseSilentFrames(const std::string& text, SimOptions& options) {
    const std::string::size_type equals = text.find('=');
    std::vector<uint8_t> code;
    // The checks run from left to right: substr needs a real position and code[0] needs exactly
    // one byte. "50=3" leaves the first three frames that start with 0x50 unanswered.
    return equals != std::string::npos && ParseHexBytes(text.substr(0, equals), code) &&
           code.size() == 1 &&
           ParseInt(text.substr(equals + 1), 0, 1000000, options.consoleSilentFrames[code[0]]);
}

// "MS" or "MS:N": N random bytes (4 by default) every MS milliseconds.
bool ParseBabble(const std::string& text, SimOptions& options) {
    const std::string::size_type colon = text.find(':');
    // "200:8" sends 8 bytes every 200 ms; "200" leaves babbleBytes at its present value.
    return ParseInt(text.substr(0, colon), 1, 60000, options.babbleMs) &&
           (colon == std::string::npos ||
            ParseInt(text.substr(colon + 1), 1, 65536, options.babbleBytes));
}

// One option: apply stores the value and returns false when it is not acceptable. For a row with
// takesValue false it gets an empty string, which it ignores.
struct OptionRow {
    const char* name;
    bool takesValue;
    std::function<bool(SimOptions&, const std::string&)> apply;
};

// Built once, on the first call, and kept for the whole run, so pointers to its rows stay valid.
// The path rows store the text and then refuse it when empty; the switch rows return the result of
// assigning true, which counts as success.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = {
        {"--eeprom", true,
         [](SimOptions& o, const std::string& v) { return !(o.eepromPath = v).empty(); }},
        {"--link", true,
         [](SimOptions& o, const std::string& v) { return !(o.linkPath = v).empty(); }},
        {"--trace", true,
         [](SimOptions& o, const std::string& v) { return !(o.tracePath = v).empty(); }},
        {"--exit-on-stdin-eof", false,
         [](SimOptions& o, const std::string&) { return o.exitOnStdinEof = true; }},
        {"--radio-version", true,
         [](SimOptions& o, const std::string& v) { return ParseHexByte(v, o.version); }},
        {"--modem", true,
         [](SimOptions& o, const std::string& v) { return ParseHexByte(v, o.modem); }},
        {"--channel", true,
         [](SimOptions& o, const std::string& v) { return ParseInt(v, 1, 16, o.channel); }},
        {"--console-start-answer", true,
         [](SimOptions& o, const std::string& v) {
             // emplace makes the optional present before parsing, so an empty value means an empty
             // answer. An absent optional instead lets SimRadio build its answer from the channel
             // and modem.
             return ParseHexBytes(v, o.consoleStartAnswer.emplace());
         }},
        {"--console-answer", true,
         [](SimOptions& o, const std::string& v) { return ParseConsoleAnswer(v, o); }},
        {"--console-silent-frames", true,
         [](SimOptions& o, const std::string& v) { return ParseSilentFrames(v, o); }},
        {"--refuse", false,
         [](SimOptions& o, const std::string&) { return o.refuseHandshakes = true; }},
        {"--silent", false, [](SimOptions& o, const std::string&) { return o.silent = true; }},
        {"--nak-block", true,
         [](SimOptions& o, const std::string& v) { return ParseFault(v, o.nakBlock); }},
        {"--bad-ack-block", true,
         [](SimOptions& o, const std::string& v) { return ParseFault(v, o.badAckBlock); }},
        {"--bad-ack-byte", true,
         [](SimOptions& o, const std::string& v) { return ParseByte(v, o.badAckByte); }},
        {"--bad-checksum-frame", true,
         [](SimOptions& o, const std::string& v) { return ParseFault(v, o.badChecksumFrame); }},
        {"--bad-header-frame", true,
         [](SimOptions& o, const std::string& v) { return ParseFault(v, o.badHeaderFrame); }},
        {"--garbage", true, [](SimOptions& o, const std::string& v) { return ParseGarbage(v, o); }},
        {"--stop-after", true,
         [](SimOptions& o, const std::string& v) { return ParseInt(v, 0, 27, o.stopAfter); }},
        {"--hang-up-after", true,
         [](SimOptions& o, const std::string& v) { return ParseInt(v, 0, 27, o.hangUpAfter); }},
        {"--store-wrong", true,
         [](SimOptions& o, const std::string& v) {
             // The last address a write covers, 415, not the end of the 448-byte image.
             return ParseInt(v, 0, kWriteBlocks * kBlockSize - 1, o.storeWrongAt);
         }},
        {"--faulty-transfers", true,
         [](SimOptions& o, const std::string& v) {
             return ParseInt(v, 0, 100000, o.faultyTransfers);
         }},
        {"--late", true,
         [](SimOptions& o, const std::string& v) { return ParseInt(v, 0, 60000, o.lateMs); }},
        {"--babble", true, [](SimOptions& o, const std::string& v) { return ParseBabble(v, o); }},
    };
    return table;
}

} // namespace

// The ranges and defaults in this text are written by hand, so a change in OptionTable or in the
// defaults of SimOptions has to be repeated here.
const char* SimUsage() {
    return "usage: tpq482e-radiosim [options]\n"
           "       tpq482e-radiosim --version\n"
           "Opens a pseudo-terminal, prints its device path on the first line of stdout\n"
           "and answers on it as a radio does.\n"
           "  --eeprom FILE         the radio's 448-byte EEPROM (created with zeros when missing)\n"
           "  --link PATH           also make a symlink PATH to the device\n"
           "  --trace FILE          log every byte each way with a timestamp\n"
           "  --exit-on-stdin-eof   end when stdin closes\n"
           "  --radio-version 11    firmware version byte in hex (major.minor nibbles)\n"
           "  --modem A1|A2|00      modem byte of the console's start answer\n"
           "  --channel N           channel (1..16) of the console's start answer\n"
           "  --console-start-answer \"HEX ...\"  whole answer to the start query (\"\": none)\n"
           "  --console-answer \"HEX ...\"        answer to every other console command (AA)\n"
           "  --console-answer CC=\"HEX ...\"     answer to the commands whose first byte is CC\n"
           "                        (repeatable; an empty answer is silence)\n"
           "  --console-silent-frames CC=N  the first N frames with first byte CC get no answer\n"
           "                        (repeatable)\n"
           "faults (K is a block/frame number 0..27 or all; N how often per transfer):\n"
           "  --refuse              answer both handshakes with 55\n"
           "  --silent              answer nothing\n"
           "  --nak-block K[:N]     answer written block K with 58\n"
           "  --bad-ack-block K[:N] answer written block K with --bad-ack-byte (0x42)\n"
           "  --bad-checksum-frame K[:N]  send read frame K with a wrong checksum\n"
           "  --bad-header-frame K[:N]    send read frame K under another address\n"
           "  --garbage handshake|block:K|frame:K|all  send 12 34 before the reply\n"
           "  --stop-after K        fall silent after block/frame K\n"
           "  --hang-up-after K     close the pty after block/frame K\n"
           "  --store-wrong ADDR    store the written byte at ADDR (0..415) inverted, yet\n"
           "                        acknowledge its block A1\n"
           "  --faulty-transfers N  the block and frame faults in the first N transfers only\n"
           "  --late MS             send every answer MS milliseconds late\n"
           "  --babble MS[:N]       send N (4) random bytes every MS milliseconds besides the\n"
           "                        answers (a noisy line; a large N floods the program)\n";
}

// Help and version return at once and skip whatever follows them, but an error further left is
// reported first. Given twice, an option with a single value keeps the later one.
CoreValue<SimCommand> ParseSimOptions(int argc, char** argv) {
    SimCommand command;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            command.action = SimCommand::Action::ShowHelp;
            return command;
        }
        // --version alone is the program's version; with a value it is the
        // old spelling of --radio-version, kept for one release.
        const bool oldVersionSpelling =
            name == "--version" && i + 1 < argc && argv[i + 1][0] != '-';
        // Reached when --version is the last argument or the next one starts with a dash, as in
        // "--version --silent".
        if (name == "--version" && !oldVersionSpelling) {
            command.action = SimCommand::Action::ShowVersion;
            return command;
        }
        if (oldVersionSpelling) {
            std::fprintf(stderr,
                         "tpq482e-radiosim: warning: --version %s is now --radio-version "
                         "%s; the old spelling goes in the next release\n",
                         argv[i + 1], argv[i + 1]);
            // Only the name changes; the value is still taken and checked below, like that of
            // another option.
            name = "--radio-version";
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : OptionTable()) {
            if (name == candidate.name) {
                row = &candidate;
            }
        }
        if (row == nullptr)
            return CoreResult::Because("unknown option " + name);
        std::string value;
        if (row->takesValue) {
            if (i + 1 >= argc)
                return CoreResult::Because(name + " needs a value");
            // Advancing i here keeps the value from being read as an option name in the next
            // round, even when it starts with a dash.
            value = argv[++i];
        }
        if (!row->apply(command.options, value))
            return CoreResult::Because("bad value for " + name + ": " + value);
    }
    return command;
}
