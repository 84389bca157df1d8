// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentTracker.h"

#include "model/CWQ500Doc.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

std::vector<CDocumentTracker*> CDocumentTracker::s_trackers;

CDocumentTracker::CDocumentTracker(CWQ500Doc& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    s_trackers.push_back(this);
    m_history.Reset(m_doc);
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    qApp->installEventFilter(this);
}

CDocumentTracker::~CDocumentTracker() {
    s_trackers.erase(std::remove(s_trackers.begin(), s_trackers.end(), this), s_trackers.end());
    m_recovery.Remove();
}

void CDocumentTracker::WriteEveryRecoveryCopy() {
    for (CDocumentTracker* tracker : s_trackers) {
        tracker->CheckForChange();
        tracker->WriteRecoveryCopy();
    }
}

void CDocumentTracker::Reset(const QString& path) {
    m_path = path;
    m_incompleteFile.clear();
    m_history.Reset(m_doc);
    FollowModifiedMark();
    emit Changed();
}

void CDocumentTracker::ResetRecovered(const QString& originalPath) {
    m_path = originalPath;
    m_incompleteFile.clear();
    m_history.ResetUnsaved(m_doc);
    WriteRecoveryCopy();
    emit Changed();
}

void CDocumentTracker::Saved(const QString& path) {
    m_path = path;
    m_incompleteFile.clear(); // the file now holds the whole configuration
    m_history.Record(m_doc);  // a save always writes what the document holds
    m_history.MarkSaved();
    FollowModifiedMark();
    emit Changed();
}

void CDocumentTracker::Discarded() {
    m_recoveryTimer.stop();
    m_recovery.Remove();
}

void CDocumentTracker::CheckForChange(const std::string& name) {
    if (!m_history.Record(m_doc, name))
        return;
    FollowModifiedMark();
    emit Changed();
}

void CDocumentTracker::Undo() {
    Step(&CDocumentHistory::Undo);
}

void CDocumentTracker::Redo() {
    Step(&CDocumentHistory::Redo);
}

void CDocumentTracker::Step(bool (CDocumentHistory::*move)(CWQ500Doc&)) {
    CheckForChange(); // a change whose check is still to come is a step of its own
    if (!(m_history.*move)(m_doc))
        return;
    emit Restored();
    FollowModifiedMark();
    emit Changed();
}

QString CDocumentTracker::DisplayName() const {
    return m_path.isEmpty() ? QString(kUntitled) : QFileInfo(m_path).fileName();
}

QString CDocumentTracker::WindowTitle() const {
    return DisplayName() + (IsModified() ? "*" : "") + " - " + CWQ500Doc::kTitle;
}

std::string CDocumentTracker::SaveChangesQuestion() const {
    return "Save changes to " + DisplayName().toStdString() + "?";
}

bool CDocumentTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        CheckSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CDocumentTracker::CheckSoon() {
    if (m_bCheckPending)
        return;
    m_bCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bCheckPending = false;
        CheckForChange();
    });
}

void CDocumentTracker::FollowModifiedMark() {
    if (IsModified()) {
        if (!m_recoveryTimer.isActive())
            m_recoveryTimer.start();
    } else {
        m_recoveryTimer.stop();
        m_recovery.Remove();
    }
}

void CDocumentTracker::WriteRecoveryCopy() {
    if (!IsModified())
        return;
    // A copy that cannot be written is tried again with the next change; the
    // document itself is not at risk, so no box interrupts the user.
    if (const CoreResult written = m_recovery.Write(m_doc, m_path.toStdString()); !written)
        std::fprintf(stderr, "tpq482e: recovery copy not written: %s\n", written.Reason().c_str());
}
