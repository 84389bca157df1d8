// SPDX-License-Identifier: GPL-3.0-or-later
// The document's undo and redo history and its "modified" mark. The window
// records a snapshot after every change it makes to the document; each step
// keeps the snapshot before the change and the change's name. Open and New
// start a new history; Save keeps it and marks the saved point. Modified
// means the configuration differs from the last saved one, so an undone
// edit, or a box left with its old value, is no change.
#pragma once

#include "model/DocumentSnapshot.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

class DocumentHistory {
public:
    static constexpr size_t kDefaultSteps = 256;

    explicit DocumentHistory(size_t maxSteps = kDefaultSteps);

    // Open and New: the document as it is now is the saved state, with no
    // steps to undo or redo.
    void Reset(const Document& doc);
    // A document whose saved state is not known (a recovered copy): modified
    // until it is saved.
    void ResetUnsaved(const Document& doc);

    // After a change: when the configuration differs from the last recorded
    // one, a step named `name` (or named after the fields that changed when
    // `name` is empty) is added and the redo steps are dropped. False when
    // nothing changed.
    bool Record(const Document& doc, const std::string& name = "");
    // Save succeeded: the last recorded state is the saved one.
    void MarkSaved();
    bool IsModified() const;

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The name of the step Undo or Redo would take back or do again; "" when none.
    std::string UndoName() const;
    std::string RedoName() const;
    // Puts the document back to the state before (after) the step; false when
    // there is none.
    bool Undo(Document& doc);
    bool Redo(Document& doc);

    size_t UndoSteps() const { return m_undo.size(); }

private:
    struct Step {
        DocumentSnapshot other; // the state on the far side of the step
        std::string name;
    };
    bool Move(std::deque<Step>& from, std::deque<Step>& to, Document& doc);

    size_t m_maxSteps;
    DocumentSnapshot m_current;
    std::optional<DocumentSnapshot> m_saved;
    std::deque<Step> m_undo; // newest last
    std::deque<Step> m_redo; // next redo last
};
