// SPDX-License-Identifier: GPL-3.0-or-later
#include "eeprom/RadioWriteGate.h"

#include "eeprom/ImageLayout.h"
#include "eeprom/TwoTone.h"
#include "model/ConfigFileLayout.h"
#include "model/FieldMember.h"
#include "model/FieldWords.h"
#include "model/FrequencyRules.h"
#include "model/ModelTable.h"
#include "model/NumberFormat.h"
#include "model/ToneTables.h"

#include <cmath>

using namespace ImageLayout;

namespace {
using D = Document;
using C = ChannelSettings;

// An option the image holds as value = first + step * raw, raw the bits of
// its field: the values the decoder can give. `when` tells whether the
// encoder puts the field in (nullptr: always encoded).
struct OptionRule {
    IntegerMember<D> member;
    // Only the width matters to Holds, through Mask(); the address plays no part in the check.
    ImageField field;
    // A first of -1 is for fields that store the document's value plus one: scan delay 0 is raw 1,
    // and 14 is raw 15, the most its four bits take.
    int first;
    int step;
    // A field the encoder leaves out cannot lose its value, so a rule whose condition is false is
    // skipped rather than refused.
    bool (*when)(const D&);
};

// clang-format off
const OptionRule kOptionRules[] = {
    {&D::m_txTimeOut,      kTxTimeOut,      0,   10,  nullptr},
    {&D::m_scanDelay,      kScanDelay,      -1,  1,   nullptr},
    {&D::m_scanSpeed,      kScanSpeed,      10,  10,  nullptr},
    {&D::m_powerSaveDelay, kPowerSaveDelay, 0,   1,   [](const D& d) { return d.m_powerSave != 0; }},
    {&D::m_powerSaveOff,   kPowerSaveOff,   30,  20,  [](const D& d) { return d.m_powerSave != 0; }},
    {&D::m_powerSaveOn,    kPowerSaveOn,    20,  10,  [](const D& d) { return d.m_powerSaveOn != 0; }},
    {&D::m_hangOnTime,     kHangOnTime,     180, 10,  [](const D& d) { return d.m_hangOn != 0; }},
    {&D::m_txOnDelay,      kTxOnDelay,      0,   2,   nullptr},
    {&D::m_txOffDelay,     kTxOffDelay,     0,   2,   nullptr},
    {&D::m_rxOnDelay,      kRxOnDelay,      0,   2,   nullptr},
    {&D::m_gpsDelay,       kGpsDelay,       50,  10,  nullptr},
    {&D::m_gpsTxTime,      kGpsTxTime,      0,   1,   nullptr},
    {&D::m_gpsCycle,       kGpsCycle,       -1,  1,   nullptr},
    {&D::m_baseBlock,      kBaseBlock,      -1,  1,   [](const D& d) { return d.m_baseBlock != 0; }},
    {&D::m_preamble,       kPreamble,       0,   1,   nullptr},
    {&D::m_waitBusy,       kWaitBusy,       0,   1,   nullptr},
    {&D::m_startBitErrors, kStartBitErrors, 0,   1,   nullptr},
    {&D::m_flowControl,    kFlowControl,    0,   1,   nullptr},
    {&D::m_txDelay1,       kTxDelay1,       0,   1,   nullptr},
    {&D::m_txDelay2,       kTxDelay2,       0,   1,   nullptr},
};
// clang-format on

bool Holds(const OptionRule& rule, int32_t value) {
    // Widened to 64 bits because subtracting first from a very low int32 would overflow. For scan
    // speed, 2560 gives raw 255 and is held, while 2570 gives 256 and is not.
    const int64_t raw = (int64_t{value} - rule.first) / rule.step;
    // The remainder test is needed beside raw >= 0 because division truncates toward zero: a scan
    // speed of 5 gives raw 0 but remainder -5. It also stops values between steps, such as 2005.
    return (int64_t{value} - rule.first) % rule.step == 0 && raw >= 0 && raw <= rule.field.Mask();
}

// "Scan speed time 2005 ms", "Channel 3: RX CTCSS 68.0 Hz".
template <class Owner>
std::string Named(int channel, const FieldWords<Owner>& words, const Owner& owner) {
    // Channels are numbered from 1 here, which leaves 0 to mean a setting of the whole document,
    // named without a prefix.
    std::string text = channel ? "Channel " + std::to_string(channel) + ": " : "";
    text += std::string(words.label) + " " + ValueText(words, owner);
    if (words.unit[0] != '\0')
        text += std::string(" ") + words.unit;
    return text;
}
// Looks up the words of a plain member pointer, so the checks can name a field by the same pointer
// they read it through.
template <class Owner, class Member>
std::string Named(int channel, Member Owner::*member, const Owner& owner) {
    return Named(channel, *WordsOf(member), owner);
}

// Collects every refusal and warning instead of stopping at the first, so the user sees all
// reasons at once. It keeps a reference to the document, which must outlive it, and its result
// builds up over the calls, so one object serves one Run.
class WriteChecker {
public:
    explicit WriteChecker(const D& doc) : m_doc(doc) {}

