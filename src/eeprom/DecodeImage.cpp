// SPDX-License-Identifier: GPL-3.0-or-later
// Turns an image read from a radio back into the document. Nothing is
// validated: every value comes from its bits as they are, and the fields
// the image does not carry keep their values.
#include "eeprom/Image.h"
#include "eeprom/ImageLayout.h"
#include "eeprom/TwoTone.h"
#include "model/CWQ500Doc.h"
#include "model/ModelTable.h"
#include "model/ToneTables.h"

using namespace ImageLayout;

namespace {

// The steps of the decoder, each reading the image it was made with.
class CImageDecoder {
public:
    explicit CImageDecoder(const EepromImage& image) : m_image(image) {}

    int32_t Get(ImageField f) { return static_cast<int32_t>(m_image.Field(f)); }
    int32_t GetChannel(int channel, ImageField f) {
        return static_cast<int32_t>(m_image.Field(f.At(ChannelBase(channel))));
    }
    // A block whose bytes +0 and +1 are both 0 is an empty channel.
    bool BlockProgrammed(int channel) {
        return GetChannel(channel, Byte(0)) != 0 || GetChannel(channel, Byte(1)) != 0;
    }

    // Step 1.
    Model DecodeModel() {
        const bool uhf = Get(kUhfBand) != 0;
        if (Get(kPowerModel) == 0)
            return uhf ? Model::WQ540 : Model::WQ510;
        if (Get(kEFamilyOrBaseBlock) != 0)
            return uhf ? Model::WQ640E : Model::WQ610E;
        return uhf ? Model::WQ640 : Model::WQ610;
    }

    // Steps 2 and 3.
    void DecodeChannelRadio(CWQ500Doc& doc, int i) {
        CChannel& ch = doc.m_Channel[i];
        if (!BlockProgrammed(i)) {
            ch.m_bWide = 0;
            ch.m_bPowerHigh = 0;
            ch.m_dRxFreq = 0;
            ch.m_dTxFreq = 0;
            return;
        }
        ch.m_bWide = GetChannel(i, kNarrow) == 0 ? 1 : 0;
        ch.m_bPowerHigh = GetChannel(i, kPowerHigh);

        const StepRow& step = kStepByCode[GetChannel(i, kStepCode)];
        ch.m_nStep = step.step;
        const int rxB = GetChannel(i, kRxCounterBHighRead) * 256 + GetChannel(i, kRxCounterBLow);
        const double rxHz = (rxB * kSwallowModulus + GetChannel(i, kRxSwallow)) * step.hz;
        ch.m_dRxFreq = (IsVhfModel(doc.m_nModel) ? rxHz - kIntermediateFrequencyHz
                                                 : rxHz + kIntermediateFrequencyHz) /
                       1000000;
        const int txB = GetChannel(i, kTxCounterBHighRead) * 256 + GetChannel(i, kTxCounterBLow);
        ch.m_dTxFreq = (txB * kSwallowModulus + GetChannel(i, kTxSwallow)) * step.hz / 1000000;
    }

    // Step 4.
    void DecodeModemMode(CWQ500Doc& doc) {
        doc.m_nMode = Get(kDumbMode) != 0 ? 1 : 2;
        doc.m_bTxForcing = Get(kTxForcing);
        doc.m_bTxToneGen = Get(kTxToneGen);
        const int32_t code = Get(kBaudCode);
        const bool afsk = Get(kAfsk) != 0;
        auto setType = [&doc](int32_t gmsk, int32_t ffsk, int32_t afskFlag) {
            doc.m_bGMSK = gmsk;
            doc.m_bFFSK = ffsk;
            doc.m_bAFSK = afskFlag;
        };
        auto setBaud = [&doc](int32_t s, int32_t n) {
            doc.m_nBaudS = s;
            doc.m_nBaudN = n;
        };
        if (Get(kModem) == 0) {
            if (afsk) {
                setType(0, 0, 1);
                setBaud(0, 0);
            } else {
                doc.m_bModem = 0;
            }
            return;
        }
        doc.m_bModem = 1;
        if (Get(kGmsk) != 0) {
            setType(1, 0, 0);
            if (code == 0 || code == 4)
                setBaud(code == 4 ? 1 : 0, 0);
        } else if (afsk) {
            setType(0, 0, 1);
            setBaud(0, 0);
        } else {
            setType(0, 1, 0);
            // FFSK codes are S * 4 + N with S 0..2 and N 0..1.
            if (code / 4 <= 2 && code % 4 <= 1)
                setBaud(code / 4, code % 4);
        }
    }

    // Steps 5 to 8.
    void DecodeOptions(CWQ500Doc& doc) {
        doc.m_nTxOnDelay = Get(kTxOnDelay) * 2;
        doc.m_nTxOffDelay = Get(kTxOffDelay) * 2;
        doc.m_nRxOnDelay = Get(kRxOnDelay) * 2;

        doc.m_bPowerSave = Get(kPowerSave);
        doc.m_nPowerSaveDelay = Get(kPowerSaveDelay);
        doc.m_nPowerSaveOff = Get(kPowerSaveOff) * 20 + 30;
        doc.m_nPowerSaveOn = Get(kPowerSaveOn) * 10 + 20;

        doc.m_bBusyPortCheck = Get(kBusyPortCheck);
        doc.m_bHangOn = Get(kHangOn);
        doc.m_bTxTimeOutOn = Get(kTxTimeOutOn);
        doc.m_bTxDelay = Get(kTxDelay);
        doc.m_bBusyLockout = Get(kBusyLockout);
        doc.m_bMarkedIdle = Get(kMarkedIdle);
        doc.m_bGps = Get(kGpsInByte0);
        doc.m_bHangBeep = Get(kHangBeep);
        doc.m_nTxTimeOut = Get(kTxTimeOut) * 10;
        // The scan flag keeps the bit's value: channel 1 gets 1, channel 8 gets 128.
        for (int i = 0; i < CWQ500Doc::kChannels; ++i)
            doc.m_Channel[i].m_bScan = m_image[kScanMapFirst + i / 8] & (1 << (i % 8));

        doc.m_nScanDelay = Get(kScanDelay) - 1;
        doc.m_nScanSpeed = Get(kScanSpeed) * 10 + 10;
        doc.m_nHangOnTime = Get(kHangOnTime) * 10 + 180;
    }

