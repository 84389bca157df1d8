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

using namespace ImageLayout;

namespace {

bool On(Flag flag) {
    return flag != 0;
}
bool Programmed(const CChannel& ch) {
    return ch.m_dRxFreq != 0;
}

void OrChannel(EepromImage& image, int channel, ImageField f, int64_t value) {
    image.OrField(f.At(ChannelBase(channel)), value);
}

// A step outside 1..3 is encoded as the radio's 7.5 kHz code, as m_nStep 0.
int StepCode(int32_t step) {
    for (int code = 0; code < 4; ++code)
        if (kStepByCode[code].step == step)
            return code;
    return kUnsetStepCode;
}

// The WQ510 and WQ610, the VHF models outside the E family, keep their own
// factory byte 12 in byte 182.
bool OwnsByte182(Model model) {
    return IsVhfModel(model) && !IsFamily(model, Family::WQ600E);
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

int BandSegment(Model model, double txMhz) {
    if (!FindModel(model))
        return 0;
    const bool eFamily = IsFamily(model, Family::WQ600E);
    const BandSegments& table = IsVhfModel(model) ? (eFamily ? kVhfESegments : kVhfSegments)
                                                  : (eFamily ? kUhfESegments : kUhfSegments);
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
void PutDivider(EepromImage& image, int channel, int64_t n, ImageField high, ImageField low,
                ImageField swallow) {
    const uint64_t bits = static_cast<uint64_t>(n);
    const uint64_t counterB = bits / kSwallowModulus;
    OrChannel(image, channel, swallow, static_cast<int64_t>(bits % kSwallowModulus));
    OrChannel(image, channel, low, static_cast<int64_t>(counterB & 0xFF));
    OrChannel(image, channel, high, static_cast<int64_t>((counterB >> 8) & 0xF));
}

// Step 2.
void PutRadioParameters(EepromImage& image, const CWQ500Doc& doc) {
    const uint8_t* f = doc.m_abFactory;
    image.OrField(kFactory4, f[4]);
    image.OrField(kFactory5, f[5]);
    image.OrField(kFactory2, f[2]);
    image.OrField(kFactory0, f[0]);
    image.OrField(kFactory1, f[1]);
    image.OrField(kFixed24, kFixed24Value);
    image.OrField(kFixed25, kFixed25Value);
    for (int i = 0; i < kFactory8To11Count; ++i)
        image.OrField(Byte(kFactory8To11First + i), f[8 + i]);
    image.OrField(kFixed180, kFixed180Value);
    image.OrField(kFactory13, f[13]);
    const bool ownByte182 = OwnsByte182(doc.m_nModel);
    image.OrField(kFactory12, ownByte182 ? f[12] : kByte182OtherModels);
}

// Steps 3 to 6 for one programmed channel.
void PutChannel(EepromImage& image, const CWQ500Doc& doc, int i) {
    const CChannel& ch = doc.m_Channel[i];
    const int stepCode = StepCode(ch.m_nStep);
    const double stepHz = kStepByCode[stepCode].hz;
    OrChannel(image, i, kStepCode, stepCode);
    OrChannel(image, i, kPowerHigh, HasPowerSetting(doc.m_nModel) && On(ch.m_bPowerHigh));

    switch (ch.m_nRxOpt) {
    case Signalling::Ctcss:
        OrChannel(image, i, kRxCode, CtcssCode(ch.m_dRxCtcss));
        OrChannel(image, i, kRxIsCtcss, 1);
        break;
    case Signalling::Dcs:
        OrChannel(image, i, kRxCode, DcsCode(ch.m_nRxDcs));
        OrChannel(image, i, kRxIsDcs, 1);
        break;
    case Signalling::TwoTone: {
        const bool known = ch.m_nToneGroup >= 0 && ch.m_nToneGroup < kTwoToneGroups;
        OrChannel(image, i, kRxCode,
                  known ? kTwoToneCodeFirst + ch.m_nToneGroup : kBadToneGroupCode);
        break;
    }
    default:
        break;
    }
    if (ch.m_nTxOpt == Signalling::Ctcss)
        OrChannel(image, i, kTxCode, CtcssCode(ch.m_dTxCtcss));
    else if (ch.m_nTxOpt == Signalling::Dcs)
        OrChannel(image, i, kTxCode, DcsCode(ch.m_nTxDcs));

    OrChannel(image, i, kNarrow, !On(ch.m_bWide));

    double rxHz = ch.m_dRxFreq * 1000000;
    if (IsVhfModel(doc.m_nModel))
        rxHz += kIntermediateFrequencyHz;
    else if (IsUhfModel(doc.m_nModel))
        rxHz -= kIntermediateFrequencyHz;
    PutDivider(image, i, DividerValue(rxHz, stepHz), kRxCounterBHigh, kRxCounterBLow, kRxSwallow);
    PutDivider(image, i, DividerValue(ch.m_dTxFreq * 1000000, stepHz), kTxCounterBHigh,
               kTxCounterBLow, kTxSwallow);
    const int segment = BandSegment(doc.m_nModel, ch.m_dTxFreq);
    OrChannel(image, i, IsFamily(doc.m_nModel, Family::WQ600E) ? kBandSegmentEFamily : kBandSegment,
              segment);
}

// Step 7.
void PutOptionFlagsAndScan(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kBusyPortCheck, On(doc.m_bBusyPortCheck));
    image.OrField(kHangOn, On(doc.m_bHangOn));
    image.OrField(kTxTimeOutOn, On(doc.m_bTxTimeOutOn));
    image.OrField(kTxDelay, On(doc.m_bTxDelay));
    image.OrField(kBusyLockout, On(doc.m_bBusyLockout));
    image.OrField(kMarkedIdle, On(doc.m_bMarkedIdle));
    image.OrField(kGpsInByte0, On(doc.m_bGps));
    image.OrField(kTxTimeOut, doc.m_nTxTimeOut / 10);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        if (!On(doc.m_Channel[i].m_bScan))
            continue;
        image.OrField(kAnyChannelScanned, 1);
        image.OrField(Bit(kScanMapFirst + i / 8, i % 8), 1);
    }
    image.OrField(kHangBeep, On(doc.m_bHangBeep));
}

// Steps 8 and 9.
void PutScanAndPowerSave(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kScanDelay, int64_t{doc.m_nScanDelay} + 1);
    image.OrField(kByte4AlwaysSet, 1);
    image.OrField(kScanSpeed, (int64_t{doc.m_nScanSpeed} - 10) / 10);
    if (On(doc.m_bPowerSave)) {
        image.OrField(kPowerSave, 1);
        image.OrField(kPowerSaveDelay, doc.m_nPowerSaveDelay);
        image.OrField(kPowerSaveOff, (int64_t{doc.m_nPowerSaveOff} - 30) / 20);
    }
    if (doc.m_nPowerSaveOn != 0)
        image.OrField(kPowerSaveOn, (int64_t{doc.m_nPowerSaveOn} - 20) / 10);
}

