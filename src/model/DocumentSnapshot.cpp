// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DocumentSnapshot.h"

#include "model/ConfigFileBytes.h"

#include <algorithm>
#include <cstring>

// Copies a document's configuration into a value that can be compared, and back. Taking, restoring
// and comparing cover the same four parts, so a part added to one has to be added to all three.
// The assertion guards the two memcpy calls, which copy by the size of the document's array.
static_assert(sizeof(Document::m_passThru) == sizeof(DocumentSnapshot::passThru));

bool DocumentSnapshot::operator==(const DocumentSnapshot& other) const {
    return file == other.file && pllIc == other.pllIc && factory == other.factory &&
           passThru == other.passThru;
}

DocumentSnapshot TakeSnapshot(const Document& doc) {
    DocumentSnapshot snapshot;
    snapshot.file = ConfigFileBytes(doc);
    snapshot.pllIc = doc.m_pllIc;
    std::copy(std::begin(doc.m_factory), std::end(doc.m_factory), snapshot.factory.begin());
    // Copies all 4 * 16 entries, so a change in any of them makes snapshots unequal.
    std::memcpy(snapshot.passThru.data(), doc.m_passThru, sizeof(doc.m_passThru));
    return snapshot;
}

void RestoreSnapshot(const DocumentSnapshot& snapshot, Document& doc) {
    ApplyConfigFileBytes(doc, snapshot.file);
    doc.m_pllIc = snapshot.pllIc;
    // After the record: the factory array holds the two bytes the record also has.
    std::copy(snapshot.factory.begin(), snapshot.factory.end(), doc.m_factory);
    std::memcpy(doc.m_passThru, snapshot.passThru.data(), sizeof(doc.m_passThru));
}
