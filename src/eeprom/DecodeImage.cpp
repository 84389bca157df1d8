// SPDX-License-Identifier: GPL-3.0-or-later
// Turns an image read from a radio back into the document. Nothing is
// validated: every value comes from its bits as they are, and the fields
// the image does not carry keep their values.
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "eeprom/TwoTone.h"
#include "model/Document.h"
#include "model/FieldMember.h"
#include "model/ModelTable.h"
#include "model/ToneTables.h"

using namespace ImageLayout;

namespace {

// The steps of the decoder, each reading the image it was made with.
class ImageDecoder {
public:
    explicit ImageDecoder(const EepromImage& image) : m_image(image) {}

    int32_t Get(ImageField f) { return static_cast<int32_t>(m_image.Field(f)); }
    // Channel fields are laid out relative to the start of a block; At moves them to this
    // channel's block.
    int32_t GetChannel(int channel, ImageField f) {
        return static_cast<int32_t>(m_image.Field(f.At(ChannelBase(channel))));
    }
    // A block whose bytes +0 and +1 are both 0 is an empty channel.
    bool BlockProgrammed(int channel) {
        return GetChannel(channel, Byte(0)) != 0 || GetChannel(channel, Byte(1)) != 0;
    }

    // Step 1.
    Model DecodeModel() {
        // A zero kPowerModel settles the choice between WQ540 and WQ510 at once. Only the other
        // models go on to kEFamilyOrBaseBlock, which separates the E models from the plain ones.
        const bool uhf = Get(kUhfBand) != 0;
        if (Get(kPowerModel) == 0)
            return uhf ? Model::WQ540 : Model::WQ510;
        if (Get(kEFamilyOrBaseBlock) != 0)
            return uhf ? Model::WQ640E : Model::WQ610E;
        return uhf ? Model::WQ640 : Model::WQ610;
    }

    // Steps 2 and 3.
    void DecodeChannelRadio(Document& doc, int i) {
        ChannelSettings& ch = doc.m_channel[i];
        // An empty channel gets zero frequencies and flags, but its m_step stays as the document
        // had it.
        if (!BlockProgrammed(i)) {
            ch.m_wide = 0;
            ch.m_powerHigh = 0;
            ch.m_rxFreq = 0;
            ch.m_txFreq = 0;
            return;
        }
        // The image flags narrow channels and the document wide ones, so the bit is inverted.
        ch.m_wide = GetChannel(i, kNarrow) == 0 ? 1 : 0;
        ch.m_powerHigh = GetChannel(i, kPowerHigh);

        const StepRow& step = kStepByCode[GetChannel(i, kStepCode)];
        ch.m_step = step.step;
        // Joins the high part and the low byte of the counter: 1 and 44 give 1 * 256 + 44 = 300.
        const int rxB = GetChannel(i, kRxCounterBHighRead) * 256 + GetChannel(i, kRxCounterBLow);
        // The main counter times the modulus plus the swallow counter is the whole divider;
        // multiplied by the channel step it gives hertz.
        const double rxHz = (rxB * kSwallowModulus + GetChannel(i, kRxSwallow)) * step.hz;
        // The receive counters describe the local oscillator, not the channel. It lies above the
        // channel on VHF models and below it on the others, so the intermediate frequency is
        // subtracted or added before the change to MHz. This needs doc.m_model to be decoded
        // already.
        ch.m_rxFreq = (IsVhfModel(doc.m_model) ? rxHz - kIntermediateFrequencyHz
                                               : rxHz + kIntermediateFrequencyHz) /
                      1000000;
        const int txB = GetChannel(i, kTxCounterBHighRead) * 256 + GetChannel(i, kTxCounterBLow);
        // The transmit divider gives the channel frequency directly, with no intermediate
        // frequency to remove.
        ch.m_txFreq = (txB * kSwallowModulus + GetChannel(i, kTxSwallow)) * step.hz / 1000000;
    }

    // Step 4.
    void DecodeModemMode(Document& doc) {
        doc.m_mode = Get(kDumbMode) != 0 ? ModemMode::Dumb : ModemMode::Auto;
        doc.m_txForcing = Get(kTxForcing);
        doc.m_txToneGen = Get(kTxToneGen);
        const int32_t code = Get(kBaudCode);
        const bool afsk = Get(kAfsk) != 0;
        // Sets all three type flags together, so a type left in the document from before cannot
        // remain beside the new one.
        auto setType = [&doc](int32_t gmsk, int32_t ffsk, int32_t afskFlag) {
            doc.m_gmsk = gmsk;
            doc.m_ffsk = ffsk;
            doc.m_afsk = afskFlag;
        };
        auto setBaud = [&doc](int32_t s, int32_t n) {
            doc.m_baudS = s;
            doc.m_baudN = n;
        };
        if (Get(kModem) == 0) {
            if (afsk) {
                setType(0, 0, 1);
                setBaud(0, 0);
            } else {
                // With neither the modem nor the AFSK bit set, only the switch is cleared; the
                // type and baud fields keep their values.
                doc.m_modem = 0;
            }
            return;
        }
        doc.m_modem = 1;
        if (Get(kGmsk) != 0) {
            setType(1, 0, 0);
            // Code 4 gives S 1 and code 0 gives S 0, both with N 0. Other codes leave the baud
            // fields unchanged.
            if (code == 0 || code == 4)
                setBaud(code == 4 ? 1 : 0, 0);
        } else if (afsk) {
            setType(0, 0, 1);
            setBaud(0, 0);
        } else {
            // For example, code 9 gives S 2 and N 1, while code 6 leaves a remainder of 2 and so
            // does not change the baud fields.
            setType(0, 1, 0);
            // FFSK codes are S * 4 + N with S 0..2 and N 0..1.
            if (code / 4 <= 2 && code % 4 <= 1)
                setBaud(code / 4, code % 4);
        }
    }

