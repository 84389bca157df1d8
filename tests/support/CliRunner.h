// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built tpq482e-cli with arguments and captures what it did.
#pragma once

#include <functional>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

struct CliResult {
    int exitCode = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// The built tpq482e-cli.
std::string CliProgram();

// Runs CliProgram() with args; stdin reads input (empty:
// /dev/null); in workingDir when one is given.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = std::string(),
                 const std::string& workingDir = std::string());

// The same for another program; whileRunning (when given) is called with the
// process id once it runs, before the program is waited for.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = std::string(),
                     const std::string& workingDir = std::string(),
                     const std::function<void(pid_t)>& whileRunning = nullptr);

// Starts program with args and the file actions given (its standard streams);
// the process id, or -1 when it cannot be started.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const posix_spawn_file_actions_t& actions);

// The lines of a program's output, without their newlines.
std::vector<std::string> Lines(const std::string& text);
