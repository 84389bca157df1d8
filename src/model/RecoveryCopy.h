// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of a modified document: the configuration in the .dat
// format, written atomically into the state folder while the document
// differs from its file, removed on Save, Discard and a clean exit. Each
// running window has its own copy, "<pid>-<n>.dat", with an information file
// "<pid>-<n>.info" beside it that records the process (id, start time, host
// name) and the document's file, and a lock file "<pid>-<n>.lock" that the
// window holds (flock) for its whole life. A copy whose lock is free is a
// leftover of a crash or a power cut, offered at the next start; one whose
// lock is held belongs to a running window, whatever process id or
// computer it has.
#pragma once

#include "model/AppPaths.h"
#include "model/CoreResult.h"
#include "model/Document.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class RecoveryCopy {
public:
    // Takes the copy's names and holds their lock (made again at the first
    // Write when the folder cannot take it now).
    explicit RecoveryCopy(std::string dir = StateDir());
    ~RecoveryCopy(); // the lock goes; the copy, when there is one, stays a leftover
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Writes the copy of the document, whose file is originalPath ("" when
    // untitled). A failure (the lock's included) carries its reason.
    CoreResult Write(const Document& doc, const std::string& originalPath);
    // Removes the copy and its information file; nothing when there is none.
    void Remove();
    bool Exists() const;
    const std::string& CopyPath() const { return m_copyPath; }

private:
    CoreResult HoldLock();

    std::string m_dir;
    int m_lockFd = -1;
    std::string m_lockPath;
    std::string m_copyPath;
    std::string m_infoPath;
    bool m_infoWritten = false;
    std::string m_infoOriginal; // the file named in the information file
};

// A copy left by a window that is gone.
struct LeftoverCopy {
    std::string copyPath;
    std::string infoPath;
    std::string lockPath;
    std::string originalPath; // "" for an untitled document
    std::time_t writtenAt = 0;
    // The host name of another computer's copy whose lock could not be
    // tested (a network folder without locks): its window may still run.
    std::string untestedHost;
};

// Leftover copies in dir, oldest first. Copies whose lock is held (this
// process's included) are not leftovers. A copy whose lock cannot be tested
// is judged by its process when it is of this computer, and is a leftover
// with its host named when it is of another one; a copy written before
// copies had locks is judged by its process.
std::vector<LeftoverCopy> FindLeftoverCopies(const std::string& dir = StateDir());
// Removes the copy, its information and its lock file, unless its lock is
// held by now.
void RemoveLeftoverCopy(const LeftoverCopy& copy);

// This computer's host name, as the information file records it.
std::string HostName();

// "YYYY-MM-DD HH:MM" in local time, the same in every locale.
std::string FormatCopyTime(std::time_t time);
