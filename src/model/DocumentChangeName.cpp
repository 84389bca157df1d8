// SPDX-License-Identifier: GPL-3.0-or-later
// Names a change by the fields whose bytes differ. A change of the options
// is named after the first option that differs, in file order: the model
// comes first, so a model change is "Model" whatever it reset with it, and
// a tick that sets other options with it is named after the tick. A change
// of channels alone names the field and channel, the channel, or "Channels".
#include "model/DocumentChangeName.h"

#include "model/ConfigFileLayout.h"

#include <set>
#include <tuple>
#include <vector>

namespace {
using namespace ConfigFileLayout;

// The label of a field of the record, found by the member that holds it.
template <class Owner> struct Label {
    int32_t Owner::*i32;
    double Owner::*f64;
    const char* text;
};
template <class Owner> constexpr Label<Owner> L(int32_t Owner::*member, const char* text) {
    return {member, nullptr, text};
}
template <class Owner> constexpr Label<Owner> L(double Owner::*member, const char* text) {
    return {nullptr, member, text};
}

const Label<D> kOptionLabels[] = {
    L(&D::m_nModel, "Model"),
    L(&D::m_bFFSK, "FFSK"),
    L(&D::m_bGMSK, "GMSK"),
    L(&D::m_bBusyPortCheck, "Busy port check"),
    L(&D::m_bBusyLockout, "Busy channel lockout"),
    L(&D::m_nTxTimeOut, "TX time-out time"),
    L(&D::m_bTxTimeOutOn, "TX time-out"),
    L(&D::m_bTxDelay, "TX delay"),
    L(&D::m_bMarkedIdle, "Marked idle"),
    L(&D::m_nScanDelay, "Scan delay time"),
    L(&D::m_nScanSpeed, "Scan speed time"),
    L(&D::m_bPowerSave, "Power save mode"),
    L(&D::m_nPowerSaveDelay, "Power save delay time"),
    L(&D::m_nGpsCycle, "GPS transmission cycle"),
    L(&D::m_nPowerSaveOn, "Power save ON time"),
    L(&D::m_nPowerSaveOff, "Power save OFF time"),
    L(&D::m_bHangOn, "Hang on"),
    L(&D::m_nHangOnTime, "Hang on time"),
    L(&D::m_bGps, "GPS"),
    L(&D::m_nGpsTxTime, "GPS data transmission time"),
    L(&D::m_nGpsDelay, "GPS data delay time"),
    L(&D::m_bTestMode, "Test mode"),
    L(&D::m_nMode, "Modem mode"),
    L(&D::m_nTxOffDelay, "TX off delay"),
    L(&D::m_nTxOnDelay, "TX on delay"),
    L(&D::m_nRxOnDelay, "RX on delay"),
    L(&D::m_bModem, "Modem"),
    L(&D::m_nBaudS, "Modem baud rate"),
    L(&D::m_nBaudN, "Modem baud rate"),
    L(&D::m_nBaseBlock, "Base block size"),
    L(&D::m_nPreamble, "Preamble data size"),
    L(&D::m_nWaitBusy, "Wait for busy time"),
    L(&D::m_nSizeOpt, "Size option"),
    L(&D::m_nFlowControl, "Flow control"),
    L(&D::m_nTxDelay1, "TX delay 1"),
    L(&D::m_nTxDelay2, "TX delay 2"),
    L(&D::m_bTxForcing, "TX forcing"),
    L(&D::m_bHangBeep, "Hang on beep"),
    L(&D::m_bTxToneGen, "TX tone generation"),
    L(&D::m_nStartBitErrors, "Start bit errors"),
    L(&D::m_bSquelch, "Squelch"),
    L(&D::m_bBaseBlockOn, "Base block"),
    L(&D::m_bInitDataForHT, "Initial data for HT"),
    L(&D::m_bAFSK, "AFSK"),
    L(&D::m_bBell202, "Bell 202"),
};

const Label<C> kChannelLabels[] = {
    L(&C::m_dRxFreq, "RX frequency"),
    L(&C::m_dTxFreq, "TX frequency"),
    L(&C::m_bScan, "Scan"),
    L(&C::m_nStep, "Step"),
    L(&C::m_bWide, "Width"),
    L(&C::m_nRxOpt, "RX option"),
    L(&C::m_nTxOpt, "TX option"),
    L(&C::m_dRxCtcss, "RX CTCSS"),
    L(&C::m_dTxCtcss, "TX CTCSS"),
    L(&C::m_nRxDcs, "RX DCS"),
    L(&C::m_nTxDcs, "TX DCS"),
    L(&C::m_nToneGroup, "Two-tone group"),
    L(&C::m_dToneAFreq, "Tone A frequency"),
    L(&C::m_dToneBFreq, "Tone B frequency"),
    L(&C::m_dToneADur, "Tone A duration"),
    L(&C::m_dToneBDur, "Tone B duration"),
    L(&C::m_bPowerHigh, "Power"),
};

template <class Owner, int N>
std::string LabelOf(const Field<Owner>& field, const Label<Owner> (&labels)[N]) {
    for (const Label<Owner>& label : labels) {
        if ((field.i32 && field.i32 == label.i32) || (field.f64 && field.f64 == label.f64))
            return label.text;
    }
    return "";
}

bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int start, int size) {
    for (int i = start; i < start + size; ++i) {
        if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)])
            return true;
    }
    return false;
}

// One field whose bytes differ: its channel (0 for none), where it lies and
// its label ("" for a field without one).
struct ChangedField {
    int channel;
    int offset; // in the file, for the file order
    std::string label;
    bool operator<(const ChangedField& other) const {
        return std::tie(channel, offset) < std::tie(other.channel, other.offset);
    }
};

// In file order, channels after the options.
std::set<ChangedField> ChangedRecordFields(const std::vector<uint8_t>& before,
                                           const std::vector<uint8_t>& after) {
    std::set<ChangedField> changed;
    for (const auto& field : kOptionFields) {
        if (Differs(before, after, field.offset, field.size))
            changed.insert({0, field.offset, LabelOf(field, kOptionLabels)});
    }
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        for (const auto& field : kChannelFields) {
            if (Differs(before, after, kChannelsOffset + kChannelRecordSize * i + field.offset,
                        field.size))
                changed.insert({i + 1, field.offset, LabelOf(field, kChannelLabels)});
        }
    }
    for (const auto& field : kTrailerFields) {
        if (Differs(before, after, field.offset, field.size))
            changed.insert({0, field.offset, "Factory settings"});
    }
    return changed;
}
} // namespace

std::string DescribeChange(const DocumentSnapshot& before, const DocumentSnapshot& after) {
    if (before == after)
        return "";
    if (before.file.size() != after.file.size())
        return "Options";
    const std::set<ChangedField> changed = ChangedRecordFields(before.file, after.file);
    if (changed.empty()) {
        if (before.pllIc != after.pllIc)
            return "PLL IC";
        return before.factory != after.factory ? "Factory settings" : "Pass-through data";
    }
    const ChangedField& first = *changed.begin();
    if (first.channel == 0)
        return first.label.empty() ? "Options" : first.label;
    const ChangedField& last = *changed.rbegin();
    if (first.channel != last.channel)
        return "Channels";
    if (changed.size() == 1 && !first.label.empty())
        return first.label + " of channel " + std::to_string(first.channel);
    return "Channel " + std::to_string(first.channel);
}
