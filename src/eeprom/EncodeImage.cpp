// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the 448-byte EEPROM image from the document, in the radio
// software's step order. Every step after the radio parameter bytes ORs its
// bits in; the check bytes need the channel steps before them.
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "eeprom/SafeConvert.h"
#include "eeprom/TwoTone.h"
#include "model/CWQ500Doc.h"
#include "model/ModelTable.h"
#include "model/ToneTables.h"

#include <cmath>
#include <cstring>

using namespace ImageLayout;

namespace {

bool On(int32_t flag) {
    return flag != 0;
}
bool Programmed(const CChannel& ch) {
    return ch.m_dRxFreq != 0;
}

void Or(ImageField f, int64_t value) {
    OrField(g_abImage, f, value);
}
void OrChannel(int channel, ImageField f, int64_t value) {
    OrField(g_abImage, f.At(ChannelBase(channel)), value);
}

// A step outside 1..3 is encoded as the radio's 7.5 kHz code, as m_nStep 0.
int StepCode(int32_t step) {
    for (int code = 0; code < 4; ++code)
        if (kStepByCode[code].step == step)
            return code;
    return kUnsetStepCode;
}

// Band segment boundaries (MHz) of the TX frequency by model: the segment
// is the number of boundaries at or below the frequency.
struct BandSegments {
    int count;
    double from[7];
};
constexpr BandSegments kVhfSegments = {2, {157, 165}};
constexpr BandSegments kUhfSegments = {2, {463, 477}};
constexpr BandSegments kVhfESegments = {7, {149.5, 153, 156.5, 160, 163.5, 167, 170.5}};
constexpr BandSegments kUhfESegments = {7, {455, 460, 465, 470, 475, 480, 485}};
constexpr const BandSegments* kSegmentsByModel[kModelCount] = {
    &kVhfSegments, &kUhfSegments, &kVhfSegments, &kUhfSegments, &kVhfESegments, &kUhfESegments};

int BandSegment(int32_t model, double txMhz) {
    if (model < 0 || model >= kModelCount)
        return 0;
    const BandSegments& table = *kSegmentsByModel[model];
    int segment = 0;
    for (int i = 0; i < table.count; ++i)
        if (txMhz >= table.from[i])
            segment = i + 1;
    return segment;
}

int CtcssCode(double tone) {
    const int index = CtcssIndex(tone);
    return index < 0 ? kCtcssNoMatchCode : kCtcssCodeFirst + index;
}
int DcsCode(int32_t code) {
    const int index = DcsIndex(code);
    return index < 0 ? kDcsNoMatchCode : kDcsCodeFirst + index;
}

// Synthesizer divider value of hz at the step: q rounded to six decimal
// places, then its integer part.
int64_t DividerValue(double hz, double stepHz) {
    const double q = hz / stepHz;
    return TruncToInt64(q + std::copysign(0.0000005, q));
}

// Counter B = n div 64, swallow A = n mod 64, on the two's-complement bits
// so that a damaged negative frequency stays defined.
void PutDivider(int channel, int64_t n, ImageField high, ImageField low, ImageField swallow) {
    const uint64_t bits = static_cast<uint64_t>(n);
    const uint64_t counterB = bits / kSwallowModulus;
    OrChannel(channel, swallow, static_cast<int64_t>(bits % kSwallowModulus));
    OrChannel(channel, low, static_cast<int64_t>(counterB & 0xFF));
    OrChannel(channel, high, static_cast<int64_t>((counterB >> 8) & 0xF));
}

// Step 2.
void PutRadioParameters(const CWQ500Doc& doc) {
    const uint8_t* f = doc.m_abFactory;
    Or(kFactory4, f[4]);
    Or(kFactory5, f[5]);
    Or(kFactory2, f[2]);
    Or(kFactory0, f[0]);
    Or(kFactory1, f[1]);
    Or(kFixed24, kFixed24Value);
    Or(kFixed25, kFixed25Value);
    for (int i = 0; i < kFactory8To11Count; ++i)
        Or(Byte(kFactory8To11First + i), f[8 + i]);
    Or(kFixed180, kFixed180Value);
    Or(kFactory13, f[13]);
    const bool ownByte182 = doc.m_nModel == 0 || doc.m_nModel == 2;
    Or(kFactory12, ownByte182 ? f[12] : kByte182OtherModels);
}

// Steps 3 to 6 for one programmed channel.
void PutChannel(const CWQ500Doc& doc, int i) {
    const CChannel& ch = doc.m_Channel[i];
    const int stepCode = StepCode(ch.m_nStep);
    const double stepHz = kStepByCode[stepCode].hz;
    OrChannel(i, kStepCode, stepCode);
    OrChannel(i, kPowerHigh, HasPowerSetting(doc.m_nModel) && On(ch.m_bPowerHigh));

    switch (ch.m_nRxOpt) {
    case 1:
        OrChannel(i, kRxCode, CtcssCode(ch.m_dRxCtcss));
        OrChannel(i, kRxIsCtcss, 1);
        break;
    case 2:
        OrChannel(i, kRxCode, DcsCode(ch.m_nRxDcs));
        OrChannel(i, kRxIsDcs, 1);
        break;
    case 3: {
        const bool known = ch.m_nToneGroup >= 0 && ch.m_nToneGroup < kTwoToneGroups;
        OrChannel(i, kRxCode, known ? kTwoToneCodeFirst + ch.m_nToneGroup : kBadToneGroupCode);
        break;
    }
    default:
        break;
    }
    if (ch.m_nTxOpt == 1)
        OrChannel(i, kTxCode, CtcssCode(ch.m_dTxCtcss));
    else if (ch.m_nTxOpt == 2)
        OrChannel(i, kTxCode, DcsCode(ch.m_nTxDcs));

    OrChannel(i, kNarrow, !On(ch.m_bWide));

    double rxHz = ch.m_dRxFreq * 1000000;
    if (IsVhfModel(doc.m_nModel))
        rxHz += kIntermediateFrequencyHz;
    else if (IsUhfModel(doc.m_nModel))
        rxHz -= kIntermediateFrequencyHz;
    PutDivider(i, DividerValue(rxHz, stepHz), kRxCounterBHigh, kRxCounterBLow, kRxSwallow);
    PutDivider(i, DividerValue(ch.m_dTxFreq * 1000000, stepHz), kTxCounterBHigh, kTxCounterBLow,
               kTxSwallow);
    const int segment = BandSegment(doc.m_nModel, ch.m_dTxFreq);
    OrChannel(i, IsEFamily(doc.m_nModel) ? kBandSegmentEFamily : kBandSegment, segment);
}

// Step 7.
void PutOptionFlagsAndScan(const CWQ500Doc& doc) {
    Or(kBusyPortCheck, On(doc.m_bBusyPortCheck));
    Or(kHangOn, On(doc.m_bHangOn));
    Or(kTxTimeOutOn, On(doc.m_bTxTimeOutOn));
    Or(kTxDelay, On(doc.m_bTxDelay));
    Or(kBusyLockout, On(doc.m_bBusyLockout));
    Or(kMarkedIdle, On(doc.m_bMarkedIdle));
    Or(kGpsInByte0, On(doc.m_bGps));
    Or(kTxTimeOut, doc.m_nTxTimeOut / 10);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        if (!On(doc.m_Channel[i].m_bScan))
            continue;
        Or(kAnyChannelScanned, 1);
        Or(Bit(kScanMapFirst + i / 8, i % 8), 1);
    }
    Or(kHangBeep, On(doc.m_bHangBeep));
}

