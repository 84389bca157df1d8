// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/RadioWriteGate.h"

#include "eeprom/ImageLayout.h"
#include "eeprom/TwoTone.h"
#include "model/ConfigFileLayout.h"
#include "model/FieldWords.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"

#include <cmath>

using namespace ImageLayout;

namespace {
using D = CWQ500Doc;
using C = CChannel;

// An option the image holds as value = first + step * raw, raw the bits of
// its field: the values the decoder can give. `when` tells whether the
// encoder puts the field in (nullptr: always encoded).
struct OptionRule {
    int32_t D::*member;
    ImageField field;
    int first;
    int step;
    bool (*when)(const D&);
};

// clang-format off
const OptionRule kOptionRules[] = {
    {&D::m_nTxTimeOut,      kTxTimeOut,      0,   10,  nullptr},
    {&D::m_nScanDelay,      kScanDelay,      -1,  1,   nullptr},
    {&D::m_nScanSpeed,      kScanSpeed,      10,  10,  nullptr},
    {&D::m_nPowerSaveDelay, kPowerSaveDelay, 0,   1,   [](const D& d) { return d.m_bPowerSave != 0; }},
    {&D::m_nPowerSaveOff,   kPowerSaveOff,   30,  20,  [](const D& d) { return d.m_bPowerSave != 0; }},
    {&D::m_nPowerSaveOn,    kPowerSaveOn,    20,  10,  [](const D& d) { return d.m_nPowerSaveOn != 0; }},
    {&D::m_nHangOnTime,     kHangOnTime,     180, 10,  [](const D& d) { return d.m_bHangOn != 0; }},
    {&D::m_nTxOnDelay,      kTxOnDelay,      0,   2,   nullptr},
    {&D::m_nTxOffDelay,     kTxOffDelay,     0,   2,   nullptr},
    {&D::m_nRxOnDelay,      kRxOnDelay,      0,   2,   nullptr},
    {&D::m_nGpsDelay,       kGpsDelay,       50,  10,  nullptr},
    {&D::m_nGpsTxTime,      kGpsTxTime,      0,   1,   nullptr},
    {&D::m_nGpsCycle,       kGpsCycle,       -1,  1,   nullptr},
    {&D::m_nBaseBlock,      kBaseBlock,      -1,  1,   [](const D& d) { return d.m_nBaseBlock != 0; }},
    {&D::m_nPreamble,       kPreamble,       0,   1,   nullptr},
    {&D::m_nWaitBusy,       kWaitBusy,       0,   1,   nullptr},
    {&D::m_nStartBitErrors, kStartBitErrors, 0,   1,   nullptr},
    {&D::m_nFlowControl,    kFlowControl,    0,   1,   nullptr},
    {&D::m_nTxDelay1,       kTxDelay1,       0,   1,   nullptr},
    {&D::m_nTxDelay2,       kTxDelay2,       0,   1,   nullptr},
};
// clang-format on

bool Holds(const OptionRule& rule, int32_t value) {
    const int64_t raw = (int64_t{value} - rule.first) / rule.step;
    return (int64_t{value} - rule.first) % rule.step == 0 && raw >= 0 && raw <= rule.field.Mask();
}

// "Scan speed time 2005 ms", "Channel 3: RX CTCSS 68.0 Hz".
template <class Owner>
std::string Named(int channel, const FieldWords<Owner>& words, const Owner& owner) {
    std::string text = channel ? "Channel " + std::to_string(channel) + ": " : "";
    text += std::string(words.label) + " " + ValueText(words, owner);
    if (words.unit[0] != '\0')
        text += std::string(" ") + words.unit;
    return text;
}
template <class Owner, class Member>
std::string Named(int channel, Member Owner::*member, const Owner& owner) {
    return Named(channel, *WordsOf(member), owner);
}

class CWriteChecker {
public:
    explicit CWriteChecker(const D& doc) : m_doc(doc) {}