    // Steps 5 to 8.
    void DecodeOptions(Document& doc) {
        // The three delays are stored in steps of 2, so 25 in the image becomes 50.
        doc.m_txOnDelay = Get(kTxOnDelay) * 2;
        doc.m_txOffDelay = Get(kTxOffDelay) * 2;
        doc.m_rxOnDelay = Get(kRxOnDelay) * 2;

        doc.m_powerSave = Get(kPowerSave);
        doc.m_powerSaveDelay = Get(kPowerSaveDelay);
        // Stored as steps above the lowest setting: 0 gives 30 and 3 gives 90.
        doc.m_powerSaveOff = Get(kPowerSaveOff) * 20 + 30;
        // Here the step is 10 above 20, so a stored 3 gives 50.
        doc.m_powerSaveOn = Get(kPowerSaveOn) * 10 + 20;

        doc.m_busyPortCheck = Get(kBusyPortCheck);
        doc.m_hangOn = Get(kHangOn);
        doc.m_txTimeOutOn = Get(kTxTimeOutOn);
        doc.m_txDelay = Get(kTxDelay);
        doc.m_busyLockout = Get(kBusyLockout);
        doc.m_markedIdle = Get(kMarkedIdle);
        // Assigned again from kGps in DecodeGpsModemAndParameters, which runs later, so that value
        // is the one that stays.
        doc.m_gps = Get(kGpsInByte0);
        doc.m_hangBeep = Get(kHangBeep);
        // Independent of m_txTimeOutOn: a stored 6 gives 60 even when the time-out is switched
        // off.
        doc.m_txTimeOut = Get(kTxTimeOut) * 10;
        // The scan flag keeps the bit's value: channel 1 gets 1, channel 8 gets 128.
        for (int i = 0; i < Document::kChannels; ++i)
            doc.m_channel[i].m_scan = m_image[kScanMapFirst + i / 8] & (1 << (i % 8));

        // The image holds the list position plus one, so 1 selects the first row.
        doc.m_scanDelay = Get(kScanDelay) - 1;
        doc.m_scanSpeed = Get(kScanSpeed) * 10 + 10;
        // A stored 0 means the shortest time, 180; a stored 12 gives 300.
        doc.m_hangOnTime = Get(kHangOnTime) * 10 + 180;
    }

    void DecodeTwoTone(ChannelSettings& ch, int i, bool both) {
        const int block = TwoToneBase(i);
        // The pointer arrays put tone A at index 0 and tone B at 1, which must match the order of
        // kToneLayout.
        double* const freq[kTones] = {&ch.m_toneAFreq, &ch.m_toneBFreq};
        double* const dur[kTones] = {&ch.m_toneADur, &ch.m_toneBDur};
        for (int t = 0; t < kTones; ++t) {
            const ToneLayout& at = kToneLayout[t];
            *freq[t] = DecodeToneFrequency(m_image.Field(at.periods.At(block)),
                                           m_image.Word(block + at.periodCount));
            *dur[t] = DecodeToneDuration(m_image.Word(block + at.durationCount), both);
        }
    }

    // A CTCSS or DCS code, the same code space both ways: stores the tone or
    // code (also as the last one taken) and gives the option 1 or 2; 0 when the
    // code is neither.
    Signalling DecodeToneOrCode(Document& doc, int code, double& ctcss, int32_t& dcs) {
        if (code >= kCtcssCodeFirst && code < kDcsCodeFirst) {
            // Channels are decoded in order, receive before transmit, so m_lastTone ends as the
            // last CTCSS tone met in the image; m_lastDcs works the same way.
            ctcss = doc.m_lastTone = g_ctcssTones[code - kCtcssCodeFirst];
            return Signalling::Ctcss;
        }
        if (code >= kDcsCodeFirst && code < kTwoToneCodeFirst) {
            dcs = doc.m_lastDcs = g_dcsCodes[code - kDcsCodeFirst];
            return Signalling::Dcs;
        }
        return Signalling::None;
    }

