// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuiMessageSink.h"

#include "ui/Translation.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <deque>

namespace {
std::deque<MsgAnswer> g_nextAnswers;
std::vector<MessageBoxSeam::Shown> g_shown;
bool g_bUnattended = false;

// The box's buttons for each kind of question.
struct ButtonSet {
    MsgButtons kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};
const ButtonSet kButtonSets[] = {
    {MsgButtons::Ok, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton},
    {MsgButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
     QMessageBox::NoButton},
    {MsgButtons::SaveDiscardCancel, QMessageBox::Warning,
     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel},
};

const ButtonSet& ButtonsOf(MsgButtons kind) {
    for (const ButtonSet& set : kButtonSets)
        if (set.kind == kind)
            return set;
    return kButtonSets[0];
}

MsgAnswer AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Save:
        return MsgAnswer::Save;
    case QMessageBox::Discard:
        return MsgAnswer::Discard;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}

// The box for a message already in the chosen language.
std::unique_ptr<QMessageBox> MakeBox(const QString& text, MsgButtons buttons,
                                     const std::string& detail, QWidget* parent) {
    const ButtonSet& set = ButtonsOf(buttons);
    auto box = std::make_unique<QMessageBox>(set.icon, QApplication::applicationName(), text,
                                             set.buttons, parent);
    box->setObjectName("message");
    // A screen reader reads the message when the box opens.
    box->setAccessibleDescription(text);
    if (set.escape != QMessageBox::NoButton)
        box->setEscapeButton(set.escape);
    if (!detail.empty())
        box->setDetailedText(QString::fromStdString(detail));
    return box;
}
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
    // Looked up before any answer, so that every message has been through
    // the translations whether or not a person sees it.
    const QString shown = TranslatedMessage(text);
    if (!g_nextAnswers.empty()) {
        const MsgAnswer answer = g_nextAnswers.front();
        g_nextAnswers.pop_front();
        return answer;
    }
    if (g_bUnattended)
        return UnattendedAnswer(buttons);

    return AnswerOf(static_cast<QMessageBox::StandardButton>(
        MakeBox(shown, buttons, detail, QApplication::activeWindow())->exec()));
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MsgButtons buttons,
                                            const std::string& detail, QWidget* parent) {
    return MakeBox(TranslatedMessage(text), buttons, detail, parent);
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
    texts.reserve(g_shown.size());
    for (const Shown& s : g_shown)
        texts.push_back(s.text);
    return texts;
}
void Reset() {
    g_nextAnswers.clear();
    g_shown.clear();
}
} // namespace MessageBoxSeam
