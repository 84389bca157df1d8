// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the configuration file (.dat): a flat record of fixed-width
// little-endian fields without header or checksum, 1822 bytes in all. Load
// and save both walk these tables, so the layout is written down only here.
#pragma once

#include "model/CWQ500Doc.h"
#include "model/PortMemory.h"

#include <cstdint>

namespace ConfigFileLayout {

// One field of a record: its place in the file and the member that holds it.
// Exactly one of i32, flag, model, signalling, f64 and u8Array is set;
// u8Array fields are one entry (u8Index) of a byte array. A flag, the model
// and the signalling are i32s in the file.
template <class Owner> struct Field {
    int offset;
    int size;
    int32_t Owner::*i32;
    Flag Owner::*flag;
    Model Owner::*model;
    Signalling Owner::*signalling;
    double Owner::*f64;
    uint8_t (Owner::*u8Array)[CWQ500Doc::kFactoryBytes];
    int u8Index;
};

template <class Owner> constexpr Field<Owner> I32(int offset, int32_t Owner::*member) {
    return {offset, 4, member, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
}
template <class Owner> constexpr Field<Owner> I32(int offset, Flag Owner::*member) {
    return {offset, 4, nullptr, member, nullptr, nullptr, nullptr, nullptr, 0};
}
template <class Owner> constexpr Field<Owner> I32(int offset, Model Owner::*member) {
    return {offset, 4, nullptr, nullptr, member, nullptr, nullptr, nullptr, 0};
}
template <class Owner> constexpr Field<Owner> I32(int offset, Signalling Owner::*member) {
    return {offset, 4, nullptr, nullptr, nullptr, member, nullptr, nullptr, 0};
}
template <class Owner> constexpr Field<Owner> F64(int offset, double Owner::*member) {
    return {offset, 8, nullptr, nullptr, nullptr, nullptr, member, nullptr, 0};
}
constexpr Field<CWQ500Doc> FactoryByte(int offset, int index) {
    return {offset, 1, nullptr, nullptr, nullptr, nullptr, nullptr, &CWQ500Doc::m_abFactory, index};
}

// Whether the field is one of the i32s of the file, and its number there.
template <class Owner> constexpr bool IsI32(const Field<Owner>& field) {
    return field.i32 || field.flag || field.model || field.signalling;
}
template <class Owner> int32_t I32Value(const Field<Owner>& field, const Owner& owner) {
    if (field.flag)
        return (owner.*field.flag).Stored();
    if (field.model)
        return static_cast<int32_t>(owner.*field.model);
    if (field.signalling)
        return static_cast<int32_t>(owner.*field.signalling);
    return owner.*field.i32;
}
template <class Owner> void SetI32Value(const Field<Owner>& field, Owner& owner, int32_t value) {
    if (field.flag)
        owner.*field.flag = value;
    else if (field.model)
        owner.*field.model = static_cast<Model>(value);
    else if (field.signalling)
        owner.*field.signalling = static_cast<Signalling>(value);
    else
        owner.*field.i32 = value;
}

using D = CWQ500Doc;
using C = CChannel;

// Options, bytes 0..219 of the file.
inline constexpr Field<D> kOptionFields[] = {
    I32(0, &D::m_nModel),
    I32(4, &D::m_bFFSK),
    I32(8, &D::m_bGMSK),
    I32(12, &D::m_bBusyPortCheck),
    I32(16, &D::m_bBusyLockout),
    F64(20, &D::m_dSpare1),
    F64(28, &D::m_dSpare2),
    I32(36, &D::m_nConsoleScanCmd),
    F64(40, &D::m_dLastTone), // the double comes before the integer
    I32(48, &D::m_nLastDcs),
    I32(52, &D::m_nSpare3),
    I32(56, &D::m_nTxTimeOut),
    I32(60, &D::m_bTxTimeOutOn),
    I32(64, &D::m_bTxDelay),
    I32(68, &D::m_bMarkedIdle),
    I32(72, &D::m_nScanDelay),
    I32(76, &D::m_nScanSpeed),
    I32(80, &D::m_bPowerSave),
    I32(84, &D::m_nPowerSaveDelay),
    I32(88, &D::m_nGpsCycle),
    I32(92, &D::m_nPowerSaveOn),
    I32(96, &D::m_nPowerSaveOff),
    I32(100, &D::m_bHangOn),
    I32(104, &D::m_nHangOnTime),
    I32(108, &D::m_bGps),
    I32(112, &D::m_nGpsTxTime),
    I32(116, &D::m_nGpsDelay),
    I32(120, &D::m_nSpare4),
    I32(124, &D::m_bTestMode),
    I32(128, &D::m_nMode),
    I32(132, &D::m_nTxOffDelay),
    I32(136, &D::m_nTxOnDelay),
    I32(140, &D::m_nRxOnDelay),
    I32(144, &D::m_bModem),
    I32(148, &D::m_nBaudS),
    I32(152, &D::m_nBaudN),
    I32(156, &D::m_nBaseBlock),
    I32(160, &D::m_nPreamble),
    I32(164, &D::m_nWaitBusy),
    I32(168, &D::m_nSizeOpt),
    I32(172, &D::m_nFlowControl),
    I32(176, &D::m_nTxDelay1),
    I32(180, &D::m_nTxDelay2),
    I32(184, &D::m_bTxForcing),
    I32(188, &D::m_bHangBeep),
    I32(192, &D::m_bTxToneGen),
    I32(196, &D::m_nStartBitErrors),
    I32(200, &D::m_bSquelch),
    I32(204, &D::m_bBaseBlockOn),
    I32(208, &D::m_bInitDataForHT),
    I32(212, &D::m_bAFSK),
    I32(216, &D::m_bBell202),
};

// One channel record; channel i starts at kChannelsOffset + kChannelRecordSize * i.
inline constexpr Field<C> kChannelFields[] = {
    F64(0, &C::m_dRxFreq),
    F64(8, &C::m_dTxFreq),
    I32(16, &C::m_bScan),
    I32(20, &C::m_nStep),
    I32(24, &C::m_bWide),
    I32(28, &C::m_nRxOpt),
    I32(32, &C::m_nTxOpt),
    F64(36, &C::m_dRxCtcss),
    F64(44, &C::m_dTxCtcss),
    I32(52, &C::m_nRxDcs),
    I32(56, &C::m_nTxDcs),
    I32(60, &C::m_nToneGroup),
    // Both two-tone frequencies first, then both durations.
    F64(64, &C::m_dToneAFreq),
    F64(72, &C::m_dToneBFreq),
    F64(80, &C::m_dToneADur),
    F64(88, &C::m_dToneBDur),
    I32(96, &C::m_bPowerHigh),
};

constexpr int kOptionsSize = 220;
constexpr int kChannelsOffset = kOptionsSize;
constexpr int kChannelRecordSize = 100;
constexpr int kTrailerOffset = kChannelsOffset + CWQ500Doc::kChannels * kChannelRecordSize;

// The two single bytes at the end: entry 13 comes before entry 12.
inline constexpr Field<D> kTrailerFields[] = {
    FactoryByte(kTrailerOffset, 13),
    FactoryByte(kTrailerOffset + 1, 12),
};

constexpr int kFileSize = kTrailerOffset + 2;

// The port-memory file: m_nPort alone, a little-endian i32.
inline constexpr Field<CPortMemory> kPortMemoryField = I32(0, &CPortMemory::m_nPort);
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
