// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AtomicFile.h"

#include "model/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kNotRegular = kNotRegularFile;
// As the kernel's limit on symbolic links followed in one path.
constexpr int kMaxLinkHops = 40;

CoreResult Fail(const std::string& text) {
    return CoreResult::Because(text);
}

CoreResult Fail(int err) {
    return Fail(std::strerror(err));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once its symbolic links are followed (a relative
// link from the link's own folder), so that a save writes the file a link
// points to and keeps the link. A dangling link names the file it points to.
CoreResult FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {};
        char link[PATH_MAX];
        const ssize_t n = readlink(target.c_str(), link, sizeof link);
        if (n < 0)
            return Fail(errno);
        if (static_cast<size_t>(n) == sizeof link)
            return Fail(ENAMETOOLONG);
        const std::string next(link, static_cast<size_t>(n));
        target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    return Fail(ELOOP);
}

// Permissions of the new file: those of the file it replaces, else 0666
// under the umask; a file for its owner alone loses every bit of the others.
mode_t NewFileMode(const struct stat& replaced, bool exists, FileReaders readers) {
    if (readers == FileReaders::OwnerOnly)
        return exists ? (replaced.st_mode & 0700) : 0600;
    if (exists)
        return replaced.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size, int& err) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes the temporary file whole and durably; false with err set otherwise.
bool FillTemporary(int fd, const void* data, size_t size, mode_t mode, int& err) {
    if (!WriteAll(fd, static_cast<const uint8_t*>(data), size, err))
        return false;
    fchmod(fd, mode); // a folder that keeps no modes (vfat) still takes the file
    if (fsync(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

// A temporary is "NAME.XXXXXX.tmp" beside the file it becomes. Its writer
// holds an flock on it from the moment it exists until it is placed, so a
// temporary whose lock is free is a left-over of a writer that was killed.
constexpr char kTemporaryEnd[] = ".tmp";
constexpr size_t kTemporaryEndSize = sizeof kTemporaryEnd - 1;
constexpr size_t kRandomPart = 6; // mkostemps's XXXXXX
// The temporary of a new file made under a free name (CreateFileAtomically).
constexpr char kNewFileBase[] = ".new-file";

bool IsTemporaryOf(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 1 + kRandomPart + kTemporaryEndSize ||
        name.compare(0, base.size(), base) != 0 || name[base.size()] != '.' ||
        name.compare(name.size() - kTemporaryEndSize, kTemporaryEndSize, kTemporaryEnd) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<long>(base.size()) + 1,
                       name.end() - static_cast<long>(kTemporaryEndSize),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of target whose writer is gone.
void RemoveLeftoverTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string base = target.substr(target.find_last_of('/') + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, base))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        // Still the same file under that name, and no writer holds it.
        if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
            named.st_dev == held.st_dev)
            unlink(path.c_str());
        close(fd);
    }
    closedir(dir);
}

// Makes a rename or a new name durable.
void SyncFolder(const std::string& path) {
    const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

// One temporary, locked while it lives, removed unless placed.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_placed && !m_path.empty())
            unlink(m_path.c_str());
        if (m_fd >= 0)
            close(m_fd);
    }

    // Clears target's left-overs, then writes the data into a new temporary
    // beside it; 0, or the error.
    int Fill(const std::string& target, const void* data, size_t size, mode_t mode) {
        RemoveLeftoverTemporaries(target);
        if (const int err = Create(target); err != 0)
            return err;
        int err = 0;
        const bool filled = FillTemporary(m_fd, data, size, mode, err);
        return filled ? 0 : err;
    }
    const std::string& Path() const { return m_path; }
    // It has become the file: its name is no longer ours to remove.
    void Placed() { m_placed = true; }

private:
    int Create(const std::string& target) {
        // Another save's clean-up may take a temporary in the instant
        // between its creation and its lock (its link count is then 0):
        // then it is made anew.
        constexpr int kTries = 8;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::string path = target + ".XXXXXX" + kTemporaryEnd;
            const int fd = mkostemps(path.data(), kTemporaryEndSize, O_CLOEXEC);
            if (fd < 0)
                return errno;
            const bool locked = flock(fd, LOCK_EX) == 0; // EINTR: made anew
            struct stat st {};
            const bool named = fstat(fd, &st) == 0 && st.st_nlink > 0;
            if (locked && named) {
                m_fd = fd;
                m_path = path;
                return 0;
            }
            if (named)
                unlink(path.c_str());
            close(fd);
        }
        return EAGAIN;
    }

    int m_fd = -1;
    std::string m_path;
    bool m_placed = false;
};
} // namespace

