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

// Runs CheckForRadio over documents spoiled in known ways and over documents that have to pass.
// Each entry of the table holds a change and the exact sentence expected for it: the parameterised
// test applies the changes one at a time to a fresh GoodDocument, and a later test applies nearly
// all of them to a single one. The remaining tests hold the other side: a warning does not block,
// unused values are not looked at, and decoded random images are never refused. The size check for
// whole files is tested last, with its text handed on to CheckForRadio.
struct BadCase {
    const char* name;
    std::function<void(Document&)> spoil;
    const char* reason;
};

// Checks the starting point itself, so a refusal seen after spoil comes from the change and not
// from the sample document.
Document GoodDocument() {
    Document doc = FullConfiguration();
    EXPECT_TRUE(CheckForRadio(doc).Allowed());
    return doc;
}

// The reasons count channels from 1, so m_channel[2] is "Channel 3". Each channel case spoils a
// channel of its own, which lets the cases be applied together without hiding one another. Options
// are reported in milliseconds even where the field holds a list position: m_txDelay2 = 9 is named
// as 650 ms, while m_scanSpeed = 105 is named as it stands.
const BadCase kBadCases[] = {
    {"Model9", [](Document& d) { d.m_model = static_cast<Model>(9); },
     "Model 9 is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E"},
    {"NanRx", [](Document& d) { d.m_channel[2].m_rxFreq = std::nan(""); },
     "Channel 3: RX frequency is not a number"},
    {"InfiniteTx",
     [](Document& d) { d.m_channel[0].m_txFreq = std::numeric_limits<double>::infinity(); },
     "Channel 1: TX frequency is not a number"},
    {"NegativeTx", [](Document& d) { d.m_channel[9].m_txFreq = -45.1; },
     "Channel 10: TX frequency -45.1000 MHz is negative"},
    {"NegativeUhfRx", [](Document& d) { d.m_channel[1].m_rxFreq = -460; },
     "Channel 2: RX frequency -460.0000 MHz is negative"},
    {"BeyondSynthesizer", [](Document& d) { d.m_channel[3].m_txFreq = 2000; },
     "Channel 4: TX frequency 2000.0000 MHz is beyond what the radio can hold"},
    {"ToneNotInTable",
     [](Document& d) {
         // The option is set along with the tone because a tone that no option selects is not
         // checked.
         d.m_channel[4].m_rxOpt = Signalling::Ctcss;
         d.m_channel[4].m_rxCtcss = 68.0;
     },
     "Channel 5: RX CTCSS 68.0 Hz is not a tone of the CTCSS table"},
    {"DcsNotInTable",
     [](Document& d) {
         // A decimal 24, which the reason shows padded to three digits as 024.
         d.m_channel[5].m_txOpt = Signalling::Dcs;
         d.m_channel[5].m_txDcs = 24;
     },
     "Channel 6: TX DCS 024 is not a code of the DCS table"},
    {"TwoToneBelowPicker",
     [](Document& d) {
         // Tone B counts only when the RX option is two-tone and the group uses it, so both are
         // set before the bad frequency.
         d.m_channel[6].m_rxOpt = Signalling::TwoTone;
         d.m_channel[6].m_toneGroup = ToneGroup::Both;
         d.m_channel[6].m_toneBFreq = 12.5;
     },
     "Channel 7: Tone B frequency 12.50 Hz is not a two-tone setting"},
    {"RxOptionPastList", [](Document& d) { d.m_channel[7].m_rxOpt = static_cast<Signalling>(4); },
     "Channel 8: RX option 4 is not None, CTCSS, DCS or Two tone"},
    {"OptionPastList", [](Document& d) { d.m_txDelay2 = 9; },
     "TX delay 2 650 ms is not a setting of the radio"},
    {"OptionOffStep", [](Document& d) { d.m_scanSpeed = 105; },
     "Scan speed time 105 ms is not a setting of the radio"},
    {"TwoModemTypes",
     [](Document& d) {
         // Both flags are set here so that at least two modem types are on, whatever the sample
         // document chose.
         d.m_gmsk = 1;
         d.m_ffsk = 1;
     },
     "More than one modem type is chosen (GMSK, FFSK, AFSK)"},
};

