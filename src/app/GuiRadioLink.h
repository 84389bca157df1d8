// SPDX-License-Identifier: GPL-3.0-or-later
// The radio line of the communication dialog: the view's serial port, with
// a Sleep that keeps the window painting. During a sleep the dialog's MESSAGE
// line and progress bar repaint as they change, while the user's clicks and
// keys wait (a message box, which runs its own loop, still takes them).
#pragma once

#include "link/CommPort.h"

class GuiRadioLink : public CommPortLink {
public:
    explicit GuiRadioLink(CommPort& port) : CommPortLink(port) {}
    void Sleep(int milliseconds) override;
};
