// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for leaving an edit box ("focus lost"), used by every dialog
// and page that checks a box when the user leaves it.
//
// A box is left when the focus moves inside the window: Tab, a click, the
// program. A pop-up opening does not leave it. No check starts while another
// one runs (a check's message box and the focus it puts back move the focus
// again). Where windows differ, LeaveRule says how:
//  - the window losing activation (to a message box, another program)
//    leaves the box only where the rule says so;
//  - a box hidden with the focus in it is left where it is a page's (the
//    page is put away), not where it is a dialog's (the dialog is closing);
//  - where the rule says so, what an input method commits into a box is
//    taken by the box and checked at once, as a typed key would be.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QWidget;

struct LeaveRule {
    bool deactivationLeaves = false; // the window losing activation leaves the box
    bool hidingLeaves = false;       // a box hidden with the focus is left
    bool commitChecks = false;       // an input-method commit is checked at once

    // A dialog's boxes: only a focus move inside the dialog leaves them.
    static LeaveRule Dialog() { return {}; }
    // A property page's boxes: also left when the page is put away, and an
    // input-method commit is checked at once.
    static LeaveRule Page() { return {false, true, true}; }
};

class LeaveBoxFilter : public QObject {
    Q_OBJECT
public:
    explicit LeaveBoxFilter(QObject* parent, LeaveRule rule = LeaveRule::Dialog())
        : QObject(parent), m_rule(rule) {}

    // check runs when the user leaves box.
    void Watch(QWidget* box, std::function<void()> check);
    // handler runs at once when an input method commits into control (a
    // list that searches its entries), after the control has taken it.
    void WatchCommit(QWidget* control, std::function<void()> handler);
    // From the dialog's destructor, or as it ends: a box losing the focus
    // while the dialog is taken down must not run a check on it.
    void StopWatching();

    // A dialog closing with the focus still in a box whose text the user
    // changed: the box is checked first, as if left, so the entry is kept.
    void CheckFocusedBox();
    // Runs action as a check: no check starts while it runs, and it does not
    // run inside another check.
    void RunExclusive(const std::function<void()>& action);

    // Where a check sends the focus. Qt's own focus move that the check
    // interrupts is still under way, so the move is made once it has ended.
    static void MoveFocus(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsLeaving(QObject* watched, QEvent* event) const;
    bool TakeCommit(QObject* watched, QEvent* event);

    LeaveRule m_rule;
    std::map<QObject*, std::function<void()>> m_checks;
    std::map<QObject*, std::function<void()>> m_commitHandlers;
    bool m_running = false;
};
