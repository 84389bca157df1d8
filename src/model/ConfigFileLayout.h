// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the configuration file (.dat): a flat record of fixed-width
// little-endian fields without header or checksum, 1822 bytes in all. Load
// and save both walk these tables, so the layout is written down only here.
#pragma once

#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/PortMemory.h"

#include <cstdint>

namespace ConfigFileLayout {

// One field of a record: its place in the file and the member that holds it.
// Exactly one of integer, f64 and u8Array is set; u8Array fields are one
// entry (u8Index) of a byte array. Every integer member (a flag, the model,
// a list's position) is an i32 in the file.
template <class Owner> struct Field {
    int offset;
    int size;
    IntegerMember<Owner> integer;
    double Owner::*f64;
    uint8_t (Owner::*u8Array)[Document::kFactoryBytes];
    int u8Index;
};

template <class Owner, class Member> constexpr Field<Owner> I32(int offset, Member Owner::*member) {
    return {offset, 4, member, nullptr, nullptr, 0};
}
template <class Owner> constexpr Field<Owner> F64(int offset, double Owner::*member) {
    return {offset, 8, {}, member, nullptr, 0};
}
constexpr Field<Document> FactoryByte(int offset, int index) {
    return {offset, 1, {}, nullptr, &Document::m_factory, index};
}

using D = Document;
using C = ChannelSettings;

// Options, bytes 0..219 of the file.
inline constexpr Field<D> kOptionFields[] = {
    I32(0, &D::m_model),
    I32(4, &D::m_ffsk),
    I32(8, &D::m_gmsk),
    I32(12, &D::m_busyPortCheck),
    I32(16, &D::m_busyLockout),
    F64(20, &D::m_spare1),
    F64(28, &D::m_spare2),
    I32(36, &D::m_consoleScanCmd),
    F64(40, &D::m_lastTone), // the double comes before the integer
    I32(48, &D::m_lastDcs),
    I32(52, &D::m_spare3),
    I32(56, &D::m_txTimeOut),
    I32(60, &D::m_txTimeOutOn),
    I32(64, &D::m_txDelay),
    I32(68, &D::m_markedIdle),
    I32(72, &D::m_scanDelay),
    I32(76, &D::m_scanSpeed),
    I32(80, &D::m_powerSave),
    I32(84, &D::m_powerSaveDelay),
    I32(88, &D::m_gpsCycle),
    I32(92, &D::m_powerSaveOn),
    I32(96, &D::m_powerSaveOff),
    I32(100, &D::m_hangOn),
    I32(104, &D::m_hangOnTime),
    I32(108, &D::m_gps),
    I32(112, &D::m_gpsTxTime),
    I32(116, &D::m_gpsDelay),
    I32(120, &D::m_spare4),
    I32(124, &D::m_testMode),
    I32(128, &D::m_mode),
    I32(132, &D::m_txOffDelay),
    I32(136, &D::m_txOnDelay),
    I32(140, &D::m_rxOnDelay),
    I32(144, &D::m_modem),
    I32(148, &D::m_baudS),
    I32(152, &D::m_baudN),
    I32(156, &D::m_baseBlock),
    I32(160, &D::m_preamble),
    I32(164, &D::m_waitBusy),
    I32(168, &D::m_sizeOpt),
    I32(172, &D::m_flowControl),
    I32(176, &D::m_txDelay1),
    I32(180, &D::m_txDelay2),
    I32(184, &D::m_txForcing),
    I32(188, &D::m_hangBeep),
    I32(192, &D::m_txToneGen),
    I32(196, &D::m_startBitErrors),
    I32(200, &D::m_squelch),
    I32(204, &D::m_baseBlockOn),
    I32(208, &D::m_initDataForHt),
    I32(212, &D::m_afsk),
    I32(216, &D::m_bell202),
};

// One channel record; channel i starts at kChannelsOffset + kChannelRecordSize * i.
inline constexpr Field<C> kChannelFields[] = {
    F64(0, &C::m_rxFreq),
    F64(8, &C::m_txFreq),
    I32(16, &C::m_scan),
    I32(20, &C::m_step),
    I32(24, &C::m_wide),
    I32(28, &C::m_rxOpt),
    I32(32, &C::m_txOpt),
    F64(36, &C::m_rxCtcss),
    F64(44, &C::m_txCtcss),
    I32(52, &C::m_rxDcs),
    I32(56, &C::m_txDcs),
    I32(60, &C::m_toneGroup),
    // Both two-tone frequencies first, then both durations.
    F64(64, &C::m_toneAFreq),
    F64(72, &C::m_toneBFreq),
    F64(80, &C::m_toneADur),
    F64(88, &C::m_toneBDur),
    I32(96, &C::m_powerHigh),
};

constexpr int kOptionsSize = 220;
constexpr int kChannelsOffset = kOptionsSize;
constexpr int kChannelRecordSize = 100;
constexpr int kTrailerOffset = kChannelsOffset + Document::kChannels * kChannelRecordSize;

// The two single bytes at the end: entry 13 comes before entry 12.
inline constexpr Field<D> kTrailerFields[] = {
    FactoryByte(kTrailerOffset, 13),
    FactoryByte(kTrailerOffset + 1, 12),
};

constexpr int kFileSize = kTrailerOffset + 2;

// The port-memory file: m_portNumber alone, a little-endian i32.
inline constexpr Field<PortMemory> kPortMemoryField = I32(0, &PortMemory::m_portNumber);
constexpr int kPortMemorySize = kPortMemoryField.size;

// True when the fields follow each other without gap from start to end.
template <class Owner, int N>
constexpr bool IsPacked(const Field<Owner> (&fields)[N], int start, int end) {
    int next = start;
    for (const Field<Owner>& field : fields) {
        if (field.offset != next)
            return false;
        next += field.size;
    }
    return next == end;
}

static_assert(IsPacked(kOptionFields, 0, kOptionsSize));
static_assert(IsPacked(kChannelFields, 0, kChannelRecordSize));
static_assert(IsPacked(kTrailerFields, kTrailerOffset, kFileSize));
static_assert(kFileSize == 1822);

} // namespace ConfigFileLayout
