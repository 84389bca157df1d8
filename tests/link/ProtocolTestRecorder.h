// SPDX-License-Identifier: GPL-3.0-or-later
// Records what the programming protocol engine shows, for the protocol tests.
#pragma once

#include "link/ProgrammingProtocol.h"
#include "model/Messages.h"

#include <string>
#include <vector>

// Messages go to the message sink, where the tests' MessageRecorder takes them.
class ProtocolRecorder : public IProtocolObserver {
public:
    void Message(const std::string& text, const std::string& detail) override {
        // Only the text and the detail come from the engine; the button choice is fixed here, so
        // tests can't check it through this class.
        ShowMessage(text, MsgButtons::Ok, detail);
    }
    void SetStatusText(const std::string& text) override { statuses.push_back(text); }
    void SetProgressPos(int position) override {
        // The last position is kept apart from the full history, so a test can check where the bar
        // ended or how it moved.
        progress = position;
        positions.push_back(position);
    }
    void SetProgressVisible(bool visible) override { progressVisible = visible; }
    // Shares one list with ImageRead, so a test can check their order, for example "wait on",
    // "ImageRead", "wait off".
    void SetWaitCursor(bool on) override { events.emplace_back(on ? "wait on" : "wait off"); }
    void SetVersionText(const std::string& text) override { versionText = text; }
    void SetRadioVersion(int version) override { radioVersion = version; }
    void PllIcSeen(PllIc pllIc) override { pllIcs.push_back(pllIc); }
    void ImageRead(const EepromImage& /*image*/) override { events.emplace_back("ImageRead"); }

    std::vector<std::string> statuses;
    std::vector<int> positions;
    int progress = 0;
    bool progressVisible = false;
    std::vector<std::string> events;
    std::string versionText;
    // Stays -1 until the engine reports a version.
    int radioVersion = -1;
    std::vector<PllIc> pllIcs;
};
