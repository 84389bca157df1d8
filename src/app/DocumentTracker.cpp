// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentTracker.h"

#include "model/Document.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

// Finds edits by comparing the document with its last recorded state, and keeps the undo history,
// the modified mark and the recovery copy in line with the result. The event filter queues a check
// after user input, CheckForChange records a difference as a step, and FollowModifiedMark then
// starts the recovery timer or removes the copy. The list of trackers lets the copies be written
// for all documents at once when the program is being ended.
std::vector<DocumentTracker*> DocumentTracker::s_trackers;

DocumentTracker::DocumentTracker(Document& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    s_trackers.push_back(this);
    m_history.Reset(m_doc);
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    // Installed on the application, so input to dialogs is seen as well as input to the main
    // window.
    qApp->installEventFilter(this);
}

DocumentTracker::~DocumentTracker() {
    s_trackers.erase(std::remove(s_trackers.begin(), s_trackers.end(), this), s_trackers.end());
    m_recovery.Remove();
}

void DocumentTracker::WriteEveryRecoveryCopy() {
    for (DocumentTracker* tracker : s_trackers) {
        // An edit may still be waiting for its queued check; until it is recorded the document can
        // count as unmodified, and no copy would be written.
        tracker->CheckForChange();
        tracker->WriteRecoveryCopy();
    }
}

void DocumentTracker::Reset(const QString& path) {
    m_path = path;
    m_incompleteFile.clear();
    m_history.Reset(m_doc);
    FollowModifiedMark();
    emit Changed();
}

void DocumentTracker::ResetRecovered(const QString& originalPath) {
    m_path = originalPath;
    m_incompleteFile.clear();
    m_history.ResetUnsaved(m_doc);
    WriteRecoveryCopy();
    emit Changed();
}

void DocumentTracker::Saved(const QString& path) {
    m_path = path;
    m_incompleteFile.clear(); // the file now holds the whole configuration
    m_history.Record(m_doc);  // a save always writes what the document holds
    m_history.MarkSaved();
    FollowModifiedMark();
    emit Changed();
}

void DocumentTracker::Discarded() {
    // A delay already running would otherwise write the copy again after its removal.
    m_recoveryTimer.stop();
    m_recovery.Remove();
}

void DocumentTracker::CheckForChange(const std::string& name) {
    if (!m_history.Record(m_doc, name))
        return;
    FollowModifiedMark();
    emit Changed();
}

void DocumentTracker::Undo() {
    Step(&DocumentHistory::Undo);
}

void DocumentTracker::Redo() {
    Step(&DocumentHistory::Redo);
}

void DocumentTracker::Step(bool (DocumentHistory::*move)(Document&)) {
    CheckForChange(); // a change whose check is still to come is a step of its own
    if (!(m_history.*move)(m_doc))
        return;
    emit Restored();
    FollowModifiedMark();
    emit Changed();
}

QString DocumentTracker::DisplayName() const {
    return m_path.isEmpty() ? QString(kUntitled) : QFileInfo(m_path).fileName();
}

QString DocumentTracker::WindowTitle() const {
    return DisplayName() + (IsModified() ? "*" : "") + " - " + Document::kTitle;
}

std::string DocumentTracker::SaveChangesQuestion() const {
    return "Save changes to " + DisplayName().toStdString() + "?";
}

bool DocumentTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        // The filter runs before the widget has handled the event, so the document cannot be
        // compared yet; the check is put off until the event is done.
        CheckSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DocumentTracker::CheckSoon() {
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the check, so that input arriving while it runs can queue another one.
        m_checkPending = false;
        CheckForChange();
    });
}

void DocumentTracker::FollowModifiedMark() {
    if (IsModified()) {
        // A running timer is not restarted: with edits at 0 and 1500 ms the copy is written at
        // 2000 ms, and steady typing cannot keep pushing it back.
        if (!m_recoveryTimer.isActive())
            m_recoveryTimer.start();
    } else {
        m_recoveryTimer.stop();
        m_recovery.Remove();
    }
}

void DocumentTracker::WriteRecoveryCopy() {
    if (!IsModified())
        return;
    // A copy that cannot be written is tried again with the next change; the
    // document itself is not at risk, so no box interrupts the user.
    if (const CoreResult written = m_recovery.Write(m_doc, m_path.toStdString()); !written)
        std::fprintf(stderr, "tpq482e: recovery copy not written: %s\n", written.Reason().c_str());
}
