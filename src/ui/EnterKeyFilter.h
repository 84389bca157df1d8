// SPDX-License-Identifier: GPL-3.0-or-later
// Enter in one box of a dialog runs that box's own action (the button beside
// it) instead of ending the dialog through its default button.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Return or the keypad's Enter.
bool IsEnterKey(int key);

class EnterKeyFilter : public QObject {
public:
    // Watches box, and is owned by it.
    EnterKeyFilter(QWidget& box, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};
