// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe whole-file writes, for every file the
// program keeps.
//
// A write goes to a temporary file in the target's folder, every write is
// checked, the data is flushed to disk and the temporary file is renamed
// over the target, so a failed save never leaves a truncated file in place
// of a good one, and no failure leaves the temporary file behind. The
// temporary, "NAME.XXXXXX.tmp", is locked (flock) by its writer while it
// lives; a save first removes the temporaries of its own file whose lock is
// free, the left-overs of a writer that was killed. A path
// that is a symbolic link writes the file the link points to (the link
// stays). An existing file that may not be written is refused, not
// replaced. Running into the file-size limit (ulimit -f) is a failure with
// its reason, not the end of the process.
//
// A read takes only a regular file: a folder, a FIFO or a device is refused
// at once, never waited on.
#pragma once

#include "model/CoreResult.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// Who may read a file the write creates: as the user's umask says, or the
// user alone (0600 whatever the umask, and kept so when the file is
// rewritten: a file holding the access password's hash).
enum class FileReaders { ByUmask, OwnerOnly };

// A failure carries the system's text as its reason (CoreResult::Because).
CoreResult WriteFileAtomically(const std::string& path, const void* data, size_t size,
                               FileReaders readers = FileReaders::ByUmask);

// Writes a new file under the first of names that is free, whole and
// durably as WriteFileAtomically does; the name is taken with link(), so a
// file another process makes at the same moment is never written over (a
// folder without hard links takes the name with O_EXCL first). Gives the
// name taken. All names taken: a failure whose reason says so.
CoreValue<std::string> CreateFileAtomically(const std::vector<std::string>& names, const void* data,
                                            size_t size);

// How a read opens the file: ForUpdate opens it for reading and writing, so
// a read-only file is refused too (the configuration file).
enum class ReadAccess { ReadOnly, ForUpdate };

// Reads a regular file, at most maxBytes of it. A failure carries the reason
// ("not a regular file" for a FIFO or a device).
CoreResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out,
                         size_t maxBytes = std::numeric_limits<size_t>::max(),
                         ReadAccess access = ReadAccess::ReadOnly);

// Makes a write that runs into the file-size limit fail with EFBIG instead of
// ending the process by SIGXFSZ. WriteFileAtomically calls it; a writer of
// its own (an appended log) calls it before writing.
void KeepFileSizeLimitAnError();
