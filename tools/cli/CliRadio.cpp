// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRadio.h"

#include "CliCommon.h"

#include "model/Messages.h"

#include <cstdio>
#include <iostream>

namespace {

constexpr const char kTurnRadioOffAndOn[] =
    "You should turn off the radio, \n and then turn on the radio again";

} // namespace

bool WaitForPowerCycle(bool yes) {
    ShowMessage(kTurnRadioOffAndOn);
    if (yes)
        return true;
    std::fprintf(stderr, "Press Enter when the radio is on again (Ctrl+D cancels). ");
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line)) {
        std::fprintf(stderr, "\n%s: no answer on stdin; the radio was not touched\n", kProgramName);
        return false;
    }
    return true;
}