    // An unknown model or PLL IC is refused, yet the remaining checks still run. The order of the
    // checks is the order in which the reasons are listed.
    RadioWriteCheck Run() {
        if (!FindModel(m_doc.m_model))
            Refuse("Model " + std::to_string(static_cast<int32_t>(m_doc.m_model)) +
                   " is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E");
        CheckOptions();
        if (m_doc.m_pllIc != PllIc::MB15A02SL && m_doc.m_pllIc != PllIc::MB15E03SL)
            Refuse("PLL IC " + std::to_string(static_cast<int>(m_doc.m_pllIc)) +
                   " is not MB15A02SL or MB15E03SL");
        // A receive frequency of 0 marks a channel as unused, and none of its other fields are
        // checked. NaN differs from 0, so such a channel still reaches CheckChannel and is refused
        // there.
        for (int i = 0; i < D::kChannels; ++i)
            if (m_doc.m_channel[i].m_rxFreq != 0)
                CheckChannel(i + 1, m_doc.m_channel[i]);
        return m_check;
    }

private:
    void Refuse(const std::string& reason) { m_check.refusals.push_back(reason); }

    // Checks the table of rules first, then what a single range cannot express. Base block needs
    // its own test below 0 because its rule starts at -1: the value -1 would pass Holds as raw 0,
    // which stands for NONE in the image.
    void CheckOptions() {
        for (const OptionRule& rule : kOptionRules) {
            if (rule.when && !rule.when(m_doc))
                continue;
            if (!Holds(rule, StoredValue(rule.member, m_doc)))
                Refuse(Named(0, *WordsOf(rule.member), m_doc) + " is not a setting of the radio");
        }
        // The encoder takes a base block below 0 as NONE.
        if (m_doc.m_baseBlock < 0)
            Refuse(Named(0, &D::m_baseBlock, m_doc) + " is not a setting of the radio");
        // Each comparison counts as 0 or 1, so the sum is the number of types switched on. It is
        // tested even when the modem itself is off.
        if ((m_doc.m_gmsk != 0) + (m_doc.m_ffsk != 0) + (m_doc.m_afsk != 0) > 1)
            Refuse("More than one modem type is chosen (GMSK, FFSK, AFSK)");
        // GMSK takes any S-band position but 1 as 4800 bps; FFSK has a rate for each.
        const bool ffsk = m_doc.m_modem != 0 && m_doc.m_gmsk == 0 && m_doc.m_ffsk != 0;
        // Rates matter only when FFSK is the type in effect, so leftover positions under another
        // type or with the modem off are not refused. S positions run 0 to 2 and N positions 0 to
        // 1.
        if (ffsk &&
            (m_doc.m_baudS < 0 || m_doc.m_baudS > 2 || m_doc.m_baudN < 0 || m_doc.m_baudN > 1))
            Refuse("Modem baud rate " + std::to_string(m_doc.m_baudS) + "/" +
                   std::to_string(m_doc.m_baudN) + " is not one of the modem type's rates");
    }