    RadioWriteCheck Run() {
        if (!FindModel(m_doc.m_nModel))
            Refuse("Model " + std::to_string(static_cast<int32_t>(m_doc.m_nModel)) +
                   " is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E");
        CheckOptions();
        if (m_doc.m_nPllIc > 1)
            Refuse("PLL IC " + std::to_string(m_doc.m_nPllIc) + " is not MB15A02SL or MB15E03SL");
        for (int i = 0; i < D::kChannels; ++i)
            if (m_doc.m_Channel[i].m_dRxFreq != 0)
                CheckChannel(i + 1, m_doc.m_Channel[i]);
        return m_check;
    }

private:
    void Refuse(const std::string& reason) { m_check.refusals.push_back(reason); }

    void CheckOptions() {
        for (const OptionRule& rule : kOptionRules) {
            if (rule.when && !rule.when(m_doc))
                continue;
            if (!Holds(rule, m_doc.*rule.member))
                Refuse(Named(0, rule.member, m_doc) + " is not a setting of the radio");
        }
        // The encoder takes a base block below 0 as NONE.
        if (m_doc.m_nBaseBlock < 0)
            Refuse(Named(0, &D::m_nBaseBlock, m_doc) + " is not a setting of the radio");
        if ((m_doc.m_bGMSK != 0) + (m_doc.m_bFFSK != 0) + (m_doc.m_bAFSK != 0) > 1)
            Refuse("More than one modem type is chosen (GMSK, FFSK, AFSK)");
        // GMSK takes any S-band position but 1 as 4800 bps; FFSK has a rate for each.
        const bool ffsk = m_doc.m_bModem != 0 && m_doc.m_bGMSK == 0 && m_doc.m_bFFSK != 0;
        if (ffsk &&
            (m_doc.m_nBaudS < 0 || m_doc.m_nBaudS > 2 || m_doc.m_nBaudN < 0 || m_doc.m_nBaudN > 1))
            Refuse("Modem baud rate " + std::to_string(m_doc.m_nBaudS) + "/" +
                   std::to_string(m_doc.m_nBaudN) + " is not one of the modem type's rates");
    }

    // The frequency as the radio's divider at the channel's step holds it:
    // the receiver's includes the intermediate frequency.
    void CheckFrequency(int channel, const C& ch, double C::*member, bool receiver) {
        const double mhz = ch.*member;
        if (!std::isfinite(mhz)) {
            Refuse("Channel " + std::to_string(channel) + ": " + WordsOf(member)->label +
                   " is not a number");
            return;
        }
        double hz = mhz * 1000000;
        if (receiver)
            hz += IsVhfModel(m_doc.m_nModel) ? kIntermediateFrequencyHz : -kIntermediateFrequencyHz;
        const int32_t code = ch.m_nStep >= 0 && ch.m_nStep <= 3 ? ch.m_nStep : 0;
        double stepHz = kStepByCode[kUnsetStepCode].hz;
        for (const StepRow& row : kStepByCode)
            if (row.step == code)
                stepHz = row.hz;
        // A VHF receiver below 0 MHz is what a divider below the intermediate
        // frequency reads as: the radio holds it, so it goes back.
        // Half a hertz below 0 is the rounding of a divider of 0.
        if (hz < -0.5 || (mhz < 0 && !(receiver && IsVhfModel(m_doc.m_nModel)))) {
            Refuse(Named(channel, member, ch) +
                   (mhz < 0 ? " is negative" : " is below what the radio can hold"));
            return;
        }
        // The largest divider the decoder reads: counter B of 11 bits, a swallow byte.
        const ImageField high = receiver ? kRxCounterBHighRead : kTxCounterBHighRead;
        const double most =
            ((high.Mask() * 256.0 + kRxCounterBLow.Mask()) * kSwallowModulus + kRxSwallow.Mask()) *
            stepHz;
        if (hz > most + 0.5)
            Refuse(Named(channel, member, ch) + " is beyond what the radio can hold");
    }