    // Step 9: a channel whose byte +4 is 0 has no signalling.
    void DecodeSignalling(Document& doc, int i) {
        ChannelSettings& ch = doc.m_channel[i];
        // Only the two options are reset; the tones and codes the channel held before stay in
        // their fields.
        if (GetChannel(i, Byte(4)) == 0) {
            ch.m_rxOpt = Signalling::None;
            ch.m_txOpt = Signalling::None;
            return;
        }
        const int rx = GetChannel(i, kRxCode);
        if (rx == kNoSignalling) {
            ch.m_rxOpt = Signalling::None;
        } else if (const Signalling option = DecodeToneOrCode(doc, rx, ch.m_rxCtcss, ch.m_rxDcs);
                   option != Signalling::None) {
            ch.m_rxOpt = option;
        } else {
            // 154..156 carry a tone group; the codes above only the option.
            ch.m_rxOpt = Signalling::TwoTone;
            if (rx <= kTwoToneBothCode) {
                ch.m_toneGroup = ToneGroupOfCode(rx);
                // The flag tells the duration decoding that the code stands for both tones
                // together.
                DecodeTwoTone(ch, i, rx == kTwoToneBothCode);
            }
        }
        const int tx = GetChannel(i, kTxCode);
        if (tx == kNoSignalling)
            ch.m_txOpt = Signalling::None;
        else if (const Signalling option = DecodeToneOrCode(doc, tx, ch.m_txCtcss, ch.m_txDcs);
                 option != Signalling::None)
            ch.m_txOpt = option; // two-tone codes leave the TX option as it was
    }

    // Steps 10 to 13.
    void DecodeGpsModemAndParameters(Document& doc) {
        doc.m_gps = Get(kGps);
        // As with m_scanDelay, a stored 1 is the first row of the list.
        doc.m_gpsCycle = Get(kGpsCycle) - 1;
        doc.m_gpsTxTime = Get(kGpsTxTime);
        // A stored 0 gives 50 and a stored 5 gives 100.
        doc.m_gpsDelay = Get(kGpsDelay) * 10 + 50;

        const int32_t baseBlock = Get(kBaseBlock);
        // Zero is kept for no base block, so real numbers are stored one higher: 1 in the image
        // becomes 0 in the document.
        if (baseBlock == 0) {
            doc.m_baseBlock = 0;
            doc.m_baseBlockOn = 0;
        } else {
            doc.m_baseBlock = baseBlock - 1;
        }
        doc.m_preamble = Get(kPreamble);
        doc.m_waitBusy = Get(kWaitBusy);
        doc.m_startBitErrors = Get(kStartBitErrors);
        doc.m_bell202 = Get(kBell202);
        doc.m_flowControl = FromStoredNumber<FlowControl>(Get(kFlowControl));
        doc.m_initDataForHt = Get(kInitDataForHT) << kInitDataForHT.lowBit; // 4 or 0
        doc.m_txDelay1 = Get(kTxDelay1);
        doc.m_txDelay2 = Get(kTxDelay2);
        // The image stores the disabled state, the document the enabled one.
        doc.m_squelch = Get(kSquelchDisabled) == 0 ? 1 : 0;
        // Comes after the branch above, so this bit has the last word on m_baseBlockOn.
        // DecodeModel reads the same field to recognise E models.
        doc.m_baseBlockOn = Get(kEFamilyOrBaseBlock);

        // The image keeps the bytes of a group together, while the document's first index is the
        // place within the group, hence the swapped indices.
        for (int g = 0; g < kPassThruGroups; ++g)
            for (int k = 0; k < kPassThruGroupSize; ++k)
                doc.m_passThru[k][g] = m_image[kPassThruFirst + kPassThruGroupSize * g + k];

        // These bytes are carried over without scaling. Elements 1 and 2 come from fields through
        // Get, the rest from whole bytes.
        uint8_t* f = doc.m_factory;
        f[2] = static_cast<uint8_t>(Get(kFactory2));
        f[3] = m_image[kFixed13.address];
        f[4] = m_image[kFactory4.address];
        f[5] = m_image[kFactory5.address];
        f[0] = m_image[kFactory0.address];
        f[1] = static_cast<uint8_t>(Get(kFactory1));
        f[6] = m_image[kFixed24.address];
        f[7] = m_image[kFixed25.address];
        for (int k = 0; k < kFactory8To11Count; ++k)
            f[8 + k] = m_image[kFactory8To11First + k];
        f[12] = m_image[kFactory12.address];
        f[13] = m_image[kFactory13.address];
    }

private:
    // Held by reference, so the image must outlive the decoder.
    const EepromImage& m_image;
};

} // namespace

// The order matters in two places: the model must be known before DecodeChannelRadio picks the
// sign of the intermediate frequency, and DecodeOptions must run before
// DecodeGpsModemAndParameters, which replaces its m_gps.
void DecodeImage(const EepromImage& image, Document& doc) {
    ImageDecoder decoder(image);
    doc.m_model = decoder.DecodeModel();
    for (int i = 0; i < Document::kChannels; ++i)
        decoder.DecodeChannelRadio(doc, i);
    decoder.DecodeModemMode(doc);
    decoder.DecodeOptions(doc);
    for (int i = 0; i < Document::kChannels; ++i)
        decoder.DecodeSignalling(doc, i);
    decoder.DecodeGpsModemAndParameters(doc);
}