    // The frequency as the radio's divider at the channel's step holds it:
    // the receiver's includes the intermediate frequency.
    void CheckFrequency(int channel, const C& ch, double C::*member, bool receiver) {
        const double mhz = ch.*member;
        // This has to come first: comparisons with NaN are false, so NaN would slip through both
        // range tests below.
        if (!std::isfinite(mhz)) {
            Refuse("Channel " + std::to_string(channel) + ": " + WordsOf(member)->label +
                   " is not a number");
            return;
        }
        // From here on hz is the frequency the divider must produce, not the channel's own. A UHF
        // receiver at 450 MHz needs 404.9 MHz; a VHF receiver at -45.1 MHz needs 0 and passes.
        double hz = mhz * 1000000;
        if (receiver)
            hz += IsVhfModel(m_doc.m_model) ? kIntermediateFrequencyHz : -kIntermediateFrequencyHz;
        // A step outside the list is measured as 7.5 kHz, as StepCodeOf maps it; CheckChannel
        // refuses the step itself separately.
        const double stepHz = kStepByCode[StepCodeOf(ch.m_step)].hz;
        // A VHF receiver below 0 MHz is what a divider below the intermediate
        // frequency reads as: the radio holds it, so it goes back.
        // Half a hertz below 0 is the rounding of a divider of 0.
        if (hz < -0.5 || (mhz < 0 && !(receiver && IsVhfModel(m_doc.m_model)))) {
            Refuse(Named(channel, member, ch) +
                   (mhz < 0 ? " is negative" : " is below what the radio can hold"));
            return;
        }
        // The largest divider the decoder reads: counter B of 11 bits, a swallow byte.
        const ImageField high = receiver ? kRxCounterBHighRead : kTxCounterBHighRead;
        // The largest divider is (7 * 256 + 255) * 64 + 255 = 131263, the swallow byte counted at
        // its full 255 rather than 63. At 2.5 kHz that is 328.1575 MHz, so a 450 MHz transmitter
        // is refused there, but at 5 kHz the limit is 656.315 MHz and it passes.
        const double most =
            ((high.Mask() * 256.0 + kRxCounterBLow.Mask()) * kSwallowModulus + kRxSwallow.Mask()) *
            stepHz;
        // The half hertz absorbs floating-point rounding at the very top of the range.
        if (hz > most + 0.5)
            Refuse(Named(channel, member, ch) + " is beyond what the radio can hold");
    }

    // Only the value the chosen option uses is looked up, so a leftover tone or code under another
    // option does no harm. With None or Two tone, neither test applies.
    void CheckTone(int channel, const C& ch, Signalling option, double C::*tone, int32_t C::*dcs) {
        if (option == Signalling::Ctcss && CtcssIndex(ch.*tone) < 0)
            Refuse(Named(channel, tone, ch) + " is not a tone of the CTCSS table");
        if (option == Signalling::Dcs && DcsIndex(ch.*dcs) < 0)
            Refuse(Named(channel, dcs, ch) + " is not a code of the DCS table");
    }

    // Both tones are checked whatever the group, even when it names only one of them. The lower
    // limits match the floors in DecodeToneFrequency and DecodeToneDuration, so decoded values
    // pass.
    void CheckTwoTone(int channel, const C& ch) {
        if (!IsToneGroup(ch.m_toneGroup)) {
            Refuse(Named(channel, &C::m_toneGroup, ch) + " is not Tone A, Tone B or Both");
            return;
        }
        // The decoder gives at least 300 Hz and 100 ms, the picker's lowest.
        const struct {
            double C::*member;
            double lowest;
        } values[] = {{&C::m_toneAFreq, 300},
                      {&C::m_toneBFreq, 300},
                      {&C::m_toneADur, 100},
                      {&C::m_toneBDur, 100}};
        for (const auto& v : values) {
            const double value = ch.*v.member;
            // The finite test catches NaN, which would not compare below the limit, and infinity.
            // No upper limit is set here.
            if (!std::isfinite(value) || value < v.lowest)
                Refuse(Named(channel, v.member, ch) + " is not a two-tone setting");
        }
    }

