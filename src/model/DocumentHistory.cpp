// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DocumentHistory.h"

#include "model/DocumentChangeName.h"

// Keeps undo and redo as whole snapshots around m_current, the last recorded state. Record moves
// the old m_current onto the undo steps, and Undo and Redo pass steps between the two deques
// through Move. A reset sets the state that the next Record compares with.
DocumentHistory::DocumentHistory(size_t maxSteps) : m_maxSteps(maxSteps) {}

void DocumentHistory::Reset(const Document& doc) {
    ResetUnsaved(doc);
    // Has to follow ResetUnsaved, which clears m_saved.
    m_saved = m_current;
}

void DocumentHistory::ResetUnsaved(const Document& doc) {
    m_current = TakeSnapshot(doc);
    m_saved.reset();
    m_undo.clear();
    m_redo.clear();
}

bool DocumentHistory::Record(const Document& doc, const std::string& name) {
    DocumentSnapshot now = TakeSnapshot(doc);
    if (now == m_current)
        return false;
    // The name is worked out before m_current is moved from, since DescribeChange still reads it.
    std::string stepName = name.empty() ? DescribeChange(m_current, now) : name;
    m_undo.push_back({std::move(m_current), std::move(stepName)});
    // At the limit the oldest step is dropped: with 256 steps, the 257th pushes out the first.
    if (m_undo.size() > m_maxSteps)
        m_undo.pop_front();
    m_redo.clear();
    m_current = std::move(now);
    return true;
}

void DocumentHistory::MarkSaved() {
    m_saved = m_current;
}

bool DocumentHistory::IsModified() const {
    return !m_saved || *m_saved != m_current;
}

std::string DocumentHistory::UndoName() const {
    return m_undo.empty() ? "" : m_undo.back().name;
}

std::string DocumentHistory::RedoName() const {
    return m_redo.empty() ? "" : m_redo.back().name;
}

bool DocumentHistory::Undo(Document& doc) {
    return Move(m_undo, m_redo, doc);
}

bool DocumentHistory::Redo(Document& doc) {
    return Move(m_redo, m_undo, doc);
}

// Takes the newest step of `from` back into the document and keeps the
// state it leaves as a step of `to` with the same name.
bool DocumentHistory::Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc) {
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    // The restore overwrites changes in doc that were not recorded, and it needs step.other before
    // that is moved into m_current.
    RestoreSnapshot(step.other, doc);
    to.push_back({std::move(m_current), step.name});
    m_current = std::move(step.other);
    return true;
}
