// SPDX-License-Identifier: GPL-3.0-or-later
// The Bash completion of the three programs, run in bash against the built
// programs: commands, a command's options, COM names after --port, the
// values of an option, and files after "--".
#include "CliRunner.h"

#include <gtest/gtest.h>

namespace {

// What the completion offers for the words (the last one being completed).
std::string Complete(const std::vector<std::string>& words) {
    const std::string script = "source '" TPQ_SOURCE_DIR "/packaging/completion/tpq482e.bash'\n"
                               "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
                               "case $1 in *-cli) _tpq482e_cli ;; *) _tpq482e_program ;; esac\n"
                               "for word in \"${COMPREPLY[@]}\"; do printf '%s ' \"$word\"; done\n";
    std::vector<std::string> args = {"-c", script, "complete"};
    args.insert(args.end(), words.begin(), words.end());
    const CliResult result = RunProgram("/bin/bash", args, "", TPQ_SOURCE_DIR);
    EXPECT_EQ(0, result.exitCode) << result.err;
    return result.out;
}

const std::string kCli = CliProgram();
const std::string kSim = TPQ_BIN_DIR "/tools/tpq482e-radiosim";

TEST(BashCompletion, OffersWhatTheProgramsHelpLists) {
    struct Case {
        std::vector<std::string> words;
        std::string offered;
    } cases[] = {
        {{kCli, "ve"}, "verify "},
        {{kCli, "--v"}, "--version "},
        {{kCli, "write", "--p"}, "--port --pll-ic "},
        {{kCli, "write", "x.dat", "--port", "COM1", "--y"}, "--yes "},
        {{kCli, "image", "--pll-ic", ""}, "0 1 "},
        {{kCli, "read", "--cycles", "1", "--cy"}, ""}, // hidden options are not offered
        {{kCli, "map", "--", "packaging/man/tpq482e-cli"}, "packaging/man/tpq482e-cli.1 "},
        {{kCli, "map", "packaging/completion/"}, "packaging/completion/tpq482e.bash "},
        {{kSim, "--radio"}, "--radio-version "},
        {{kSim, "--eeprom", "packaging/completion/t"}, "packaging/completion/tpq482e.bash "},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& word : c.words)
            line += word + " ";
        EXPECT_EQ(c.offered, Complete(c.words)) << line;
    }
}

TEST(BashCompletion, OffersTheComNamesThePortsCommandLists) {
    const CliResult ports = RunCli({"ports"});
    std::string names;
    for (const std::string& line : Lines(ports.out))
        names += line.substr(0, line.find(' ')) + " ";
    EXPECT_EQ(names, Complete({kCli, "verify", "a.dat", "--port", ""}));
}

} // namespace
