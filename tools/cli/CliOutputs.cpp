// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliOutputs.h"

#include "CliCommon.h"

#include "model/AtomicFile.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

// Copies the state of each output path into m_before ahead of its write; the destructor walks that
// list and undoes the writes, unless Keep() has emptied it. The first snapshot of a path wins,
// since a second would hold the command's own output. kStdStream is skipped, as it has no file to
// put back.
void OutputFiles::WillWrite(const std::string& path) {
    const bool known = std::any_of(m_before.begin(), m_before.end(),
                                   [&](const Before& before) { return before.path == path; });
    if (known || path == kStdStream)
        return;
    Before before;
    before.path = path;
    struct stat st {};
    before.existed = stat(path.c_str(), &st) == 0;
    // Stays false for something that is no regular file or could not be read; the destructor then
    // leaves the path alone.
    before.restorable = before.existed && S_ISREG(st.st_mode) && ReadWholeFile(path, before.bytes);
    m_before.push_back(std::move(before));
}

OutputFiles::~OutputFiles() {
    for (const Before& before : m_before) {
        if (!before.existed)
            unlink(before.path.c_str());
        else if (before.restorable)
            // Best effort on the way out: nothing is left to report to.
            static_cast<void>(
                WriteFileAtomically(before.path, before.bytes.data(), before.bytes.size()));
    }
}
