// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of a modified document: the configuration in the .dat
// format, written atomically into the state folder while the document
// differs from its file, removed on Save, Discard and a clean exit. Each
// running window has its own copy, "<pid>-<n>.dat", with an information file
// "<pid>-<n>.info" beside it that records the process (id and start time)
// and the document's file. A copy whose process is gone is a leftover of a
// crash or a power cut, offered at the next start.
#pragma once

#include "model/AppPaths.h"
#include "model/CWQ500Doc.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CRecoveryCopy {
public:
    explicit CRecoveryCopy(std::string dir = StateDir());
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // Writes the copy of the document, whose file is originalPath ("" when
    // untitled). On failure returns false and sets *reason when given.
    bool Write(const CWQ500Doc& doc, const std::string& originalPath,
               std::string* reason = nullptr);
    // Removes the copy and its information file; nothing when there is none.
    void Remove();
    bool Exists() const;
    const std::string& CopyPath() const { return m_copyPath; }

private:
    std::string m_dir;
    std::string m_copyPath;
    std::string m_infoPath;
    bool m_infoWritten = false;
    std::string m_infoOriginal; // the file named in the information file
};

// A copy left by a process that is gone.
struct LeftoverCopy {
    std::string copyPath;
    std::string infoPath;
    std::string originalPath; // "" for an untitled document
    std::time_t writtenAt = 0;
};

// Leftover copies in dir, oldest first. Copies of running processes (this
// one included) are not leftovers.
std::vector<LeftoverCopy> FindLeftoverCopies(const std::string& dir = StateDir());
void RemoveLeftoverCopy(const LeftoverCopy& copy);

// "YYYY-MM-DD HH:MM" in local time, the same in every locale.
std::string FormatCopyTime(std::time_t time);