// Step 10: byte 10 and the hang-on time.
void PutFirstLastAndHangOn(EepromImage& image, const CWQ500Doc& doc) {
    int first = 0;
    while (first < CWQ500Doc::kChannels && !Programmed(doc.m_Channel[first]))
        ++first;
    if (first == CWQ500Doc::kChannels)
        first = 0;
    int last = CWQ500Doc::kChannels - 1;
    while (last >= 1 && !Programmed(doc.m_Channel[last]))
        --last;
    image.OrField(kFirstChannel, first);
    image.OrField(kLastChannel, last);
    if (On(doc.m_bHangOn))
        image.OrField(kHangOnTime, ((int64_t{doc.m_nHangOnTime} / 2) - 90) / 5);
}

// Step 11.
void PutPresenceMaps(EepromImage& image, const CWQ500Doc& doc) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        if (Programmed(doc.m_Channel[i]))
            image.OrField(Bit(kPresenceMapFirst + i / 8, i % 8), 1);
}

// Step 12.
void PutCheckBytes(EepromImage& image) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const uint8_t* block = image.data() + ChannelBase(i);
        unsigned sum = 0;
        bool counted = false;
        for (int k = 0; k < kCheckedBytes; ++k) {
            sum += block[k];
            counted = counted || (k < kCheckTriggerBytes && block[k] != 0);
        }
        if (counted)
            OrChannel(image, i, kCheckByte, 255 - sum % 256);
    }
}

// Step 14.
void PutTwoTone(EepromImage& image, const CWQ500Doc& doc) {
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        const CChannel& ch = doc.m_Channel[i];
        if (ch.m_nRxOpt != Signalling::TwoTone || ch.m_nToneGroup < 0 ||
            ch.m_nToneGroup >= kTwoToneGroups)
            continue;
        const bool both = ch.m_nToneGroup == 2;
        const EncodedTone tones[kTones] = {EncodeTone(ch.m_dToneAFreq, ch.m_dToneADur, both),
                                           EncodeTone(ch.m_dToneBFreq, ch.m_dToneBDur, both)};
        const int block = TwoToneBase(i);
        for (int t = 0; t < kTones; ++t) {
            const ToneLayout& at = kToneLayout[t];
            const int window = at.WindowBase(i);
            image.OrField(Byte(window + kWindowLonger), tones[t].windowLonger);
            image.OrField(Byte(window + kWindowShorter), tones[t].windowShorter);
            image.PutWord(block + at.periodCount, tones[t].periodCount);
            image.PutWord(block + at.durationCount, tones[t].durationCount);
            image.OrField(at.periods.At(block), tones[t].periods);
            image.OrField(at.range.At(block), tones[t].rangeFlag);
        }
    }
}

