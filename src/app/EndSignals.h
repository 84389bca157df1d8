// SPDX-License-Identifier: GPL-3.0-or-later
// The window's answer to SIGTERM and SIGHUP (a logout, a service manager, a
// closed terminal): the recovery copy of every modified document is written
// at once, then the program ends with 128 + the signal. The copies stay, so
// the next start offers them, as after a crash.
#pragma once

// From now on (once per process; the Qt application must exist). The
// handler only writes the signal's number into a pipe; the GUI thread reads
// it in its event loop, a modal dialog's included.
void WatchEndSignals();
