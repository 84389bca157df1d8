// SPDX-License-Identifier: GPL-3.0-or-later
// The answers that tests queue for a standard dialog: each used once, in
// order; in unattended mode a dialog without an answer gets the cancel answer
// instead of waiting for a person.
#pragma once

#include <QQueue>

template <class Answer> class CSeamAnswers {
public:
    void SetNext(const Answer& answer) { m_next.enqueue(answer); }
    void SetUnattended(bool on) { m_bUnattended = on; }
    int AskedCount() const { return m_nAsked; }
    void Reset() {
        m_next.clear();
        m_nAsked = 0;
    }
    // The answer for a dialog being asked; false when a real dialog must ask.
    bool Take(Answer& out, const Answer& cancel) {
        ++m_nAsked;
        if (!m_next.isEmpty()) {
            out = m_next.dequeue();
            return true;
        }
        if (m_bUnattended) {
            out = cancel;
            return true;
        }
        return false;
    }

private:
    QQueue<Answer> m_next;
    bool m_bUnattended = false;
    int m_nAsked = 0;
};