// Step 15.
void PutBandAndGps(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kUhfBand, IsUhfModel(doc.m_nModel));
    image.OrField(kGps, On(doc.m_bGps));
    image.OrField(kPllIc, doc.m_nPllIc == 1);
    image.OrField(kEFamilyOrBaseBlock, IsFamily(doc.m_nModel, Family::WQ600E));
    image.OrField(kGpsDelay, (int64_t{doc.m_nGpsDelay} - 50) / 10);
    image.OrField(kGpsTxTime, doc.m_nGpsTxTime);
    image.OrField(kGpsCycle, int64_t{doc.m_nGpsCycle} + 1);
}

// Step 16.
void PutPassThru(EepromImage& image, const CWQ500Doc& doc) {
    for (int g = 0; g < kPassThruGroups; ++g)
        for (int k = 0; k < kPassThruGroupSize; ++k)
            image.OrField(Byte(kPassThruFirst + kPassThruGroupSize * g + k),
                          doc.m_anPassThru[k][g]);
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

// Step 17. Its change to the document is SettleModemMode.
void PutModemMode(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kGmsk, On(doc.m_bGMSK));
    image.OrField(kTxForcing, On(doc.m_bTxForcing));
    image.OrField(kDumbMode, doc.m_nMode == 1);
    image.OrField(kModem, On(doc.m_bModem));
    image.OrField(kBaudCode, BaudCode(doc));
    image.OrField(kTxToneGen, On(doc.m_bTxToneGen));
}

// Step 18.
void PutModemDelays(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kTxOnDelay, doc.m_nTxOnDelay / 2);
    image.OrField(kTxOffDelay, doc.m_nTxOffDelay / 2);
    image.OrField(kRxOnDelay, doc.m_nRxOnDelay / 2);
}

// Step 19.
void PutModemOptionsAndModel(EepromImage& image, const CWQ500Doc& doc) {
    image.OrField(kBaseBlock, doc.m_nBaseBlock >= 1 ? int64_t{doc.m_nBaseBlock} + 1 : 0);
    image.OrField(kPreamble, doc.m_nPreamble);
    image.OrField(kWaitBusy, doc.m_nWaitBusy);
    image.OrField(kStartBitErrors, doc.m_nStartBitErrors);
    image.OrField(kAfsk, On(doc.m_bAFSK));
    image.OrField(kBell202, On(doc.m_bBell202));
    image.OrField(kFlowControl, doc.m_nFlowControl);
    image.OrField(kInitDataForHT, On(doc.m_bInitDataForHT));
    image.OrField(kTxDelay1, doc.m_nTxDelay1);
    image.OrField(kTxDelay2, doc.m_nTxDelay2);
    image.OrField(kUhfModem, IsUhfModel(doc.m_nModel));
    image.OrField(kEFamilyOrBaseBlock, On(doc.m_bBaseBlockOn));
    for (ImageField bit : kByte181AlwaysSet)
        image.OrField(bit, 1);
    image.OrField(kSquelchDisabled, !On(doc.m_bSquelch));
    image.OrField(kPowerModel, HasPowerSetting(doc.m_nModel));
    image.OrField(kByte182AlwaysSet, OwnsByte182(doc.m_nModel));
    image.OrField(kVhfMarker, IsVhfModel(doc.m_nModel) ? kVhfMarkerValue : 0);
}

} // namespace

EepromImage EncodeImage(const CWQ500Doc& doc) {
    EepromImage image{};
    PutRadioParameters(image, doc);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        if (Programmed(doc.m_Channel[i]))
            PutChannel(image, doc, i);
    PutOptionFlagsAndScan(image, doc);
    PutScanAndPowerSave(image, doc);
    PutFirstLastAndHangOn(image, doc);
    PutPresenceMaps(image, doc);
    PutCheckBytes(image);
    image.OrField(kFixed12, kFixed12Value);
    image.OrField(kFixed13, kFixed13Value);
    PutTwoTone(image, doc);
    PutBandAndGps(image, doc);
    PutPassThru(image, doc);
    PutModemMode(image, doc);
    PutModemDelays(image, doc);
    PutModemOptionsAndModel(image, doc);
    return image;
}

void SettleModemMode(CWQ500Doc& doc) {
    if (doc.m_nMode != 1)
        doc.m_nMode = 2;
}
