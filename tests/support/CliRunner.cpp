// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"

#include "TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program as a child process and collects its exit code and output. RunCli hands over to
// RunProgram, which points the child's standard streams at scratch files, has StartProgram spawn
// it, waits for it and reads the files into a CliResult. With files instead of pipes, a child that
// prints a lot cannot block on a full pipe while the parent sits in waitpid.
std::string CliProgram() {
    return TPQ_BIN_DIR "/tools/tpq482e-cli";
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& input,
                 const std::string& workingDir) {
    return RunProgram(CliProgram(), args, input, workingDir);
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, const std::string& workingDir,
                     const std::function<void(pid_t)>& whileRunning) {
    ScratchDir capture;
    const std::string stdinPath = input.empty() ? "/dev/null" : capture.File("in");
    if (!input.empty())
        WriteText(stdinPath, input);
    // The child carries out these actions in the order they are added, so the change of directory
    // comes before the opens.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, capture.File("out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, capture.File("err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CliResult result;
    const pid_t pid = StartProgram(program, args, actions);
    posix_spawn_file_actions_destroy(&actions);
    // exitCode keeps its initial -1, so only the text in err tells a failed start from an abnormal
    // end.
    if (pid < 0) {
        result.err = "cannot start " + program;
        return result;
    }
    // The child is not yet reaped here, so its pid stays valid for a signal even if it has already
    // ended.
    if (whileRunning)
        whileRunning(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = ReadText(capture.File("out"));
    result.err = ReadText(capture.File("err"));
    return result;
}

pid_t StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const posix_spawn_file_actions_t& actions) {
    // argv points into these strings, so the vector must be complete before the pointers are
    // taken: growing it later could move them.
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 ? pid
                                                                                            : -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line: "a\nb\n" gives two lines, and an empty text gives none.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