// Steps 8 and 9.
void PutScanAndPowerSave(const CWQ500Doc& doc) {
    Or(kScanDelay, int64_t{doc.m_nScanDelay} + 1);
    Or(kByte4AlwaysSet, 1);
    Or(kScanSpeed, (int64_t{doc.m_nScanSpeed} - 10) / 10);
    if (On(doc.m_bPowerSave)) {
        Or(kPowerSave, 1);
        Or(kPowerSaveDelay, doc.m_nPowerSaveDelay);
        Or(kPowerSaveOff, (int64_t{doc.m_nPowerSaveOff} - 30) / 20);
    }
    if (doc.m_nPowerSaveOn != 0)
        Or(kPowerSaveOn, (int64_t{doc.m_nPowerSaveOn} - 20) / 10);
}

// Step 10: byte 10 and the hang-on time.
void PutFirstLastAndHangOn(const CWQ500Doc& doc) {
    int first = 0;
    while (first < CWQ500Doc::kChannels && !Programmed(doc.m_Channel[first]))
        ++first;
    if (first == CWQ500Doc::kChannels)
        first = 0;
    int last = CWQ500Doc::kChannels - 1;
    while (last >= 1 && !Programmed(doc.m_Channel[last]))
        --last;
    Or(kFirstChannel, first);
    Or(kLastChannel, last);
    if (On(doc.m_bHangOn))
        Or(kHangOnTime, ((int64_t{doc.m_nHangOnTime} / 2) - 90) / 5);
}

