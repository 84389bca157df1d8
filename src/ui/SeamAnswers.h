// SPDX-License-Identifier: GPL-3.0-or-later
// The answers that tests queue for a standard dialog: each used once, in
// order; in unattended mode a dialog without an answer gets the cancel answer
// instead of waiting for a person.
#pragma once

#include <QQueue>

template <class Answer> class SeamAnswers {
public:
    void SetNext(const Answer& answer) { m_next.enqueue(answer); }
    void SetUnattended(bool on) { m_unattended = on; }
    int AskedCount() const { return m_asked; }
    void Reset() {
        m_next.clear();
        m_asked = 0;
    }
    // The answer for a dialog being asked; false when a real dialog must ask.
    bool Take(Answer& out, const Answer& cancel) {
        ++m_asked;
        if (!m_next.isEmpty()) {
            out = m_next.dequeue();
            return true;
        }
        if (m_unattended) {
            out = cancel;
            return true;
        }
        return false;
    }

private:
    QQueue<Answer> m_next;
    bool m_unattended = false;
    int m_asked = 0;
};
