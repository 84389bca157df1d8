// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRadio.h"

#include "AnswerLine.h"
#include "CliCommon.h"

#include "model/Messages.h"

#include <cstdio>

namespace {

constexpr const char kTurnRadioOffAndOn[] =
    "You should turn off the radio, \n and then turn on the radio again";

} // namespace

// The result rests on whether a line arrived, not on its text: Enter alone or any typed word
// counts as yes. End of input and an overlong line both give false.
bool WaitForPowerCycle(bool yes) {
    if (yes) {
        ShowMessage(kTurnRadioOffAndOn);
        return true;
    }
    // Asked even with --quiet, which holds the messages back: the user must see it.
    if (QuietRun())
        std::fprintf(stderr, "%s: %s\n", kProgramName, kTurnRadioOffAndOn);
    else
        ShowMessage(kTurnRadioOffAndOn);
    std::fprintf(stderr, "Press Enter when the radio is on again (Ctrl+D cancels). ");
    // The prompt ends without a newline, so it is flushed before the read blocks.
    std::fflush(stderr);
    std::string line;
    const Answer answer = ReadAnswerLine(line);
    if (answer == Answer::Line)
        return true;
    // The leading newline leaves the prompt's line, where the cursor still stands.
    std::fprintf(stderr, "\n%s: %s; the radio was not touched\n", kProgramName,
                 answer == Answer::TooLong ? kAnswerTooLong : "no answer on stdin");
    return false;
}
