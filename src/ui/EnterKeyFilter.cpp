// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EnterKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

// Recognises both Enter keys and lets an event filter run a callback when one is pressed in the
// box it watches.
bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

EnterKeyFilter::EnterKeyFilter(QWidget& box, std::function<void()> action)
    : QObject(&box), m_action(std::move(action)) {
    box.installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        m_action();
        // Returning true stops the key here, before the box or its dialog can act on it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
