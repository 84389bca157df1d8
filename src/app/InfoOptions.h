// SPDX-License-Identifier: GPL-3.0-or-later
// --help and --version of the window program: answered on stdout before any
// window (or display) is needed.
#pragma once

// True when the arguments ask for help or the version (or hold an option the
// program does not know beside them); exitCode is then the program's status.
bool AnswerInfoOptions(int argc, char** argv, int& exitCode);