// Step 11.
void PutPresenceMaps(const CWQ500Doc& doc) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        if (Programmed(doc.m_Channel[i]))
            Or(Bit(kPresenceMapFirst + i / 8, i % 8), 1);
}

// Step 12.
void PutCheckBytes() {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const uint8_t* block = g_abImage + ChannelBase(i);
        unsigned sum = 0;
        bool counted = false;
        for (int k = 0; k < kCheckedBytes; ++k) {
            sum += block[k];
            counted = counted || (k < kCheckTriggerBytes && block[k] != 0);
        }
        if (counted)
            OrChannel(i, kCheckByte, 255 - sum % 256);
    }
}

// Step 14.
void PutTwoTone(const CWQ500Doc& doc) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const CChannel& ch = doc.m_Channel[i];
        if (ch.m_nRxOpt != 3 || ch.m_nToneGroup < 0 || ch.m_nToneGroup >= kTwoToneGroups)
            continue;
        const bool both = ch.m_nToneGroup == 2;
        const EncodedTone tones[kTones] = {EncodeTone(ch.m_dToneAFreq, ch.m_dToneADur, both),
                                           EncodeTone(ch.m_dToneBFreq, ch.m_dToneBDur, both)};
        const int block = TwoToneBase(i);
        for (int t = 0; t < kTones; ++t) {
            const ToneLayout& at = kToneLayout[t];
            const int window = at.WindowBase(i);
            Or(Byte(window + kWindowLonger), tones[t].windowLonger);
            Or(Byte(window + kWindowShorter), tones[t].windowShorter);
            PutWord(g_abImage, block + at.periodCount, tones[t].periodCount);
            PutWord(g_abImage, block + at.durationCount, tones[t].durationCount);
            Or(at.periods.At(block), tones[t].periods);
            Or(at.range.At(block), tones[t].rangeFlag);
        }
    }
}

// Step 15.
void PutBandAndGps(const CWQ500Doc& doc) {
    Or(kUhfBand, IsUhfModel(doc.m_nModel));
    Or(kGps, On(doc.m_bGps));
    Or(kPllIc, doc.m_nPllIc == 1);
    Or(kEFamilyOrBaseBlock, IsEFamily(doc.m_nModel));
    Or(kGpsDelay, (int64_t{doc.m_nGpsDelay} - 50) / 10);
    Or(kGpsTxTime, doc.m_nGpsTxTime);
    Or(kGpsCycle, int64_t{doc.m_nGpsCycle} + 1);
}

