// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Messages.h"

#include <atomic>
#include <cstdio>

namespace {
// Passes messages to whichever sink g_sink points to at that moment; it starts at the stderr sink
// and returns there on SetMessageSink(nullptr). ShowIfFailed and the shared observer both go
// through ShowMessage, so they follow a change of sink too. The stderr sink prints and answers at
// once through UnattendedAnswer, without waiting for input.
class StderrSink : public IMessageSink {
public:
    MsgAnswer Show(const std::string& text, MsgButtons buttons,
                   const std::string& detail) override {
        if (detail.empty())
            std::fprintf(stderr, "%s\n", text.c_str());
        else
            std::fprintf(stderr, "%s (%s)\n", text.c_str(), detail.c_str());
        return UnattendedAnswer(buttons);
    }
};

StderrSink g_stderrSink;
// Atomic, since a message may come from the serial receive thread while another thread changes the
// sink. The pointer owns nothing: an installed sink must outlive its use here.
std::atomic<IMessageSink*> g_sink{&g_stderrSink};

class SinkShownMessages : public IMessageObserver {
public:
    void Message(const std::string& text, const std::string& detail) override {
        ShowMessage(text, MsgButtons::Ok, detail);
    }
};
} // namespace

MsgAnswer UnattendedAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
        return MsgAnswer::Yes;
    case MsgButtons::SaveDiscardCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return MsgAnswer::Ok;
}

void SetMessageSink(IMessageSink* sink) {
    // The pointer is never null, which ShowMessage relies on when it calls through it unchecked.
    g_sink.store(sink ? sink : &g_stderrSink);
}

IMessageSink* GetMessageSink() {
    return g_sink.load();
}

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons, const std::string& detail) {
    return g_sink.load()->Show(text, buttons, detail);
}

bool ShowIfFailed(const CoreResult& result) {
    if (!result)
        ShowMessage(result.Text(), MsgButtons::Ok, result.Reason());
    return static_cast<bool>(result);
}

IMessageObserver& SinkObserver() {
    static SinkShownMessages observer;
    return observer;
}
