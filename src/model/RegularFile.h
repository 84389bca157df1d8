// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file the program reads or appends to, so that what is no file
// can never hold the program up: a FIFO without a reader waits in open()
// for ever, and opening a device can act on it.
#pragma once

#include "model/CoreResult.h"

#include <string>
#include <sys/types.h>

// What the refusal of a FIFO, a device or a socket says.
constexpr const char kNotRegularFile[] = "not a regular file";

// Opens path with flags (O_RDONLY, O_RDWR | O_APPEND | O_CREAT, ...) when it
// is a regular file or (with O_CREAT) none yet: a path that is something
// else is refused before it is opened, the open itself does not wait
// (O_NONBLOCK, O_NOCTTY), and the type is checked once more on the open
// file, in case the path changed in between. The descriptor is blocking
// again and closed on exec. A failure carries the system's text.
CoreValue<int> OpenRegularFile(const std::string& path, int flags, mode_t mode = 0600);
