// SPDX-License-Identifier: GPL-3.0-or-later
#include "PtyLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Owns both ends of a pseudo-terminal and an optional symlink to it. Open must succeed before
// Link, since Link points at the device path Open recorded. A failed Open leaves what it already
// opened in the members, for Close or the destructor to release. Failure texts are built from
// errno, so they must be made right after the failing call.
std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

PtyLine::~PtyLine() {
    Close();
}

CoreResult PtyLine::Open() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) {
        return CoreResult::Because(Reason("posix_openpt"));
    }
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        return CoreResult::Because(Reason("unlockpt"));
    }
    const char* name = ptsname(m_master);
    if (name == nullptr) {
        return CoreResult::Because(Reason("ptsname"));
    }
    m_slavePath = name;
    m_slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        return CoreResult::Because(Reason(name));
    }
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0) {
        return CoreResult::Because(Reason("tcgetattr"));
    }
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE);
    // CLOCAL ignores the modem control lines, which a pseudo-terminal does not have.
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    cfsetispeed(&tio, B4800);
    cfsetospeed(&tio, B4800);
    if (tcsetattr(m_slave, TCSANOW, &tio) != 0) {
        return CoreResult::Because(Reason("tcsetattr"));
    }
    // Answers are dropped rather than block the simulator when nobody reads.
    const int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) {
        return CoreResult::Because(Reason("fcntl"));
    }
    return {};
}

CoreResult PtyLine::Link(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a stale symlink whose device is gone is still found and
    // replaced.
    if (lstat(path.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            return CoreResult::Because(path + " exists and is not a symlink");
        }
        unlink(path.c_str());
    }
    if (symlink(m_slavePath.c_str(), path.c_str()) != 0) {
        return CoreResult::Because(Reason(path.c_str()));
    }
    // Recorded only after success, so Close never removes a path this object did not create.
    m_linkPath = path;
    return {};
}

void PtyLine::Close() {
    if (!m_linkPath.empty()) {
        unlink(m_linkPath.c_str());
        m_linkPath.clear();
    }
    if (m_slave >= 0) {
        close(m_slave);
        m_slave = -1;
    }
    if (m_master >= 0) {
        close(m_master);
        m_master = -1;
    }
}
