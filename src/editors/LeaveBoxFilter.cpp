// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/LeaveBoxFilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

// Runs a box's check when the user leaves it: Watch stores the check and installs the filter,
// eventFilter picks the focus losses that count, and Run calls the check. CheckFocusedBox does the
// same for a modified box that still has the focus. Both ways share m_bRunning, which drops a run
// started from inside another check.
void CLeaveBoxFilter::Watch(QLineEdit* box, std::function<void()> check) {
    m_checks[box] = std::move(check);
    box->installEventFilter(this);
}

void CLeaveBoxFilter::StopWatching() {
    for (auto& [box, check] : m_checks)
        box->removeEventFilter(this);
    m_checks.clear();
}

void CLeaveBoxFilter::CheckFocusedBox() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && m_checks.count(box) && box->isModified())
        Run(box);
}

void CLeaveBoxFilter::MoveFocus(QWidget* target) {
    // Waits for the event loop, so the focus does not move while a focus change is still being
    // handled. With target as the context, the call is dropped if target is destroyed first.
    QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}

bool CLeaveBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A hidden box (its dialog closing) is not left by the user either.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            static_cast<QWidget*>(watched)->isVisible())
            Run(watched);
    }
    return QObject::eventFilter(watched, event);
}

void CLeaveBoxFilter::Run(QObject* box) {
    auto found = m_checks.find(box);
    if (m_bRunning || found == m_checks.end())
        return;
    m_bRunning = true;
    found->second();
    m_bRunning = false;
}
