// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerLine.h"

#include <unistd.h>

Answer ReadAnswerLine(std::string& line) {
    line.clear();
    for (;;) {
        char c = 0;
        // Ctrl+C (EINTR: its handler does not restart reads) ends the prompt.
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n <= 0)
            return line.empty() ? Answer::End : Answer::Line;
        if (c == '\n')
            return Answer::Line;
        if (line.size() == kMaxAnswerBytes)
            return Answer::TooLong;
        line += c;
    }
}
