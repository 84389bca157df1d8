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
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kCopySuffix = ".dat";
constexpr const char* kInfoSuffix = ".info";
constexpr const char* kLockSuffix = ".lock";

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

// The information file: "pid=", "start=", "host=" and, last, "file=" up to
// the end. A copy written before copies had locks has no "host=".
struct CopyInfo {
    pid_t pid = 0;
    std::string start;
    std::string host;
    bool hasHost = false;
    std::string original;
};

std::string InfoText(const std::string& original) {
    const pid_t pid = getpid();
    return "pid=" + std::to_string(pid) + "\nstart=" + ProcessStartTime(pid) +
           "\nhost=" + HostName() + "\nfile=" + original;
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
        else if (line.rfind("host=", 0) == 0) {
            info.host = line.substr(5);
            info.hasHost = true;
        }
        pos = end + 1;
    }
    return info.pid > 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithSuffix(const std::string& path, const char* from, const char* to) {
    return path.substr(0, path.size() - std::string(from).size()) + to;
}

enum class LockState { Held, Free, Untestable };

// Whether a window holds the lock file. Free: the lock is taken and kept
// in *fd for the caller to release (-1 when not wanted).
LockState TestLock(const std::string& path, int* fd = nullptr) {
    const int lock = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lock < 0)
        return LockState::Untestable;
    struct stat st {};
    if (fstat(lock, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(lock);
        return LockState::Untestable;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(lock);
        return held ? LockState::Held : LockState::Untestable;
    }
    if (fd)
        *fd = lock;
    else
        close(lock);
    return LockState::Free;
}

// Whether the copy described by info, with its lock file, is a leftover;
// *untestedHost names another computer whose copy's lock cannot be tested.
bool IsLeftover(const CopyInfo& info, const std::string& lockPath, std::string* untestedHost) {
    if (!info.hasHost) // written before copies had locks
        return !ProcessRuns(info.pid, info.start);
    switch (TestLock(lockPath)) {
    case LockState::Held:
        return false;
    case LockState::Free:
        return true;
    case LockState::Untestable:
        break;
    }
    if (info.host == HostName())
        return !ProcessRuns(info.pid, info.start);
    *untestedHost = info.host;
    return true;
}
} // namespace

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return "";
    return name;
}

RecoveryCopy::RecoveryCopy(std::string dir) : m_dir(std::move(dir)) {
    // A lock that cannot be had now is tried again at the first Write, which reports it.
    static_cast<void>(HoldLock());
}

RecoveryCopy::~RecoveryCopy() {
    if (m_lockFd < 0)
        return;
    // The lock file goes with the copy; a copy still there stays a leftover.
    if (!Exists())
        unlink(m_lockPath.c_str());
    close(m_lockFd);
}

CoreResult RecoveryCopy::HoldLock() {
    if (m_lockFd >= 0)
        return {};
    MakeFolders(m_dir); // the first window of a new home; else the lock file says why not
    // Several windows of one process each get their own copy; a name is
    // taken by creating its lock file, so a window of another PID
    // namespace or computer with the same process id takes the next one.
    static std::atomic<int> s_nextWindow{1};
    constexpr int kMostNames = 1000;
    for (int tries = 0; tries < kMostNames; ++tries) {
        const std::string base =
            m_dir + "/" + std::to_string(getpid()) + "-" + std::to_string(s_nextWindow++);
        const int fd =
            open((base + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
            CoreResult failure =
                CoreResult::Because(base + kLockSuffix + ": " + std::strerror(errno));
            if (fd >= 0) {
                unlink((base + kLockSuffix).c_str());
                close(fd);
            }
            return failure;
        }
        m_lockFd = fd;
        m_lockPath = base + kLockSuffix;
        m_copyPath = base + kCopySuffix;
        m_infoPath = base + kInfoSuffix;
        return {};
    }
    return CoreResult::Because(m_dir + ": no free name for a recovery copy");
}

CoreResult RecoveryCopy::Write(const Document& doc, const std::string& originalPath) {
    // Never a copy that another window could take for a leftover.
    if (CoreResult locked = HoldLock(); !locked)
        return locked;
    // The information first: a copy is never without it.
    if (!m_infoWritten || m_infoOriginal != originalPath) {
        const std::string info = InfoText(originalPath);
        MakeFolders(m_dir); // removed since the start? The write says why it fails.
        if (CoreResult written = WriteFileAtomically(m_infoPath, info.data(), info.size());
            !written)
            return written;
        m_infoWritten = true;
        m_infoOriginal = originalPath;
    }
    const std::vector<uint8_t> file = ConfigFileBytes(doc);
    return WriteFileAtomically(m_copyPath, file.data(), file.size());
}

void RecoveryCopy::Remove() {
    unlink(m_copyPath.c_str());
    unlink(m_infoPath.c_str());
    m_infoWritten = false;
}

bool RecoveryCopy::Exists() const {
    struct stat st {};
    return !m_copyPath.empty() && stat(m_copyPath.c_str(), &st) == 0;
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
        copy.copyPath = WithSuffix(copy.infoPath, kInfoSuffix, kCopySuffix);
        copy.lockPath = WithSuffix(copy.infoPath, kInfoSuffix, kLockSuffix);
        CopyInfo info;
        struct stat st {};
        if (!ReadInfo(copy.infoPath, info) ||
            !IsLeftover(info, copy.lockPath, &copy.untestedHost) ||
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
    // Under the lock, so that a held one is never removed.
    int lock = -1;
    const LockState state = TestLock(copy.lockPath, &lock);
    if (state == LockState::Held)
        return;
    unlink(copy.copyPath.c_str());
    unlink(copy.infoPath.c_str());
    if (state == LockState::Free) {
        unlink(copy.lockPath.c_str());
        close(lock);
    }
}

std::string FormatCopyTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