    // Called only for channels with a receive frequency, with the number counted from 1. Each
    // check adds its own reasons, so one channel may yield several.
    void CheckChannel(int channel, const C& ch) {
        CheckFrequency(channel, ch, &C::m_rxFreq, true);
        CheckFrequency(channel, ch, &C::m_txFreq, false);
        if (ch.m_step < ChannelStep::NotSet || ch.m_step > ChannelStep::Khz2_5)
            Refuse(Named(channel, &C::m_step, ch) + " is not a step of the radio");
        if (ch.m_rxOpt < Signalling::None || ch.m_rxOpt > Signalling::TwoTone)
            Refuse(Named(channel, &C::m_rxOpt, ch) + " is not None, CTCSS, DCS or Two tone");
        // Two tone is accepted for receiving only, so the transmit range ends at DCS.
        if (ch.m_txOpt < Signalling::None || ch.m_txOpt > Signalling::Dcs)
            Refuse(Named(channel, &C::m_txOpt, ch) + " is not None, CTCSS or DCS");
        // An option already refused as out of range matches neither case in CheckTone, so it is
        // not reported twice.
        CheckTone(channel, ch, ch.m_rxOpt, &C::m_rxCtcss, &C::m_rxDcs);
        CheckTone(channel, ch, ch.m_txOpt, &C::m_txCtcss, &C::m_txDcs);
        if (ch.m_rxOpt == Signalling::TwoTone)
            CheckTwoTone(channel, ch);
        // Only the receive frequency is compared with the band, and the result is a warning that
        // leaves Allowed() true.
        WarnOutOfBand(channel, ch.m_rxFreq);
    }

    // "Channel 3: RX 449.9000 MHz is outside the WQ640's 450–490 MHz".
    void WarnOutOfBand(int channel, double mhz) {
        // ModelBand fills these in. When it returns false there is no band to compare with, so no
        // warning is given; a frequency that is not finite has already been refused.
        double low = 0;
        double high = 0;
        if (!std::isfinite(mhz) || !ModelBand(m_doc.m_model, low, high) ||
            IsInModelBand(m_doc.m_model, mhz))
            return;
        m_check.warnings.push_back("Channel " + std::to_string(channel) + ": RX " +
                                   RealText("%.4f", mhz) + " MHz is outside the " +
                                   ModelTag(m_doc.m_model) + "'s " + RealText("%g", low) +
                                   "\xE2\x80\x93" + RealText("%g", high) + " MHz");
    }

    // Held by reference, not copied.
    const D& m_doc;
    RadioWriteCheck m_check;
};

} // namespace

// The file's problem goes in front of the checker's reasons, because values from an incomplete
// file may explain the refusals after it. One non-empty fileProblem is enough to make Allowed()
// false.
RadioWriteCheck CheckForRadio(const Document& doc, const std::string& fileProblem) {
    RadioWriteCheck check = WriteChecker(doc).Run();
    if (!fileProblem.empty())
        check.refusals.insert(check.refusals.begin(), fileProblem);
    return check;
}

// The size must match exactly, so a longer file is a problem just as a shorter one is.
std::string WholeFileProblem(const std::string& file, uint64_t size) {
    if (size == ConfigFileLayout::kFileSize)
        return "";
    return file + " is " + std::to_string(size) + " bytes; a configuration file is " +
           std::to_string(ConfigFileLayout::kFileSize) + " bytes";
}
