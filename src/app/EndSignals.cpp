// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EndSignals.h"

#include "app/DocumentTracker.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns a signal into an ordinary event: the handler puts its number into a pipe, the notifier
// wakes the Qt event loop, and EndNow does the real work there. A signal handler may call only a
// few functions, and saving documents is not among them.
int g_signalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int signal) {
    // write() can change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on.
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &number, 1);
    errno = saved;
}

void EndNow() {
    unsigned char number = 0;
    // The pipe does not block, so an empty one ends the call here. For SIGTERM, number 15, the
    // exit code below is 143.
    if (read(g_signalPipe[0], &number, 1) != 1)
        return;
    DocumentTracker::WriteEveryRecoveryCopy();
    // Without the clean exit, which would remove the copies just written.
    _exit(128 + number);
}

} // namespace

void WatchEndSignals() {
    // A second call finds the pipe already made and leaves everything as it is.
    if (g_signalPipe[0] >= 0 || pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { EndNow(); });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
