// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuiMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <deque>

namespace {
std::deque<MsgAnswer> g_nextAnswers;
std::vector<MessageBoxSeam::Shown> g_shown;
bool g_bUnattended = false;
} // namespace

CGuiMessageSink::CGuiMessageSink() : m_previous(GetMessageSink()) {
    SetMessageSink(this);
}

CGuiMessageSink::~CGuiMessageSink() {
    if (GetMessageSink() == this)
        SetMessageSink(m_previous);
}

MsgAnswer CGuiMessageSink::Show(const std::string& text, MsgButtons buttons,
                                const std::string& detail) {
    if (QThread::currentThread() == thread())
        return ShowHere(text, buttons, detail);
    if (buttons == MsgButtons::Ok) {
        // A notice from a worker (the serial receive thread) needs no answer.
        // Not waiting for it keeps the worker free, so the GUI thread can
        // still join it while the box is up.
        QMetaObject::invokeMethod(
            this, [this, text, detail] { ShowHere(text, MsgButtons::Ok, detail); },
            Qt::QueuedConnection);
        return MsgAnswer::Ok;
    }
    MsgAnswer answer = MsgAnswer::No;
    QMetaObject::invokeMethod(
        this, [&] { answer = ShowHere(text, buttons, detail); }, Qt::BlockingQueuedConnection);
    return answer;
}

MsgAnswer CGuiMessageSink::ShowHere(const std::string& text, MsgButtons buttons,
                                    const std::string& detail) {
    g_shown.push_back({text, detail, buttons});
    if (!g_nextAnswers.empty()) {
        const MsgAnswer answer = g_nextAnswers.front();
        g_nextAnswers.pop_front();
        return answer;
    }
    const bool yesNo = buttons == MsgButtons::YesNo;
    if (g_bUnattended)
        return yesNo ? MsgAnswer::Yes : MsgAnswer::Ok;

    QMessageBox box(yesNo ? QMessageBox::Question : QMessageBox::Warning,
                    QApplication::applicationName(), QString::fromStdString(text),
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("message");
    if (!detail.empty())
        box.setDetailedText(QString::fromStdString(detail));
    const int result = box.exec();
    if (!yesNo)
        return MsgAnswer::Ok;
    return result == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

namespace MessageBoxSeam {
void SetNextAnswer(MsgAnswer answer) {
    g_nextAnswers.push_back(answer);
}
void SetUnattended(bool on) {
    g_bUnattended = on;
}
const std::vector<Shown>& ShownBoxes() {
    return g_shown;
}
std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Shown& s : g_shown)
        texts.push_back(s.text);
    return texts;
}
void Reset() {
    g_nextAnswers.clear();
    g_shown.clear();
}
} // namespace MessageBoxSeam
