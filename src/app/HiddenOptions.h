// SPDX-License-Identifier: GPL-3.0-or-later
// Options for pictures and measurements, not shown to users:
//   --screenshot FILE              picture of the main window, then exit
//   --screenshot-dialog N FILE     picture of dialog N (DialogPreview.h), then exit
//   --screenshot-edited WHAT FILE  after an edit of channel 3's RX frequency, a
//                                  picture of WHAT: "edit-menu" (the window with
//                                  the Edit menu open) or "save-prompt", then exit
//   --exit-after-first-paint       exit once the view has first been drawn
//   --minimal-window               a bare Qt window instead, exits after its first paint
// The modem condition dialog of the first draw is closed unseen in all of them.
#pragma once

#include <QString>
#include <QStringList>

class MainWindow;

struct HiddenOptions {
    QString screenshotFile;
    int dialogId = 0; // with screenshotFile: that dialog instead of the window
    QString edited;   // with screenshotFile: "edit-menu" or "save-prompt" after an edit
    bool exitAfterFirstPaint = false;
    bool minimalWindow = false;
    bool Any() const { return !screenshotFile.isEmpty() || exitAfterFirstPaint || minimalWindow; }
};

// Takes the hidden options out of arguments.
HiddenOptions TakeHiddenOptions(QStringList& arguments);

// Runs a bare window until its first paint; returns the exit code.
int RunMinimalWindow();
// Arranges what the options ask of the running frame (before the event loop starts).
void ArrangeHiddenOptions(const HiddenOptions& options, MainWindow& frame);
