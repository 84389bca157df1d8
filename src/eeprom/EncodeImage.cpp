// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the 448-byte EEPROM image from the document, in the radio
// software's step order. Every step after the radio parameter bytes ORs its
// bits in; the check bytes need the channel steps before them.
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "eeprom/SafeConvert.h"
#include "eeprom/TwoTone.h"
#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/ModelTable.h"
#include "model/ToneTables.h"

#include <cmath>

using namespace ImageLayout;

namespace {

// Turns a Document into the radio's image by running a fixed sequence of Put steps over one
// EepromImage that starts as all zeros. Nearly every step goes through OrField, so bits accumulate
// and no later step clears what an earlier one set. Programmed channels are encoded first, and
// PutCheckBytes then sums their blocks, so a step that alters a summed byte has to run before it.
// Values too wide for their field are masked, not rejected. The document is only read here;
// SettleModemMode is the one function that changes it.
bool On(Flag flag) {
    return flag != 0;
}
// The receive frequency alone decides this. PutChannel, the presence map and the first and last
// channel all rely on this test, so they agree on which channels exist.
bool Programmed(const ChannelSettings& ch) {
    return ch.m_rxFreq != 0;
}

// Channel fields are laid out as offsets in a block; At moves f to the absolute address for this
// channel.
void OrChannel(EepromImage& image, int channel, ImageField f, int64_t value) {
    image.OrField(f.At(ChannelBase(channel)), value);
}

// The WQ510 and WQ610, the VHF models outside the E family, keep their own
// factory byte 12 in byte 182.
bool OwnsByte182(Model model) {
    return IsVhfModel(model) && !IsFamily(model, Family::WQ600E);
}

// Band segment boundaries (MHz) of the TX frequency by model: the segment
// is the number of boundaries at or below the frequency.
struct BandSegments {
    // Number of entries of from in use. The rest of a two-entry table is zero, and a loop running
    // into those zeros would match every frequency.
    int count;
    double from[7];
};
constexpr BandSegments kVhfSegments = {2, {157, 165}};
constexpr BandSegments kUhfSegments = {2, {463, 477}};
constexpr BandSegments kVhfESegments = {7, {149.5, 153, 156.5, 160, 163.5, 167, 170.5}};
constexpr BandSegments kUhfESegments = {7, {455, 460, 465, 470, 475, 480, 485}};

// The last boundary reached wins, so each table must ascend. A non-E VHF model at 160 MHz passes
// 157 but not 165 and gets 1; an E family UHF model at exactly 470 passes four boundaries and gets
// 4.
int BandSegment(Model model, double txMhz) {
    // Without this exit an unknown model would still be given one of the four tables.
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

// The code is the tone's position in the tone table plus a base, so reordering that table would
// change the images. A tone not in the table gets a reserved code instead of a negative one.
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
    // Division can leave a whole quotient slightly short, and truncation would then lose a full
    // step: 29999.9999999 becomes 30000.0000004 and yields 30000. copysign pushes negative
    // quotients away from zero in the same way.
    return TruncToInt64(q + std::copysign(0.0000005, q));
}

// Counter B = n div 64, swallow A = n mod 64, on the two's-complement bits
// so that a damaged negative frequency stays defined.
void PutDivider(EepromImage& image, int channel, int64_t n, ImageField high, ImageField low,
                ImageField swallow) {
    // For n = 30000, B is 468 and A is 48; 468 is 0x1D4, so low gets 0xD4 and high gets 1. Only 12
    // bits of B are stored, so n from 262144 upwards loses its top bits.
    const uint64_t bits = static_cast<uint64_t>(n);
    const uint64_t counterB = bits / kSwallowModulus;
    OrChannel(image, channel, swallow, static_cast<int64_t>(bits % kSwallowModulus));
    OrChannel(image, channel, low, static_cast<int64_t>(counterB & 0xFF));
    OrChannel(image, channel, high, static_cast<int64_t>((counterB >> 8) & 0xF));
}

// Step 2.
void PutRadioParameters(EepromImage& image, const Document& doc) {
    const uint8_t* f = doc.m_factory;
    image.OrField(kFactory4, f[4]);
    image.OrField(kFactory5, f[5]);
    image.OrField(kFactory2, f[2]);
    image.OrField(kFactory0, f[0]);
    image.OrField(kFactory1, f[1]);
    // These bytes get constants; m_factory[6] and m_factory[7] are not consulted when encoding.
    image.OrField(kFixed24, kFixed24Value);
    image.OrField(kFixed25, kFixed25Value);
    for (int i = 0; i < kFactory8To11Count; ++i)
        image.OrField(Byte(kFactory8To11First + i), f[8 + i]);
    image.OrField(kFixed180, kFixed180Value);
    image.OrField(kFactory13, f[13]);
    const bool ownByte182 = OwnsByte182(doc.m_model);
    // The models that keep their own byte here also get kByte182AlwaysSet ORed in by
    // PutModemOptionsAndModel.
    image.OrField(kFactory12, ownByte182 ? f[12] : kByte182OtherModels);
}

// Steps 3 to 6 for one programmed channel.
void PutChannel(EepromImage& image, const Document& doc, int i) {
    const ChannelSettings& ch = doc.m_channel[i];
    // The same code is stored and used to look up the hertz for both dividers, which keeps the
    // counters consistent with the step the image declares.
    const int stepCode = StepCodeOf(ch.m_step);
    const double stepHz = kStepByCode[stepCode].hz;
    OrChannel(image, i, kStepCode, stepCode);
    // A model without a power setting stores 0 even when the document says high.
    OrChannel(image, i, kPowerHigh, HasPowerSetting(doc.m_model) && On(ch.m_powerHigh));

    // All three kinds share kRxCode. The two flag bits tell CTCSS from DCS, and two-tone sets
    // neither; any other option leaves code and flags at 0.
    switch (ch.m_rxOpt) {
    case Signalling::Ctcss:
        OrChannel(image, i, kRxCode, CtcssCode(ch.m_rxCtcss));
        OrChannel(image, i, kRxIsCtcss, 1);
        break;
    case Signalling::Dcs:
        OrChannel(image, i, kRxCode, DcsCode(ch.m_rxDcs));
        OrChannel(image, i, kRxIsDcs, 1);
        break;
    case Signalling::TwoTone: {
        // A channel given the bad-group code is also skipped by PutTwoTone, so it carries no tone
        // timing.
        OrChannel(image, i, kRxCode,
                  IsToneGroup(ch.m_toneGroup) ? TwoToneCodeOf(ch.m_toneGroup) : kBadToneGroupCode);
        break;
    }
    default:
        break;
    }
    // Transmit sets a code but no kind flag. Options other than CTCSS and DCS leave it 0.
    if (ch.m_txOpt == Signalling::Ctcss)
        OrChannel(image, i, kTxCode, CtcssCode(ch.m_txCtcss));
    else if (ch.m_txOpt == Signalling::Dcs)
        OrChannel(image, i, kTxCode, DcsCode(ch.m_txDcs));

    // The stored bit is the inverse of the document's flag.
    OrChannel(image, i, kNarrow, !On(ch.m_wide));

    // The receive counters tune the local oscillator, not the carrier: above it by the
    // intermediate frequency on VHF, below it on UHF. The transmit divider further down uses the
    // carrier unshifted.
    double rxHz = ch.m_rxFreq * 1000000;
    if (IsVhfModel(doc.m_model))
        rxHz += kIntermediateFrequencyHz;
    else if (IsUhfModel(doc.m_model))
        rxHz -= kIntermediateFrequencyHz;
    PutDivider(image, i, DividerValue(rxHz, stepHz), kRxCounterBHigh, kRxCounterBLow, kRxSwallow);
    PutDivider(image, i, DividerValue(ch.m_txFreq * 1000000, stepHz), kTxCounterBHigh,
               kTxCounterBLow, kTxSwallow);
    const int segment = BandSegment(doc.m_model, ch.m_txFreq);
    // The E family keeps its segment, 0 to 7, in a different field from the other models, whose
    // range is 0 to 2. The field not chosen stays 0.
    OrChannel(image, i, IsFamily(doc.m_model, Family::WQ600E) ? kBandSegmentEFamily : kBandSegment,
              segment);
}

// Step 7.
void PutOptionFlagsAndScan(EepromImage& image, const Document& doc) {
    image.OrField(kBusyPortCheck, On(doc.m_busyPortCheck));
    image.OrField(kHangOn, On(doc.m_hangOn));
    image.OrField(kTxTimeOutOn, On(doc.m_txTimeOutOn));
    image.OrField(kTxDelay, On(doc.m_txDelay));
    image.OrField(kBusyLockout, On(doc.m_busyLockout));
    image.OrField(kMarkedIdle, On(doc.m_markedIdle));
    image.OrField(kGpsInByte0, On(doc.m_gps));
    // Stored in tens with the remainder dropped, so 65 is stored as 6.
    image.OrField(kTxTimeOut, doc.m_txTimeOut / 10);
    for (int i = 0; i < Document::kChannels; ++i) {
        if (!On(doc.m_channel[i].m_scan))
            continue;
        image.OrField(kAnyChannelScanned, 1);
        // One bit per channel, lowest bit first: index 9 is bit 1 of the second map byte.
        image.OrField(Bit(kScanMapFirst + i / 8, i % 8), 1);
    }
    image.OrField(kHangBeep, On(doc.m_hangBeep));
}

// Steps 8 and 9.
void PutScanAndPowerSave(EepromImage& image, const Document& doc) {
    // Widening before the addition keeps a damaged, very large value from overflowing; OrField
    // then masks it.
    image.OrField(kScanDelay, int64_t{doc.m_scanDelay} + 1);
    image.OrField(kByte4AlwaysSet, 1);
    // 10 is stored as 0, 20 as 1 and 50 as 4.
    image.OrField(kScanSpeed, (int64_t{doc.m_scanSpeed} - 10) / 10);
    if (On(doc.m_powerSave)) {
        image.OrField(kPowerSave, 1);
        image.OrField(kPowerSaveDelay, doc.m_powerSaveDelay);
        // Counts steps of 20 from 30, so 30 gives 0 and 70 gives 2.
        image.OrField(kPowerSaveOff, (int64_t{doc.m_powerSaveOff} - 30) / 20);
    }
    // Depends on its own value, not on m_powerSave. Zero is skipped because it would compute to -2
    // and be masked into a meaningless setting; 20 also ends up as 0.
    if (doc.m_powerSaveOn != 0)
        image.OrField(kPowerSaveOn, (int64_t{doc.m_powerSaveOn} - 20) / 10);
}

// Step 10: byte 10 and the hang-on time.
void PutFirstLastAndHangOn(EepromImage& image, const Document& doc) {
    int first = 0;
    while (first < Document::kChannels && !Programmed(doc.m_channel[first]))
        ++first;
    // With no programmed channel the search runs off the end, so first falls back to 0. The search
    // for last stops at 0 by itself, and both fields then hold 0.
    if (first == Document::kChannels)
        first = 0;
    int last = Document::kChannels - 1;
    while (last >= 1 && !Programmed(doc.m_channel[last]))
        --last;
    image.OrField(kFirstChannel, first);
    image.OrField(kLastChannel, last);
    // Counts steps of 10 from 180: 180 gives 0 and 200 gives 100 - 90 = 10, then 2. With hang-on
    // off the field stays 0.
    if (On(doc.m_hangOn))
        image.OrField(kHangOnTime, ((int64_t{doc.m_hangOnTime} / 2) - 90) / 5);
}

// Step 11.
void PutPresenceMaps(EepromImage& image, const Document& doc) {
    for (int i = 0; i < Document::kChannels; ++i)
        if (Programmed(doc.m_channel[i]))
            image.OrField(Bit(kPresenceMapFirst + i / 8, i % 8), 1);
}

// Step 12.
void PutCheckBytes(EepromImage& image) {
    for (int i = 0; i < Document::kChannels; ++i) {
        const uint8_t* block = image.data() + ChannelBase(i);
        unsigned sum = 0;
        bool counted = false;
        for (int k = 0; k < kCheckedBytes; ++k) {
            sum += block[k];
            // Only the leading trigger bytes decide whether a check byte is written, though all
            // checked bytes are summed. An empty block therefore keeps 0 instead of getting 255.
            counted = counted || (k < kCheckTriggerBytes && block[k] != 0);
        }
        // Sum and check byte together make 255 modulo 256: a sum of 300 leaves 44, the check byte
        // is 211, and 511 modulo 256 is 255. The field must still be 0 here, as the value is ORed
        // in.
        if (counted)
            OrChannel(image, i, kCheckByte, 255 - sum % 256);
    }
}

// Step 14.
void PutTwoTone(EepromImage& image, const Document& doc) {
    for (int i = 0; i < Document::kChannels; ++i) {
        const ChannelSettings& ch = doc.m_channel[i];
        if (ch.m_rxOpt != Signalling::TwoTone || !IsToneGroup(ch.m_toneGroup))
            continue;
        const bool both = ch.m_toneGroup == ToneGroup::Both;
        // Both tones are encoded whichever group is selected; the both flag only tells EncodeTone
        // whether the two are used together.
        const EncodedTone tones[kTones] = {EncodeTone(ch.m_toneAFreq, ch.m_toneADur, both),
                                           EncodeTone(ch.m_toneBFreq, ch.m_toneBDur, both)};
        const int block = TwoToneBase(i);
        for (int t = 0; t < kTones; ++t) {
            const ToneLayout& at = kToneLayout[t];
            const int window = at.WindowBase(i);
            image.OrField(Byte(window + kWindowLonger), tones[t].windowLonger);
            image.OrField(Byte(window + kWindowShorter), tones[t].windowShorter);
            // PutWord overwrites its two bytes instead of ORing, so no other field may share them.
            image.PutWord(block + at.periodCount, tones[t].periodCount);
            image.PutWord(block + at.durationCount, tones[t].durationCount);
            image.OrField(at.periods.At(block), tones[t].periods);
            image.OrField(at.range.At(block), tones[t].rangeFlag);
        }
    }
}

// Step 15.
void PutBandAndGps(EepromImage& image, const Document& doc) {
    image.OrField(kUhfBand, IsUhfModel(doc.m_model));
    image.OrField(kGps, On(doc.m_gps));
    image.OrField(kPllIc, doc.m_pllIc == PllIc::MB15A02SL);
    // This bit has two sources: the E family here and m_baseBlockOn in PutModemOptionsAndModel.
    // Either one sets it.
    image.OrField(kEFamilyOrBaseBlock, IsFamily(doc.m_model, Family::WQ600E));
    // Steps of 10 from 50, so 70 is stored as 2.
    image.OrField(kGpsDelay, (int64_t{doc.m_gpsDelay} - 50) / 10);
    image.OrField(kGpsTxTime, doc.m_gpsTxTime);
    image.OrField(kGpsCycle, int64_t{doc.m_gpsCycle} + 1);
}

// Step 16.
void PutPassThru(EepromImage& image, const Document& doc) {
    for (int g = 0; g < kPassThruGroups; ++g)
        for (int k = 0; k < kPassThruGroupSize; ++k)
            image.OrField(Byte(kPassThruFirst + kPassThruGroupSize * g + k), doc.m_passThru[k][g]);
}

// GMSK is tested before FFSK and wins if both are on. FFSK packs its two settings as S * 4 + N, so
// S = 2 and N = 1 give 9. Code 0 covers a modem that is off, settings out of range, and FFSK with
// both at 0.
int BaudCode(const Document& doc) {
    if (!On(doc.m_modem))
        return 0;
    if (On(doc.m_gmsk))
        return doc.m_baudS == 1 ? 4 : 0;
    if (On(doc.m_ffsk)) {
        const bool valid =
            doc.m_baudS >= 0 && doc.m_baudS <= 2 && doc.m_baudN >= 0 && doc.m_baudN <= 1;
        return valid ? doc.m_baudS * 4 + doc.m_baudN : 0;
    }
    return 0;
}

// Step 17. Its change to the document is SettleModemMode.
void PutModemMode(EepromImage& image, const Document& doc) {
    image.OrField(kGmsk, On(doc.m_gmsk));
    image.OrField(kTxForcing, On(doc.m_txForcing));
    image.OrField(kDumbMode, doc.m_mode == ModemMode::Dumb);
    image.OrField(kModem, On(doc.m_modem));
    image.OrField(kBaudCode, BaudCode(doc));
    image.OrField(kTxToneGen, On(doc.m_txToneGen));
}

// Step 18.
void PutModemDelays(EepromImage& image, const Document& doc) {
    // The three delays are stored halved, so an odd 25 becomes 12.
    image.OrField(kTxOnDelay, doc.m_txOnDelay / 2);
    image.OrField(kTxOffDelay, doc.m_txOffDelay / 2);
    image.OrField(kRxOnDelay, doc.m_rxOnDelay / 2);
}

// Step 19.
void PutModemOptionsAndModel(EepromImage& image, const Document& doc) {
    // Shifted up by one, so 1 is stored as 2; anything below 1 is stored as 0.
    image.OrField(kBaseBlock, doc.m_baseBlock >= 1 ? int64_t{doc.m_baseBlock} + 1 : 0);
    image.OrField(kPreamble, doc.m_preamble);
    image.OrField(kWaitBusy, doc.m_waitBusy);
    image.OrField(kStartBitErrors, doc.m_startBitErrors);
    image.OrField(kAfsk, On(doc.m_afsk));
    image.OrField(kBell202, On(doc.m_bell202));
    image.OrField(kFlowControl, StoredNumber(doc.m_flowControl));
    image.OrField(kInitDataForHT, On(doc.m_initDataForHt));
    image.OrField(kTxDelay1, doc.m_txDelay1);
    image.OrField(kTxDelay2, doc.m_txDelay2);
    image.OrField(kUhfModem, IsUhfModel(doc.m_model));
    image.OrField(kEFamilyOrBaseBlock, On(doc.m_baseBlockOn));
    for (ImageField bit : kByte181AlwaysSet)
        image.OrField(bit, 1);
    image.OrField(kSquelchDisabled, !On(doc.m_squelch));
    image.OrField(kPowerModel, HasPowerSetting(doc.m_model));
    image.OrField(kByte182AlwaysSet, OwnsByte182(doc.m_model));
    image.OrField(kVhfMarker, IsVhfModel(doc.m_model) ? kVhfMarkerValue : 0);
}

} // namespace

EepromImage EncodeImage(const Document& doc) {
    // The braces matter: the steps OR into these bytes and need them to start at zero.
    EepromImage image{};
    PutRadioParameters(image, doc);
    for (int i = 0; i < Document::kChannels; ++i)
        if (Programmed(doc.m_channel[i]))
            PutChannel(image, doc, i);
    PutOptionFlagsAndScan(image, doc);
    PutScanAndPowerSave(image, doc);
    PutFirstLastAndHangOn(image, doc);
    PutPresenceMaps(image, doc);
    // Has to follow the PutChannel loop. The later steps are not reflected in the sums.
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

void SettleModemMode(Document& doc) {
    // Any value but Dumb, even one outside the enumeration, becomes Auto; repeating the call
    // changes nothing more.
    if (doc.m_mode != ModemMode::Dumb)
        doc.m_mode = ModemMode::Auto;
}
