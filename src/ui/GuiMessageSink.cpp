// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuiMessageSink.h"

#include "ui/Translation.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>

namespace {
std::deque<MsgAnswer> g_nextAnswers;
std::vector<MessageBoxSeam::Shown> g_shown;
bool g_unattended = false;

// The box's buttons for each kind of message. A question asks; an OK
// message reports a failure or refused input unless it is a notice (below).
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
    {MsgButtons::SaveDiscardCancel, QMessageBox::Question,
     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel},
};

// The OK messages that report a completed action or give a notice, shown
// with the information icon: whole texts, and texts by how they begin or end.
const char* const kNoticeTexts[] = {
    "Write Complete!",
    "Read Complete!",
    "You should turn off the radio, \n and then turn on the radio again",
    "Tone isn't used in GMSK modem",
    "Two Tone isn't used in FFSK modem",
    "This is Tx Mode",
    "This is FFSK Modem!",
    "This is GMSK Modem!",
};
const char* const kNoticeStarts[] = {"Not a complete configuration:"};
const char* const kNoticeEnds[] = {" channel filled", " channels filled"};

bool IsNotice(const std::string& text) {
    const auto is = [&text](const char* notice) { return text == notice; };
    const auto starts = [&text](const char* start) { return text.rfind(start, 0) == 0; };
    const auto ends = [&text](const char* end) {
        const size_t size = std::strlen(end);
        return text.size() >= size && text.compare(text.size() - size, size, end) == 0;
    };
    return std::any_of(std::begin(kNoticeTexts), std::end(kNoticeTexts), is) ||
           std::any_of(std::begin(kNoticeStarts), std::end(kNoticeStarts), starts) ||
           std::any_of(std::begin(kNoticeEnds), std::end(kNoticeEnds), ends);
}

// Title bars use a larger, bold font than the dialogs' 8 points.
constexpr qreal kTitleBarPoints = 11;
// The window's icon, its three buttons and the gaps between them, in title-bar heights.
constexpr int kTitleBarSquares = 6;

// The width a title bar needs to show the whole title: the text in a title
// font, beside the icon and buttons a window manager puts there.
int TitleBarWidth(const QWidget& window) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), kTitleBarPoints));
    const int bar =
        std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                 QFontMetrics(font).height());
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarSquares * bar;
}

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

// The box for a message: its icon chosen by the English text, shown in the
// chosen language.
std::unique_ptr<QMessageBox> MakeBox(const std::string& english, const QString& text,
                                     MsgButtons buttons, const std::string& detail,
                                     QWidget* parent) {
    const ButtonSet& set = ButtonsOf(buttons);
    const QMessageBox::Icon icon =
        buttons == MsgButtons::Ok && IsNotice(english) ? QMessageBox::Information : set.icon;
    auto box = std::make_unique<QMessageBox>(icon, kMessageTitle, text, set.buttons, parent);
    box->setObjectName("message");
    // A screen reader reads the message when the box opens.
    box->setAccessibleDescription(text);
    if (set.escape != QMessageBox::NoButton)
        box->setEscapeButton(set.escape);
    if (!detail.empty())
        box->setDetailedText(TranslatedDetail(detail));
    // The box takes the width of its layout: a row as wide as the title bar
    // needs keeps a short message from cutting the title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(
            new QSpacerItem(TitleBarWidth(*box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}
} // namespace

GuiMessageSink::GuiMessageSink() : m_previous(GetMessageSink()) {
    SetMessageSink(this);
}

GuiMessageSink::~GuiMessageSink() {
    if (GetMessageSink() == this)
        SetMessageSink(m_previous);
}

MsgAnswer GuiMessageSink::Show(const std::string& text, MsgButtons buttons,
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

MsgAnswer GuiMessageSink::ShowHere(const std::string& text, MsgButtons buttons,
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
    if (g_unattended)
        return UnattendedAnswer(buttons);

    return AnswerOf(static_cast<QMessageBox::StandardButton>(
        MakeBox(text, shown, buttons, detail, QApplication::activeWindow())->exec()));
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, MsgButtons buttons,
                                            const std::string& detail, QWidget* parent) {
    return MakeBox(text, TranslatedMessage(text), buttons, detail, parent);
}

namespace MessageBoxSeam {
void SetNextAnswer(MsgAnswer answer) {
    g_nextAnswers.push_back(answer);
}
void SetUnattended(bool on) {
    g_unattended = on;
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
