// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the program ("Cannot Save File!", "Write Complete!", ...)
// goes through one sink: the GUI shows a modal box, the command-line tool
// prints to stderr, tests record the texts. A message may be reported from
// the serial receive thread; a sink must cope with that. Only the callers of
// the core (windows, command-line tool) use the sink: the core returns its
// failures (CoreResult) or reports them to an observer (IMessageObserver).
#pragma once

#include "model/CoreResult.h"
#include "model/MessageObserver.h"

#include <string>

// SaveDiscardCancel asks before unsaved changes are thrown away; a sink
// without a person to ask answers Cancel, which loses nothing.
enum class MsgButtons { Ok, YesNo, SaveDiscardCancel };
enum class MsgAnswer { Ok, Yes, No, Save, Discard, Cancel };

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // text: the system's own message, exactly; detail: optional extra, such
    // as the operating system's reason, shown apart from the message.
    virtual MsgAnswer Show(const std::string& text, MsgButtons buttons,
                           const std::string& detail) = 0;
};

// Installs the sink; nullptr restores the default (stderr, answers Ok/Yes).
void SetMessageSink(IMessageSink* sink);
IMessageSink* GetMessageSink();

// The answer when no person is there to ask: OK, YES, and Cancel before
// changes would be thrown away.
MsgAnswer UnattendedAnswer(MsgButtons buttons);

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      const std::string& detail = std::string());

// Shows a failure's message with its reason through the sink; returns
// whether the result was a success.
bool ShowIfFailed(const CoreResult& result);

// An observer that shows every message it gets through the sink, with OK:
// for a caller that shows the core's reports as it shows its own messages.
IMessageObserver& SinkObserver();
