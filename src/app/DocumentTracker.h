// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the document's history: which file the document
// belongs to, the undo steps, the modified mark shown in the title, and the
// recovery copy kept while the document is modified.
//
// Changes are found in one place: after every key, click or wheel turn the
// window has handled (and after the few commands that name their change,
// such as "Read from radio"), the document is compared with its last
// recorded state, so no page or dialog has to report its edits.
#pragma once

#include "model/DocumentHistory.h"
#include "model/RecoveryCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

class Document;

class DocumentTracker : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kUntitled = "Untitled";
    // How far the recovery copy may lag behind the document.
    static constexpr int kRecoveryDelayMs = 2000;

    explicit DocumentTracker(Document& doc, QObject* parent = nullptr);
    ~DocumentTracker() override; // a clean exit: the recovery copy is removed

    // Open and New (path "" for an untitled document): a new history, not modified.
    void Reset(const QString& path);
    // A recovered copy of the file originalPath: a new history, modified
    // until it is saved, its recovery copy written at once.
    void ResetRecovered(const QString& originalPath);
    // Save or Save As to path succeeded.
    void Saved(const QString& path);
    // The user discarded the changes: their recovery copy goes.
    void Discarded();

    // A difference from the last recorded state becomes a step, named name or
    // after the fields that changed.
    void CheckForChange(const std::string& name = "");

    // Undo or redo the last step; the document then holds another
    // configuration, and Restored() asks the window to show it.
    void Undo();
    void Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    QString UndoName() const { return QString::fromStdString(m_history.UndoName()); }
    QString RedoName() const { return QString::fromStdString(m_history.RedoName()); }

    bool IsModified() const { return m_history.IsModified(); }
    const QString& Path() const { return m_path; }
    // The file's name, or "Untitled".
    QString DisplayName() const;
    // "NAME* - WQ500/600/600E Data Radio PC Programmer", the mark only while modified.
    QString WindowTitle() const;
    // "Save changes to NAME?", asked before the changes would be thrown away.
    std::string SaveChangesQuestion() const;
    const RecoveryCopy& Recovery() const { return m_recovery; }
    // The program is about to end without its clean exit (SIGTERM): every
    // tracker takes the change still to be checked and writes its copy now.
    static void WriteEveryRecoveryCopy();

    // Why the document is not from a whole configuration file ("FILE is 7
    // bytes; ..."), "" when it is: set after an Open, cleared by New, Open,
    // Save and a read from a radio. No write goes to a radio while it is set.
    const std::string& IncompleteFile() const { return m_incompleteFile; }
    void SetIncompleteFile(const std::string& problem) { m_incompleteFile = problem; }

signals:
    // The modified mark, the file or the undo and redo names may differ.
    void Changed();
    // Undo or redo put another configuration into the document.
    void Restored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undo or Redo of the history, then the window shows the document.
    void Step(bool (DocumentHistory::*move)(Document&));
    // After the event being handled: one check for any number of events.
    void CheckSoon();
    // The copy follows the mark: kept while modified, removed otherwise.
    void FollowModifiedMark();
    void WriteRecoveryCopy();

    // Every tracker of the process, for WriteEveryRecoveryCopy (GUI thread only).
    static std::vector<DocumentTracker*> s_trackers;

    Document& m_doc;
    DocumentHistory m_history;
    RecoveryCopy m_recovery;
    QString m_path;
    QTimer m_recoveryTimer;
    bool m_checkPending = false;
    std::string m_incompleteFile;
};
