// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RecoveryCopy.h"

#include "model/AppPaths.h"
#include "model/AtomicFile.h"
#include "model/ConfigFileBytes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kCopySuffix = ".dat";
constexpr const char* kInfoSuffix = ".info";

// Field 22 of /proc/PID/stat, the process's start time in clock ticks after
// boot: with the id it tells a process from a later one that reuses the id.
std::string ProcessStartTime(pid_t pid) {
    std::vector<uint8_t> stat;
    if (!ReadWholeFile("/proc/" + std::to_string(pid) + "/stat", stat))
        return "";
    const std::string text(stat.begin(), stat.end());
    // The command name in parentheses may hold spaces; the fields after it do not.
    size_t pos = text.rfind(')');
    if (pos == std::string::npos)
        return "";
    // Field 3 (state) follows ") ", so field 22 is 19 fields further on.
    for (int field = 2; field < 22 && pos != std::string::npos; ++field)
        pos = text.find(' ', pos + 1);
    if (pos == std::string::npos)
        return "";
    const size_t end = text.find(' ', pos + 1);
    return text.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
}

bool ProcessRuns(pid_t pid, const std::string& startTime) {
    if (pid <= 0 || (kill(pid, 0) != 0 && errno != EPERM))
        return false;
    const std::string now = ProcessStartTime(pid);
    return startTime.empty() || now.empty() || now == startTime;
}

// The information file: "pid=", "start=" and, last, "file=" up to the end.
struct CopyInfo {
    pid_t pid = 0;
    std::string start;
    std::string original;
};

std::string InfoText(const std::string& original) {
    const pid_t pid = getpid();
    return "pid=" + std::to_string(pid) + "\nstart=" + ProcessStartTime(pid) + "\nfile=" + original;
}

bool ReadInfo(const std::string& path, CopyInfo& info) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    const std::string text(bytes.begin(), bytes.end());
    const size_t file = text.find("\nfile=");
    if (text.rfind("pid=", 0) != 0 || file == std::string::npos)
        return false;
    info.original = text.substr(file + 6);
    size_t pos = 0;
    while (pos < file) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        if (line.rfind("pid=", 0) == 0)
            info.pid = static_cast<pid_t>(std::strtol(line.c_str() + 4, nullptr, 10));
        else if (line.rfind("start=", 0) == 0)
            info.start = line.substr(6);
        pos = end + 1;
    }
    return info.pid > 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

CRecoveryCopy::CRecoveryCopy(std::string dir) : m_dir(std::move(dir)) {
    // Several windows of one process each get their own copy.
    static std::atomic<int> s_nextWindow{1};
    const std::string base =
        m_dir + "/" + std::to_string(getpid()) + "-" + std::to_string(s_nextWindow++);
    m_copyPath = base + kCopySuffix;
    m_infoPath = base + kInfoSuffix;
}

bool CRecoveryCopy::Write(const CWQ500Doc& doc, const std::string& originalPath,
                          std::string* reason) {
    // The information first: a copy is never without it.
    if (!m_infoWritten || m_infoOriginal != originalPath) {
        const std::string info = InfoText(originalPath);
        MakeFolders(m_dir); // removed since the start? The write says why it fails.
        if (!WriteFileAtomically(m_infoPath, info.data(), info.size(), reason))
            return false;
        m_infoWritten = true;
        m_infoOriginal = originalPath;
    }
    const std::vector<uint8_t> file = ConfigFileBytes(doc);
    return WriteFileAtomically(m_copyPath, file.data(), file.size(), reason);
}

void CRecoveryCopy::Remove() {
    unlink(m_copyPath.c_str());
    unlink(m_infoPath.c_str());
    m_infoWritten = false;
}

bool CRecoveryCopy::Exists() const {
    struct stat st {};
    return stat(m_copyPath.c_str(), &st) == 0;
}

std::vector<LeftoverCopy> FindLeftoverCopies(const std::string& dir) {
    std::vector<LeftoverCopy> copies;
    DIR* folder = opendir(dir.c_str());
    if (!folder)
        return copies;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (!EndsWith(name, kInfoSuffix))
            continue;
        LeftoverCopy copy;
        copy.infoPath = dir + "/" + name;
        copy.copyPath =
            copy.infoPath.substr(0, copy.infoPath.size() - std::string(kInfoSuffix).size()) +
            kCopySuffix;
        CopyInfo info;
        struct stat st {};
        if (!ReadInfo(copy.infoPath, info) || ProcessRuns(info.pid, info.start) ||
            stat(copy.copyPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        copy.originalPath = info.original;
        copy.writtenAt = st.st_mtime;
        copies.push_back(copy);
    }
    closedir(folder);
    std::sort(copies.begin(), copies.end(), [](const LeftoverCopy& a, const LeftoverCopy& b) {
        return a.writtenAt != b.writtenAt ? a.writtenAt < b.writtenAt : a.copyPath < b.copyPath;
    });
    return copies;
}

void RemoveLeftoverCopy(const LeftoverCopy& copy) {
    unlink(copy.copyPath.c_str());
    unlink(copy.infoPath.c_str());
}

std::string FormatCopyTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
