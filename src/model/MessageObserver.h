// SPDX-License-Identifier: GPL-3.0-or-later
// How a core object that runs on its own reports a message to its caller
// instead of showing it: the console engine, the serial port's receive
// thread, a trace saved when its link ends. The caller, window or
// command-line tool, shows it (a box, a line on stderr); a test records it.
#pragma once

#include <string>

class IMessageObserver {
public:
    virtual ~IMessageObserver() = default;
    // text: the system's own message, exactly; detail: optional extra, such
    // as the operating system's reason, shown apart from it. An observer
    // given to the serial port is called on its receive thread and must not
    // wait for the user there.
    virtual void Message(const std::string& text, const std::string& detail) = 0;
};
