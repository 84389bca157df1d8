// SPDX-License-Identifier: GPL-3.0-or-later
// tpq482e-cli set-password: changes the access password of the EEPROM map
// editor, or with --reset-password puts the default 5283 back. The new
// password is asked twice, without echo on a terminal, and kept only as a
// salted hash; it is never printed.
#include "AnswerLine.h"
#include "CliCommon.h"

#include "model/AccessPassword.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off while it lives (nothing when stdin is no terminal).
class EchoOff {
public:
    EchoOff() : m_terminal(isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &m_saved) == 0) {
        if (!m_terminal)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff() {
        if (!m_terminal)
            return;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
        std::fputc('\n', stderr); // the Enter the terminal did not echo
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_saved{};
    bool m_terminal;
};

// One line typed after the prompt.
Answer AskHidden(const char* prompt, std::string& line) {
    std::fprintf(stderr, "%s", prompt);
    std::fflush(stderr);
    EchoOff echoOff;
    return ReadAnswerLine(line);
}

int Fail(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
    return kExitFailure;
}

} // namespace

int CmdPassword(const ParsedArgs& parsed) {
    if (parsed.Has("--reset-password")) {
        if (const CoreResult reset = ResetAccessPassword(); !reset)
            return Fail("the access password was not reset: " + reset.Reason());
        std::printf("The access password is the default again.\n");
        return kExitOk;
    }

    std::string first;
    std::string second;
    Answer answer = AskHidden("New access password (1 to 9 digits): ", first);
    if (answer == Answer::Line)
        answer = AskHidden("Type it again: ", second);
    if (answer == Answer::TooLong)
        return Fail(std::string(kAnswerTooLong) + "; nothing changed");
    if (answer == Answer::End)
        return Fail("no password typed; nothing changed");
    if (first.empty())
        return Fail("an empty password cannot be set (an empty password box reads as 0); "
                    "nothing changed");
    int32_t password = 0;
    if (!ParseAccessPassword(first, password))
        return Fail("the password must be a number of 1 to 9 digits; nothing changed");
    if (first != second)
        return Fail("the two entries differ; nothing changed");
    if (const CoreResult set = SetAccessPassword(password); !set)
        return Fail("the access password was not changed: " + set.Reason());
    std::printf("The access password is changed.\n");
    return kExitOk;
}
