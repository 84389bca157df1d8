// SPDX-License-Identifier: GPL-3.0-or-later
// The address map of the radio's 448-byte EEPROM image: every byte and bit
// field the encoder writes and the decoder reads, named once here.
#pragma once

#include "model/FieldLists.h"

#include <cstdint>

namespace ImageLayout {

// A bit field of one image byte: `width` bits starting at bit `lowBit`
// (bit 7 is the most significant). For channel and two-tone blocks the
// address is relative to the block's first byte.
struct ImageField {
    int address;
    int lowBit;
    int width;
    constexpr unsigned Mask() const { return (1u << width) - 1u; }
    constexpr int HighBit() const { return lowBit + width - 1; }
    constexpr ImageField At(int base) const { return {base + address, lowBit, width}; }
};

constexpr ImageField Byte(int address) {
    return {address, 0, 8};
}
constexpr ImageField Bit(int address, int bit) {
    return {address, bit, 1};
}

// Bytes 0..31: system, scan, GPS and modem options, radio parameter bytes.
constexpr ImageField kBusyPortCheck = Bit(0, 7);
constexpr ImageField kHangOn = Bit(0, 6);
constexpr ImageField kTxTimeOutOn = Bit(0, 5);
constexpr ImageField kTxDelay = Bit(0, 4);
constexpr ImageField kBusyLockout = Bit(0, 3);
constexpr ImageField kMarkedIdle = Bit(0, 2);
constexpr ImageField kGpsInByte0 = Bit(0, 1);
constexpr ImageField kAnyChannelScanned = Bit(0, 0);
constexpr ImageField kTxTimeOut = Byte(1);   // seconds / 10
constexpr int kScanMapFirst = 2;             // bit i of byte 2 + j: m_scan of m_channel[8 * j + i]
constexpr ImageField kScanDelay = {4, 4, 4}; // index + 1 = seconds
constexpr ImageField kByte4AlwaysSet = Bit(4, 3);
constexpr ImageField kUhfBand = Bit(4, 2);
constexpr ImageField kGps = Bit(4, 1);
constexpr ImageField kPllIc = Bit(4, 0);
constexpr ImageField kScanSpeed = Byte(5); // (ms - 10) / 10
constexpr ImageField kPowerSave = Bit(6, 7);
constexpr ImageField kPowerSaveDelay = {6, 4, 3};
constexpr ImageField kPowerSaveOff = {6, 0, 4}; // (ms - 30) / 20
constexpr ImageField kPowerSaveOn = Byte(7);    // (ms - 20) / 10
constexpr int kPresenceMapFirst = 8; // bit i of byte 8 + j: m_channel[8 * j + i] programmed
constexpr ImageField kFirstChannel = {10, 0, 4};
constexpr ImageField kLastChannel = {10, 4, 4};
constexpr ImageField kTxToneGen = Bit(11, 7);
constexpr ImageField kFactory2 = {11, 0, 7};
constexpr ImageField kFixed12 = Byte(12);
constexpr ImageField kFixed13 = Byte(13);
constexpr ImageField kFactory4 = Byte(14);
constexpr ImageField kFactory5 = Byte(15);
constexpr ImageField kFactory0 = Byte(16);   // the write replaces it by the firmware's code
constexpr ImageField kHangOnTime = Byte(17); // (ms - 180) / 10
constexpr ImageField kHangBeep = Bit(18, 7);
constexpr ImageField kFactory1 = {18, 0, 7};
constexpr ImageField kGmsk = Bit(19, 7);
constexpr ImageField kTxForcing = Bit(19, 6);
constexpr ImageField kDumbMode = Bit(19, 5);
constexpr ImageField kModem = Bit(19, 4);
constexpr ImageField kBaudCode = {19, 0, 4};
constexpr ImageField kTxOnDelay = Byte(20);  // ms / 2
constexpr ImageField kTxOffDelay = Byte(21); // ms / 2
constexpr ImageField kRxOnDelay = Byte(22);  // ms / 2
constexpr ImageField kGpsDelay = Byte(23);   // (s - 50) / 10
constexpr ImageField kFixed24 = Byte(24);
constexpr ImageField kFixed25 = Byte(25);
constexpr int kFactory8To11First = 26; // bytes 26..29 = m_factory[8..11]
constexpr int kFactory8To11Count = 4;
constexpr ImageField kGpsTxTime = Byte(30);
constexpr ImageField kGpsCycle = Byte(31); // index + 1 = hours

constexpr uint8_t kFixed12Value = 0x23;
constexpr uint8_t kFixed13Value = 0x1D;
constexpr uint8_t kFixed24Value = 0x11;
constexpr uint8_t kFixed25Value = 0x0F;

// Channel blocks: 16 blocks of 9 bytes from byte 32.
constexpr int kChannelFirst = 32;
constexpr int kChannelBlockSize = 9;
constexpr int ChannelBase(int channel) {
    return kChannelFirst + kChannelBlockSize * channel;
}
constexpr ImageField kStepCode = {0, 6, 2};
constexpr ImageField kNarrow = Bit(0, 5);
constexpr ImageField kPowerHigh = Bit(0, 4);
constexpr ImageField kRxCounterBHigh = {0, 0, 4}; // counter B bits 11..8
constexpr ImageField kRxCounterBLow = Byte(1);    // counter B bits 7..0
constexpr ImageField kRxSwallow = Byte(2);        // swallow count A, 0..63
constexpr ImageField kRxCode = Byte(3);
constexpr ImageField kRxIsDcs = Bit(4, 7);
constexpr ImageField kRxIsCtcss = Bit(4, 6);
constexpr ImageField kBandSegment = {4, 4, 2};        // models 0 to 3
constexpr ImageField kBandSegmentEFamily = {4, 3, 3}; // models 4 and 5
constexpr ImageField kTxCounterBHigh = {4, 0, 4};     // ORed over the E family's band segment
constexpr ImageField kTxCounterBLow = Byte(5);
constexpr ImageField kTxSwallow = Byte(6);
constexpr ImageField kTxCode = Byte(7);
constexpr ImageField kCheckByte = Byte(8);
constexpr int kCheckedBytes = 8;      // the check byte covers bytes +0..+7
constexpr int kCheckTriggerBytes = 3; // only a block with a non-zero +0, +1 or +2 gets one
// The decoder takes only three of the four high counter bits.
constexpr ImageField kRxCounterBHighRead = {0, 0, 3};
constexpr ImageField kTxCounterBHighRead = {4, 0, 3};

// Synthesizer words: divider value n = B * 64 + A at the channel's step;
// the receiver's n includes the 45.1 MHz intermediate frequency (added on
// VHF, subtracted on UHF).
constexpr double kIntermediateFrequencyHz = 45100000.0;
constexpr int kSwallowModulus = 64;
struct StepRow {
    ChannelStep step;
    double hz;
};
// Indexed by the step code of bits 7..6 of byte +0.
constexpr StepRow kStepByCode[4] = {{ChannelStep::Khz2_5, 2500},
                                    {ChannelStep::Khz5, 5000},
                                    {ChannelStep::Khz6_25, 6250},
                                    {ChannelStep::NotSet, 7500}};
constexpr int kUnsetStepCode = 3;

// The step code of a channel's step: NotSet, and any number outside the
// list, as the radio's 7.5 kHz code.
constexpr int StepCodeOf(ChannelStep step) {
    for (int code = 0; code < kUnsetStepCode; ++code)
        if (kStepByCode[code].step == step)
            return code;
    return kUnsetStepCode;
}

// Signalling codes, one byte per direction.
constexpr int kNoSignalling = 0;
constexpr int kCtcssCodeFirst = 1;     // 1 + tone position
constexpr int kDcsCodeFirst = 50;      // 50 + code position
constexpr int kTwoToneCodeFirst = 154; // 154 + tone group
// The code of a two-tone group, and the group of a code from 154 on.
constexpr int TwoToneCodeOf(ToneGroup group) {
    return kTwoToneCodeFirst + static_cast<int>(group);
}
constexpr ToneGroup ToneGroupOfCode(int code) {
    return static_cast<ToneGroup>(code - kTwoToneCodeFirst);
}
constexpr int kTwoToneBothCode = TwoToneCodeOf(ToneGroup::Both);
constexpr int kCtcssNoMatchCode = 49;
constexpr int kDcsNoMatchCode = 104;
constexpr int kBadToneGroupCode = 8;

// Bytes 176..184: modem options, model bits, radio parameter bytes.
constexpr ImageField kBaseBlock = {176, 0, 4}; // 0 = NONE, else index + 1
constexpr ImageField kPreamble = {176, 4, 4};
constexpr ImageField kWaitBusy = {177, 0, 4};
constexpr ImageField kStartBitErrors = {177, 4, 2};
constexpr ImageField kAfsk = Bit(177, 6);
constexpr ImageField kBell202 = Bit(177, 7);
constexpr ImageField kFlowControl = {178, 0, 2};
constexpr ImageField kInitDataForHT = Bit(178, 2);
constexpr ImageField kUhfModem = Bit(178, 3);
constexpr ImageField kTxDelay1 = {178, 4, 4};
constexpr ImageField kTxDelay2 = {179, 5, 3};
constexpr ImageField kFixed180 = Byte(180);
constexpr ImageField kEFamilyOrBaseBlock = Bit(181, 7);
constexpr ImageField kByte181AlwaysSet[] = {Bit(181, 6), Bit(181, 5), Bit(181, 2)};
constexpr ImageField kSquelchDisabled = Bit(181, 1);
constexpr ImageField kPowerModel = Bit(181, 0); // the models with a power setting
constexpr ImageField kFactory12 = Byte(182);
constexpr ImageField kByte182AlwaysSet = Bit(182, 5);
constexpr ImageField kVhfMarker = Byte(183);
constexpr ImageField kFactory13 = Byte(184);
constexpr uint8_t kFixed180Value = 0x40;
constexpr uint8_t kByte182OtherModels = 0x20; // models other than the WQ510 and WQ610
constexpr uint8_t kVhfMarkerValue = 0xFF;
constexpr int kReservedFirst = 185;
constexpr int kReservedLast = 191;

// Two-tone data: tolerance windows of 2 bytes per channel per tone, and
// blocks of 10 bytes per channel from byte 256.
constexpr int kWindowSize = 2;
constexpr int kWindowLonger = 0;  // Dlo: how many µs longer the periods may be
constexpr int kWindowShorter = 1; // Dhi: how many µs shorter
constexpr int kTwoToneFirst = 256;
constexpr int kTwoToneBlockSize = 10;
constexpr int TwoToneBase(int channel) {
    return kTwoToneFirst + kTwoToneBlockSize * channel;
}

struct ToneLayout {
    int windowFirst;    // window of channel i at windowFirst + 2 * i
    int periodCount;    // word, offset in the two-tone block
    int durationCount;  // word, offset in the two-tone block
    ImageField periods; // P, 1..16
    ImageField range;   // range flag
    constexpr int WindowBase(int channel) const { return windowFirst + kWindowSize * channel; }
};
constexpr int kTones = 2; // Tone A, Tone B
constexpr ToneLayout kToneLayout[kTones] = {
    {192, 0, 2, {8, 0, 6}, Bit(8, 7)},
    {224, 4, 6, {9, 0, 6}, Bit(9, 7)},
};

// Pass-through block: byte 416 + 4 * g + k = m_passThru[k][g].
constexpr int kPassThruFirst = 416;
constexpr int kPassThruGroups = 8;
constexpr int kPassThruGroupSize = 4;

} // namespace ImageLayout