    void DecodeTwoTone(CChannel& ch, int i, bool both) {
        const int block = TwoToneBase(i);
        double* const freq[kTones] = {&ch.m_dToneAFreq, &ch.m_dToneBFreq};
        double* const dur[kTones] = {&ch.m_dToneADur, &ch.m_dToneBDur};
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
    Signalling DecodeToneOrCode(CWQ500Doc& doc, int code, double& ctcss, int32_t& dcs) {
        if (code >= kCtcssCodeFirst && code < kDcsCodeFirst) {
            ctcss = doc.m_dLastTone = g_adCtcssTones[code - kCtcssCodeFirst];
            return Signalling::Ctcss;
        }
        if (code >= kDcsCodeFirst && code < kTwoToneCodeFirst) {
            dcs = doc.m_nLastDcs = g_anDcsCodes[code - kDcsCodeFirst];
            return Signalling::Dcs;
        }
        return Signalling::None;
    }

    // Step 9: a channel whose byte +4 is 0 has no signalling.
    void DecodeSignalling(CWQ500Doc& doc, int i) {
        CChannel& ch = doc.m_Channel[i];
        if (GetChannel(i, Byte(4)) == 0) {
            ch.m_nRxOpt = Signalling::None;
            ch.m_nTxOpt = Signalling::None;
            return;
        }
        const int rx = GetChannel(i, kRxCode);
        if (rx == kNoSignalling) {
            ch.m_nRxOpt = Signalling::None;
        } else if (const Signalling option = DecodeToneOrCode(doc, rx, ch.m_dRxCtcss, ch.m_nRxDcs);
                   option != Signalling::None) {
            ch.m_nRxOpt = option;
        } else {
            // 154..156 carry a tone group; the codes above only the option.
            ch.m_nRxOpt = Signalling::TwoTone;
            if (rx < kTwoToneCodeFirst + kTwoToneGroups) {
                ch.m_nToneGroup = rx - kTwoToneCodeFirst;
                DecodeTwoTone(ch, i, rx == kTwoToneBothCode);
            }
        }
        const int tx = GetChannel(i, kTxCode);
        if (tx == kNoSignalling)
            ch.m_nTxOpt = Signalling::None;
        else if (const Signalling option = DecodeToneOrCode(doc, tx, ch.m_dTxCtcss, ch.m_nTxDcs);
                 option != Signalling::None)
            ch.m_nTxOpt = option; // two-tone codes leave the TX option as it was
    }

    // Steps 10 to 13.
    void DecodeGpsModemAndParameters(CWQ500Doc& doc) {
        doc.m_bGps = Get(kGps);
        doc.m_nGpsCycle = Get(kGpsCycle) - 1;
        doc.m_nGpsTxTime = Get(kGpsTxTime);
        doc.m_nGpsDelay = Get(kGpsDelay) * 10 + 50;

        const int32_t baseBlock = Get(kBaseBlock);
        if (baseBlock == 0) {
            doc.m_nBaseBlock = 0;
            doc.m_bBaseBlockOn = 0;
        } else {
            doc.m_nBaseBlock = baseBlock - 1;
        }
        doc.m_nPreamble = Get(kPreamble);
        doc.m_nWaitBusy = Get(kWaitBusy);
        doc.m_nStartBitErrors = Get(kStartBitErrors);
        doc.m_bBell202 = Get(kBell202);
        doc.m_nFlowControl = Get(kFlowControl);
        doc.m_bInitDataForHT = Get(kInitDataForHT) << kInitDataForHT.lowBit; // 4 or 0
        doc.m_nTxDelay1 = Get(kTxDelay1);
        doc.m_nTxDelay2 = Get(kTxDelay2);
        doc.m_bSquelch = Get(kSquelchDisabled) == 0 ? 1 : 0;
        doc.m_bBaseBlockOn = Get(kEFamilyOrBaseBlock);

        for (int g = 0; g < kPassThruGroups; ++g)
            for (int k = 0; k < kPassThruGroupSize; ++k)
                doc.m_anPassThru[k][g] = m_image[kPassThruFirst + kPassThruGroupSize * g + k];

        uint8_t* f = doc.m_abFactory;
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
    const EepromImage& m_image;
};

} // namespace

void DecodeImage(const EepromImage& image, CWQ500Doc& doc) {
    CImageDecoder decoder(image);
    doc.m_nModel = decoder.DecodeModel();
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        decoder.DecodeChannelRadio(doc, i);
    decoder.DecodeModemMode(doc);
    decoder.DecodeOptions(doc);
    for (int i = 0; i < CWQ500Doc::kChannels; ++i)
        decoder.DecodeSignalling(doc, i);
    decoder.DecodeGpsModemAndParameters(doc);
}
