// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a write: every reason at once, in the window's words;
// whatever the decoder makes of an image passes; a channel outside its band
// is a warning only.
#include "eeprom/RadioWriteGate.h"
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

struct BadCase {
    const char* name;
    std::function<void(CWQ500Doc&)> spoil;
    const char* reason;
};

CWQ500Doc GoodDocument() {
    CWQ500Doc doc = FullConfiguration();
    EXPECT_TRUE(CheckForRadio(doc).Allowed());
    return doc;
}

const BadCase kBadCases[] = {
    {"Model9", [](CWQ500Doc& d) { d.m_nModel = static_cast<Model>(9); },
     "Model 9 is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E"},
    {"NanRx", [](CWQ500Doc& d) { d.m_Channel[2].m_dRxFreq = std::nan(""); },
     "Channel 3: RX frequency is not a number"},
    {"InfiniteTx",
     [](CWQ500Doc& d) { d.m_Channel[0].m_dTxFreq = std::numeric_limits<double>::infinity(); },
     "Channel 1: TX frequency is not a number"},
    {"NegativeTx", [](CWQ500Doc& d) { d.m_Channel[9].m_dTxFreq = -45.1; },
     "Channel 10: TX frequency -45.1000 MHz is negative"},
    {"NegativeUhfRx", [](CWQ500Doc& d) { d.m_Channel[1].m_dRxFreq = -460; },
     "Channel 2: RX frequency -460.0000 MHz is negative"},
    {"BeyondSynthesizer", [](CWQ500Doc& d) { d.m_Channel[3].m_dTxFreq = 2000; },
     "Channel 4: TX frequency 2000.0000 MHz is beyond what the radio can hold"},
    {"ToneNotInTable",
     [](CWQ500Doc& d) {
         d.m_Channel[4].m_nRxOpt = Signalling::Ctcss;
         d.m_Channel[4].m_dRxCtcss = 68.0;
     },
     "Channel 5: RX CTCSS 68.0 Hz is not a tone of the CTCSS table"},
    {"DcsNotInTable",
     [](CWQ500Doc& d) {
         d.m_Channel[5].m_nTxOpt = Signalling::Dcs;
         d.m_Channel[5].m_nTxDcs = 24;
     },
     "Channel 6: TX DCS 024 is not a code of the DCS table"},
    {"TwoToneBelowPicker",
     [](CWQ500Doc& d) {
         d.m_Channel[6].m_nRxOpt = Signalling::TwoTone;
         d.m_Channel[6].m_nToneGroup = 2;
         d.m_Channel[6].m_dToneBFreq = 12.5;
     },
     "Channel 7: Tone B frequency 12.50 Hz is not a two-tone setting"},
    {"RxOptionPastList", [](CWQ500Doc& d) { d.m_Channel[7].m_nRxOpt = static_cast<Signalling>(4); },
     "Channel 8: RX option 4 is not None, CTCSS, DCS or Two tone"},
    {"OptionPastList", [](CWQ500Doc& d) { d.m_nTxDelay2 = 9; },
     "TX delay 2 650 ms is not a setting of the radio"},
    {"OptionOffStep", [](CWQ500Doc& d) { d.m_nScanSpeed = 105; },
     "Scan speed time 105 ms is not a setting of the radio"},
    {"TwoModemTypes",
     [](CWQ500Doc& d) {
         d.m_bGMSK = 1;
         d.m_bFFSK = 1;
     },
     "More than one modem type is chosen (GMSK, FFSK, AFSK)"},
};

class RefusedDocument : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedDocument, NamesTheReason) {
    CWQ500Doc doc = GoodDocument();
    GetParam().spoil(doc);
    const RadioWriteCheck check = CheckForRadio(doc);
    EXPECT_FALSE(check.Allowed());
    EXPECT_EQ(check.refusals, std::vector<std::string>{GetParam().reason});
}

INSTANTIATE_TEST_SUITE_P(RadioWriteGate, RefusedDocument, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadioWriteGate, GivesEveryReasonNotTheFirst) {
    CWQ500Doc doc = GoodDocument();
    for (const BadCase& bad : kBadCases)
        if (std::string(bad.name) != "Model9") // another model changes the band rules
            bad.spoil(doc);
    EXPECT_EQ(CheckForRadio(doc).refusals.size(), std::size(kBadCases) - 1);
}

TEST(RadioWriteGate, OutOfBandIsAWarningOnly) {
    CWQ500Doc doc = GoodDocument();
    Program(doc, 2, 449.9, 449.9, 2);
    const RadioWriteCheck check = CheckForRadio(doc);
    EXPECT_TRUE(check.Allowed());
    EXPECT_EQ(check.warnings, std::vector<std::string>{
                                  "Channel 3: RX 449.9000 MHz is outside the WQ640's 450–490 MHz"});
}

TEST(RadioWriteGate, EmptyChannelsAndUnusedTonesAreNotChecked) {
    CWQ500Doc doc = NewDocument(3);
    doc.m_Channel[0].m_dTxFreq = -5; // no RX frequency: the encoder writes nothing of it
    doc.m_Channel[0].m_dRxCtcss = 1.5;
    EXPECT_TRUE(CheckForRadio(doc).Allowed());
}

TEST(RadioWriteGate, EveryDecodedImagePasses) {
    std::mt19937 random(4822);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution sparse(0.7);
    EepromImage image{};
    CWQ500Doc carried;
    for (int round = 0; round < 20000; ++round) {
        const bool mostlyZero = round % 2 == 1;
        for (uint8_t& b : image)
            b = static_cast<uint8_t>(mostlyZero && sparse(random) ? 0 : byte(random));
        // Over a start-up document and over the one the last image left.
        CWQ500Doc fresh;
        for (CWQ500Doc* doc : {&fresh, &carried}) {
            DecodeImage(image, *doc);
            const RadioWriteCheck check = CheckForRadio(*doc);
            ASSERT_TRUE(check.Allowed()) << "round " << round << ": " << check.refusals.front();
        }
    }
}

TEST(RadioWriteGate, WholeFileIs1822Bytes) {
    EXPECT_EQ(WholeFileProblem("a.dat", 1822), "");
    EXPECT_EQ(WholeFileProblem("a.dat", 7), "a.dat is 7 bytes; a configuration file is 1822 bytes");
    EXPECT_EQ(WholeFileProblem("stdin", 0), "stdin is 0 bytes; a configuration file is 1822 bytes");
    // A file's problem comes first, before those of the configuration.
    CWQ500Doc doc = GoodDocument();
    doc.m_nModel = static_cast<Model>(7);
    const std::string problem = WholeFileProblem("a.dat", 500);
    EXPECT_EQ(CheckForRadio(doc, problem).refusals,
              (std::vector<std::string>{
                  problem, "Model 7 is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E"}));
}

} // namespace
