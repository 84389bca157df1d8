// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message sink: every ShowMessage becomes a modal message box
// titled "TPQ-482E" with the exact text, OK (or YES/NO, or
// Save/Discard/Cancel) and the optional detail as the box's detailed text. A call from another
// thread is carried to the GUI thread.
//
// The seam for tests: MessageBoxSeam records every text and answers from a
// queue of next answers; in unattended mode a box without a queued answer is
// not shown and gets its default answer (OK, YES, Cancel).
#pragma once

#include "model/Messages.h"

#include <QObject>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

// The title of every message box.
constexpr const char kMessageTitle[] = "TPQ-482E";

// The box the sink shows for a message, not yet shown (also for pictures of
// it): the question icon for a question, the information icon for a
// completed action or a notice, the warning icon for a failure.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MsgButtons buttons,
                                            const std::string& detail, QWidget* parent);

class GuiMessageSink : public QObject, public IMessageSink {
    Q_OBJECT
public:
    GuiMessageSink();
    ~GuiMessageSink() override; // puts the previous sink back
    MsgAnswer Show(const std::string& text, MsgButtons buttons, const std::string& detail) override;

private:
    MsgAnswer ShowHere(const std::string& text, MsgButtons buttons, const std::string& detail);
    IMessageSink* m_previous;
};

namespace MessageBoxSeam {
struct Shown {
    std::string text;
    std::string detail;
    MsgButtons buttons;
};
void SetNextAnswer(MsgAnswer answer); // one use; several queue up
void SetUnattended(bool on);
const std::vector<Shown>& ShownBoxes();
std::vector<std::string> ShownTexts();
void Reset(); // forgets answers and shown boxes
} // namespace MessageBoxSeam
