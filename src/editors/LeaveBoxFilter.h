// SPDX-License-Identifier: GPL-3.0-or-later
// Runs an edit box's check when the user leaves the box ("focus lost"): a
// focus move inside the window by Tab, a click or the program. The window
// losing activation to a message box or a popup does not leave the box, so a
// check that shows a message is not run a second time for it, and no check
// starts while another one runs (a check that moves the focus itself).
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <vector>

class QLineEdit;
class QWidget;

class CLeaveBoxFilter : public QObject {
    Q_OBJECT
public:
    explicit CLeaveBoxFilter(QObject* parent) : QObject(parent) {}

    void Watch(QLineEdit* box, std::function<void()> check);
    // From the dialog's destructor: a box losing the focus while the dialog
    // is taken down must not run a check on it.
    void StopWatching();

    // A dialog closing with the focus still in a box whose text the user
    // changed: the box is checked first, as if left, so the entry is kept.
    void CheckFocusedBox();

    // Where a check sends the focus. Qt's own focus move that the check
    // interrupts is still under way, so the move is made once it has ended.
    static void MoveFocus(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(QObject* box);

    std::map<QObject*, std::function<void()>> m_checks;
    bool m_bRunning = false;
};
