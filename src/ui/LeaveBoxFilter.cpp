// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LeaveBoxFilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTimer>

// Keeps a callback per watched widget and runs it when an event shows that the user has left the
// widget or committed text into it. eventFilter asks IsLeaving first and TakeCommit second. Checks
// go through RunExclusive, whose m_running flag drops a nested check, while commit handlers are
// called directly. Both maps are keyed by plain pointers that StopWatching dereferences, so it has
// to run while the watched widgets still exist.
void LeaveBoxFilter::Watch(QWidget* box, std::function<void()> check) {
    m_checks[box] = std::move(check);
    box->installEventFilter(this);
}

void LeaveBoxFilter::WatchCommit(QWidget* control, std::function<void()> handler) {
    m_commitHandlers[control] = std::move(handler);
    control->installEventFilter(this);
}

void LeaveBoxFilter::StopWatching() {
    for (auto* watched : {&m_checks, &m_commitHandlers}) {
        for (auto& [control, action] : *watched)
            control->removeEventFilter(this);
        watched->clear();
    }
}

// isModified is true only after the user edits, since setText clears it, so text put in by the
// program is not checked here.
void LeaveBoxFilter::CheckFocusedBox() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    auto found = m_checks.find(box);
    if (box && found != m_checks.end() && box->isModified())
        RunExclusive(found->second);
}

void LeaveBoxFilter::RunExclusive(const std::function<void()>& action) {
    // A nested action is dropped, not queued for later.
    if (m_running)
        return;
    m_running = true;
    action();
    m_running = false;
}

void LeaveBoxFilter::MoveFocus(QWidget* target) {
    // With target as the timer's context, the call is discarded if target is destroyed before the
    // event loop gets to it.
    QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}

bool LeaveBoxFilter::IsLeaving(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::FocusOut || !m_checks.count(watched))
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason)
        return false;
    if (reason == Qt::ActiveWindowFocusReason && !m_rule.deactivationLeaves)
        return false;
    return m_rule.hidingLeaves || static_cast<QWidget*>(watched)->isVisible();
}

bool LeaveBoxFilter::TakeCommit(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::InputMethod ||
        static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() ||
        !static_cast<QWidget*>(watched)->isVisible())
        return false;
    auto handler = m_commitHandlers.find(watched);
    auto check = m_checks.find(watched);
    // An unfinished composition has an empty commit string and has already gone its normal way
    // above. A check alone counts only under commitChecks, a handler in either case.
    if (handler == m_commitHandlers.end() && (!m_rule.commitChecks || check == m_checks.end()))
        return false;
    // The control takes the text first (its own handler: no filter sees it again).
    watched->event(event);
    if (handler != m_commitHandlers.end())
        handler->second();
    else
        RunExclusive(check->second);
    // True ends delivery here; otherwise the control would insert the same text twice.
    return true;
}

bool LeaveBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (IsLeaving(watched, event)) {
        RunExclusive(m_checks[watched]);
        return false;
    }
    if (TakeCommit(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}
