// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AtomicFile.h"

#include "model/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kNotRegular = kNotRegularFile;
// As the kernel's limit on symbolic links followed in one path.
constexpr int kMaxLinkHops = 40;

bool Fail(std::string* reason, const std::string& text) {
    if (reason)
        *reason = text;
    return false;
}

bool Fail(std::string* reason, int err) {
    return Fail(reason, std::strerror(err));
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
bool FollowLinks(const std::string& path, std::string& target, std::string* reason) {
    target = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t n = readlink(target.c_str(), link, sizeof link);
        if (n < 0)
            return Fail(reason, errno);
        if (static_cast<size_t>(n) == sizeof link)
            return Fail(reason, ENAMETOOLONG);
        const std::string next(link, static_cast<size_t>(n));
        target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
    }
    return Fail(reason, ELOOP);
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
} // namespace

void KeepFileSizeLimitAnError() {
    // At every write, not once per process: SIGXFSZ may have been set back to
    // its default since. sigaction, unlike signal, is defined with threads.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* reason, FileReaders readers) {
    KeepFileSizeLimitAnError();
    std::string target;
    if (!FollowLinks(path, target, reason))
        return false;
    struct stat replaced {};
    const bool exists = stat(target.c_str(), &replaced) == 0;
    if (exists) {
        if (S_ISDIR(replaced.st_mode))
            return Fail(reason, EISDIR);
        // A device or FIFO is not replaced by a file of the same name.
        if (!S_ISREG(replaced.st_mode))
            return Fail(reason, kNotRegular);
        // A file the user may not write is refused rather than replaced by
        // the rename, as creating over a read-only file is.
        if (access(target.c_str(), W_OK) != 0)
            return Fail(reason, errno);
    }

    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(reason, errno);
    int err = 0;
    const bool filled = FillTemporary(fd, data, size, NewFileMode(replaced, exists, readers), err);
    if (close(fd) != 0 && filled)
        err = errno;
    if (err == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        unlink(temporary.c_str());
        return Fail(reason, err);
    }
    // Make the rename itself durable.
    const int dir = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string* reason,
                   size_t maxBytes, ReadAccess access) {
    const int fd =
        OpenRegularFile(path, access == ReadAccess::ForUpdate ? O_RDWR : O_RDONLY, reason);
    if (fd < 0)
        return false;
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
            return Fail(reason, err);
        }
        if (n == 0)
            break;
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    return true;
}