void KeepFileSizeLimitAnError() {
    // At every write, not once per process: SIGXFSZ may have been set back to
    // its default since. sigaction, unlike signal, is defined with threads.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

CoreResult WriteFileAtomically(const std::string& path, const void* data, size_t size,
                               FileReaders readers) {
    KeepFileSizeLimitAnError();
    std::string target;
    if (CoreResult followed = FollowLinks(path, target); !followed)
        return followed;
    struct stat replaced {};
    const bool exists = stat(target.c_str(), &replaced) == 0;
    if (exists) {
        if (S_ISDIR(replaced.st_mode))
            return Fail(EISDIR);
        // A device or FIFO is not replaced by a file of the same name.
        if (!S_ISREG(replaced.st_mode))
            return Fail(kNotRegular);
        // A file the user may not write is refused rather than replaced by
        // the rename, as creating over a read-only file is.
        if (access(target.c_str(), W_OK) != 0)
            return Fail(errno);
    }
    TemporaryFile temporary;
    int err = temporary.Fill(target, data, size, NewFileMode(replaced, exists, readers));
    if (err == 0 && rename(temporary.Path().c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0)
        return Fail(err);
    temporary.Placed();
    SyncFolder(target);
    return {};
}

CoreValue<std::string> CreateFileAtomically(const std::vector<std::string>& names, const void* data,
                                            size_t size) {
    KeepFileSizeLimitAnError();
    if (names.empty())
        return Fail(EINVAL);
    const mode_t mode = NewFileMode({}, false, FileReaders::ByUmask);
    TemporaryFile temporary;
    if (const int err =
            temporary.Fill(FolderOf(names.front()) + "/" + kNewFileBase, data, size, mode);
        err != 0)
        return Fail(err);
    for (const std::string& name : names) {
        // link() fails on a name that exists, whoever made it a moment ago.
        int err = link(temporary.Path().c_str(), name.c_str()) == 0 ? 0 : errno;
        if (err == EPERM || err == EOPNOTSUPP) {
            // A folder without hard links (vfat): the name is taken by an
            // empty file of our own first, then the data is renamed over it.
            const int own = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            err = own >= 0 ? 0 : errno;
            if (own >= 0) {
                close(own);
                if (rename(temporary.Path().c_str(), name.c_str()) != 0) {
                    err = errno;
                    unlink(name.c_str());
                } else {
                    temporary.Placed();
                }
            }
        }
        if (err == EEXIST)
            continue;
        if (err != 0)
            return Fail(err);
        SyncFolder(name);
        return name;
    }
    return Fail(names.front() + " and the names after it exist");
}

CoreResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes,
                         ReadAccess access) {
    const CoreValue<int> opened =
        OpenRegularFile(path, access == ReadAccess::ForUpdate ? O_RDWR : O_RDONLY);
    if (!opened)
        return opened.Result();
    const int fd = opened.Value();
    out.clear();
    uint8_t buffer[4096];
    while (out.size() < maxBytes) {
        const size_t want = std::min(sizeof buffer, maxBytes - out.size());
        const ssize_t n = read(fd, buffer, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            close(fd);
            return Fail(err);
        }
        if (n == 0)
            break;
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    return {};
}