// Step 16.
void PutPassThru(const CWQ500Doc& doc) {
    for (int g = 0; g < kPassThruGroups; ++g)
        for (int k = 0; k < kPassThruGroupSize; ++k)
            Or(Byte(kPassThruFirst + kPassThruGroupSize * g + k), doc.m_anPassThru[k][g]);
}

int BaudCode(const CWQ500Doc& doc) {
    if (!On(doc.m_bModem))
        return 0;
    if (On(doc.m_bGMSK))
        return doc.m_nBaudS == 1 ? 4 : 0;
    if (On(doc.m_bFFSK)) {
        const bool valid =
            doc.m_nBaudS >= 0 && doc.m_nBaudS <= 2 && doc.m_nBaudN >= 0 && doc.m_nBaudN <= 1;
        return valid ? doc.m_nBaudS * 4 + doc.m_nBaudN : 0;
    }
    return 0;
}

// Step 17; the only change the encoder makes to the document.
void PutModemMode(CWQ500Doc& doc) {
    if (doc.m_nMode != 1)
        doc.m_nMode = 2;
    Or(kGmsk, On(doc.m_bGMSK));
    Or(kTxForcing, On(doc.m_bTxForcing));
    Or(kDumbMode, doc.m_nMode == 1);
    Or(kModem, On(doc.m_bModem));
    Or(kBaudCode, BaudCode(doc));
    Or(kTxToneGen, On(doc.m_bTxToneGen));
}

// Step 18.
void PutModemDelays(const CWQ500Doc& doc) {
    Or(kTxOnDelay, doc.m_nTxOnDelay / 2);
    Or(kTxOffDelay, doc.m_nTxOffDelay / 2);
    Or(kRxOnDelay, doc.m_nRxOnDelay / 2);
}

// Step 19.
void PutModemOptionsAndModel(const CWQ500Doc& doc) {
    Or(kBaseBlock, doc.m_nBaseBlock >= 1 ? int64_t{doc.m_nBaseBlock} + 1 : 0);
    Or(kPreamble, doc.m_nPreamble);
    Or(kWaitBusy, doc.m_nWaitBusy);
    Or(kStartBitErrors, doc.m_nStartBitErrors);
    Or(kAfsk, On(doc.m_bAFSK));
    Or(kBell202, On(doc.m_bBell202));
    Or(kFlowControl, doc.m_nFlowControl);
    Or(kInitDataForHT, On(doc.m_bInitDataForHT));
    Or(kTxDelay1, doc.m_nTxDelay1);
    Or(kTxDelay2, doc.m_nTxDelay2);
    Or(kUhfModem, IsUhfModel(doc.m_nModel));
    Or(kEFamilyOrBaseBlock, On(doc.m_bBaseBlockOn));
    for (ImageField bit : kByte181AlwaysSet)
        Or(bit, 1);
    Or(kSquelchDisabled, !On(doc.m_bSquelch));
    Or(kPowerModel, HasPowerSetting(doc.m_nModel));
    Or(kByte182AlwaysSet, doc.m_nModel == 0 || doc.m_nModel == 2);
    Or(kVhfMarker, IsVhfModel(doc.m_nModel) ? kVhfMarkerValue : 0);
}

} // namespace

void EncodeImage(CWQ500Doc& doc) {
    std::memset(g_abImage, 0, sizeof g_abImage);
    std::memset(g_abReadImage, 0, sizeof g_abReadImage);
    PutRadioParameters(doc);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        if (Programmed(doc.m_Channel[i]))
            PutChannel(doc, i);
    PutOptionFlagsAndScan(doc);
    PutScanAndPowerSave(doc);
    PutFirstLastAndHangOn(doc);
    PutPresenceMaps(doc);
    PutCheckBytes();
    Or(kFixed12, kFixed12Value);
    Or(kFixed13, kFixed13Value);
    PutTwoTone(doc);
    PutBandAndGps(doc);
    PutPassThru(doc);
    PutModemMode(doc);
    PutModemDelays(doc);
    PutModemOptionsAndModel(doc);
}
