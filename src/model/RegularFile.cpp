// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Looks at the type twice, by name before open() and by descriptor after it, with NotRegular() as
// the test both times. Once a descriptor exists, a refusal closes it first, so the caller owns one
// only on success.
CoreResult Refuse(const std::string& text) {
    return CoreResult::Because(text);
}

// "" for a regular file, else why it is not one.
std::string NotRegular(const struct stat& st) {
    if (S_ISREG(st.st_mode))
        return std::string();
    return S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : kNotRegularFile;
}
} // namespace

CoreValue<int> OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (const std::string why = NotRegular(st); !why.empty())
            return Refuse(why);
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        return Refuse(std::strerror(errno));
    }
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return Refuse(std::strerror(errno));
    std::string why = fstat(fd, &st) == 0 ? NotRegular(st) : std::strerror(errno);
    if (why.empty()) {
        // O_NONBLOCK was needed only for the open. Clearing just that bit keeps O_APPEND and the
        // other status flags the caller asked for.
        const int status = fcntl(fd, F_GETFL);
        if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
            why = std::strerror(errno);
    }
    if (!why.empty()) {
        close(fd);
        return Refuse(why);
    }
    return fd;
}
