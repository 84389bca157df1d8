// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DocumentSnapshot.h"

#include "model/ConfigFileBytes.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(CWQ500Doc::m_anPassThru) == sizeof(DocumentSnapshot::passThru));

bool DocumentSnapshot::operator==(const DocumentSnapshot& other) const {
    return file == other.file && pllIc == other.pllIc && factory == other.factory &&
           passThru == other.passThru;
}

DocumentSnapshot TakeSnapshot(const CWQ500Doc& doc) {
    DocumentSnapshot snapshot;
    snapshot.file = ConfigFileBytes(doc);
    snapshot.pllIc = doc.m_nPllIc;
    std::copy(std::begin(doc.m_abFactory), std::end(doc.m_abFactory), snapshot.factory.begin());
    std::memcpy(snapshot.passThru.data(), doc.m_anPassThru, sizeof(doc.m_anPassThru));
    return snapshot;
}

void RestoreSnapshot(const DocumentSnapshot& snapshot, CWQ500Doc& doc) {
    ApplyConfigFileBytes(doc, snapshot.file);
    doc.m_nPllIc = snapshot.pllIc;
    // After the record: the factory array holds the two bytes the record also has.
    std::copy(snapshot.factory.begin(), snapshot.factory.end(), doc.m_abFactory);
    std::memcpy(doc.m_anPassThru, snapshot.passThru.data(), sizeof(doc.m_anPassThru));
}