class RefusedDocument : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedDocument, NamesTheReason) {
    Document doc = GoodDocument();
    GetParam().spoil(doc);
    const RadioWriteCheck check = CheckForRadio(doc);
    EXPECT_FALSE(check.Allowed());
    // Comparing with a list of one also fails the case if its change draws a second reason.
    EXPECT_EQ(check.refusals, std::vector<std::string>{GetParam().reason});
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RadioWriteGate, RefusedDocument, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve of the 13 cases are applied to one document and 12 reasons are expected. A new case has
// to spoil something the others leave alone, and give exactly one reason, or this count no longer
// holds.
TEST(RadioWriteGate, GivesEveryReasonNotTheFirst) {
    Document doc = GoodDocument();
    for (const BadCase& bad : kBadCases)
        if (std::string(bad.name) != "Model9") // another model changes the band rules
            bad.spoil(doc);
    EXPECT_EQ(CheckForRadio(doc).refusals.size(), std::size(kBadCases) - 1);
}

TEST(RadioWriteGate, OutOfBandIsAWarningOnly) {
    Document doc = GoodDocument();
    // Index 2 is Channel 3, and 449.9 lies 0.1 MHz below the band. RX and TX get the same
    // frequency, yet a single warning, for RX, is expected.
    Program(doc, 2, 449.9, 449.9, ChannelStep::Khz5);
    const RadioWriteCheck check = CheckForRadio(doc);
    EXPECT_TRUE(check.Allowed());
    EXPECT_EQ(check.warnings, std::vector<std::string>{
                                  "Channel 3: RX 449.9000 MHz is outside the WQ640's 450–490 MHz"});
}

TEST(RadioWriteGate, EmptyChannelsAndUnusedTonesAreNotChecked) {
    Document doc = NewDocument(3);
    doc.m_channel[0].m_txFreq = -5; // no RX frequency: the encoder writes nothing of it
    doc.m_channel[0].m_rxCtcss = 1.5;
    EXPECT_TRUE(CheckForRadio(doc).Allowed());
}

TEST(RadioWriteGate, EveryDecodedImagePasses) {
    // The fixed seed repeats the same images on each run with the same library, so a round number
    // in a failure can be reproduced.
    std::mt19937 random(4822);
    std::uniform_int_distribution<int> byte(0, 255);
    std::bernoulli_distribution sparse(0.7);
    EepromImage image{};
    // Declared outside the loop so that it keeps whatever earlier images left in it; a value the
    // decoder fails to overwrite would then show.
    Document carried;
    for (int round = 0; round < 20000; ++round) {
        // Odd rounds turn about 70 % of the bytes to zero; even rounds use the full byte range
        // throughout.
        const bool mostlyZero = round % 2 == 1;
        for (uint8_t& b : image)
            b = static_cast<uint8_t>(mostlyZero && sparse(random) ? 0 : byte(random));
        // Over a start-up document and over the one the last image left.
        Document fresh;
        for (Document* doc : {&fresh, &carried}) {
            DecodeImage(image, *doc);
            const RadioWriteCheck check = CheckForRadio(*doc);
            // The message is built only when the assertion fails, so front() is not called on an
            // empty list.
            ASSERT_TRUE(check.Allowed()) << "round " << round << ": " << check.refusals.front();
        }
    }
}

TEST(RadioWriteGate, WholeFileIs1822Bytes) {
    // The right size gives an empty text, which stands for no problem.
    EXPECT_EQ(WholeFileProblem("a.dat", 1822), "");
    EXPECT_EQ(WholeFileProblem("a.dat", 7), "a.dat is 7 bytes; a configuration file is 1822 bytes");
    EXPECT_EQ(WholeFileProblem("stdin", 0), "stdin is 0 bytes; a configuration file is 1822 bytes");
    // A file's problem comes first, before those of the configuration.
    Document doc = GoodDocument();
    doc.m_model = static_cast<Model>(7);
    const std::string problem = WholeFileProblem("a.dat", 500);
    // The model is spoiled as well, so that the order of the two reasons is tested and not just
    // their presence.
    EXPECT_EQ(CheckForRadio(doc, problem).refusals,
              (std::vector<std::string>{
                  problem, "Model 7 is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E"}));
}

} // namespace