    void CheckTone(int channel, const C& ch, Signalling option, double C::*tone, int32_t C::*dcs) {
        if (option == Signalling::Ctcss && CtcssIndex(ch.*tone) < 0)
            Refuse(Named(channel, tone, ch) + " is not a tone of the CTCSS table");
        if (option == Signalling::Dcs && DcsIndex(ch.*dcs) < 0)
            Refuse(Named(channel, dcs, ch) + " is not a code of the DCS table");
    }

    void CheckTwoTone(int channel, const C& ch) {
        if (ch.m_nToneGroup < 0 || ch.m_nToneGroup > 2) {
            Refuse(Named(channel, &C::m_nToneGroup, ch) + " is not Tone A, Tone B or Both");
            return;
        }
        // The decoder gives at least 300 Hz and 100 ms, the picker's lowest.
        const struct {
            double C::*member;
            double lowest;
        } values[] = {{&C::m_dToneAFreq, 300},
                      {&C::m_dToneBFreq, 300},
                      {&C::m_dToneADur, 100},
                      {&C::m_dToneBDur, 100}};
        for (const auto& v : values) {
            const double value = ch.*v.member;
            if (!std::isfinite(value) || value < v.lowest)
                Refuse(Named(channel, v.member, ch) + " is not a two-tone setting");
        }
    }

    void CheckChannel(int channel, const C& ch) {
        CheckFrequency(channel, ch, &C::m_dRxFreq, true);
        CheckFrequency(channel, ch, &C::m_dTxFreq, false);
        if (ch.m_nStep < 0 || ch.m_nStep > 3)
            Refuse(Named(channel, &C::m_nStep, ch) + " is not a step of the radio");
        if (ch.m_nRxOpt < Signalling::None || ch.m_nRxOpt > Signalling::TwoTone)
            Refuse(Named(channel, &C::m_nRxOpt, ch) + " is not None, CTCSS, DCS or Two tone");
        if (ch.m_nTxOpt < Signalling::None || ch.m_nTxOpt > Signalling::Dcs)
            Refuse(Named(channel, &C::m_nTxOpt, ch) + " is not None, CTCSS or DCS");
        CheckTone(channel, ch, ch.m_nRxOpt, &C::m_dRxCtcss, &C::m_nRxDcs);
        CheckTone(channel, ch, ch.m_nTxOpt, &C::m_dTxCtcss, &C::m_nTxDcs);
        if (ch.m_nRxOpt == Signalling::TwoTone)
            CheckTwoTone(channel, ch);
        WarnOutOfBand(channel, ch.m_dRxFreq);
    }

    // "Channel 3: RX 449.9000 MHz is outside the WQ640's 450–490 MHz".
    void WarnOutOfBand(int channel, double mhz) {
        double low = 0;
        double high = 0;
        if (!std::isfinite(mhz) || !ModelBand(m_doc.m_nModel, low, high) ||
            IsInModelBand(m_doc.m_nModel, mhz))
            return;
        m_check.warnings.push_back("Channel " + std::to_string(channel) + ": RX " +
                                   RealText("%.4f", mhz) + " MHz is outside the " +
                                   ModelTag(m_doc.m_nModel) + "'s " + RealText("%g", low) +
                                   "\xE2\x80\x93" + RealText("%g", high) + " MHz");
    }

    const D& m_doc;
    RadioWriteCheck m_check;
};

} // namespace

RadioWriteCheck CheckForRadio(const CWQ500Doc& doc, const std::string& fileProblem) {
    RadioWriteCheck check = CWriteChecker(doc).Run();
    if (!fileProblem.empty())
        check.refusals.insert(check.refusals.begin(), fileProblem);
    return check;
}

std::string WholeFileProblem(const std::string& file, uint64_t size) {
    if (size == ConfigFileLayout::kFileSize)
        return "";
    return file + " is " + std::to_string(size) + " bytes; a configuration file is " +
           std::to_string(ConfigFileLayout::kFileSize) + " bytes";
}
