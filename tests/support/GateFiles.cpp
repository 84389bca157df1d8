// SPDX-License-Identifier: GPL-3.0-or-later
#include "GateFiles.h"

#include "SampleDocuments.h"
#include "TestSupport.h"
#include "eeprom/Image.h"
#include "model/ConfigFileBytes.h"

#include <cmath>
#include <functional>
#include <random>

namespace {

// Builds the table of configuration files that tests offer for writing, good and bad, each with
// the message it should bring up. FileOf applies a change to the valid two-channel document and
// turns it into file bytes, so such a case has the right size and fails, if at all, on its
// contents. The wrong-size cases are a data file, an empty one, a cut and a padded copy of the
// good file, and random bytes.
std::vector<uint8_t> FileOf(const std::function<void(Document&)>& change) {
    Document doc = TwoChannelUhfDocument();
    change(doc);
    return ConfigFileBytes(doc);
}

// The fixed seed repeats the same bytes on each run. The distribution draws int because the
// standard does not allow uint8_t there.
std::vector<uint8_t> RandomBytes(size_t count) {
    std::mt19937 random(100);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(byte(random));
    return bytes;
}

} // namespace

std::vector<uint8_t> RadioBeforeTheWrite() {
    std::vector<uint8_t> bytes(kImageSize);
    // The cast keeps the low byte: 0x5A, 0x61, 0x68 and so on, with i = 24 giving 258, stored as
    // 2. As 7 is odd, the pattern repeats only after 256 bytes.
    for (int i = 0; i < kImageSize; ++i)
        bytes[i] = static_cast<uint8_t>(0x5A + i * 7);
    return bytes;
}

std::vector<GateFile> GateFiles() {
    const std::vector<uint8_t> good = FileOf([](Document&) {});
    std::vector<uint8_t> seven(good.begin(), good.begin() + 7);
    // Starts with a complete valid file, so only the length is wrong.
    std::vector<uint8_t> long5000 = good;
    long5000.resize(5000, 0);
    // Channel indexes count from 0 and messages from 1: m_channel[1] is "Channel 2". In the last
    // reason the string is split after the dash because a hex escape would otherwise take in the
    // digits of 490.
    return {
        {"ChirpCsv",
         ReadBytes(std::string(TPQ_SOURCE_DIR) + "/tests/data/chirp-csv/US_MURS_Channels.csv"),
         false, "ChirpCsv is 592 bytes; a configuration file is 1822 bytes"},
        {"Empty", {}, false, "Empty is 0 bytes; a configuration file is 1822 bytes"},
        {"SevenBytes", seven, false, "SevenBytes is 7 bytes; a configuration file is 1822 bytes"},
        {"RandomHundred", RandomBytes(100), false,
         "RandomHundred is 100 bytes; a configuration file is 1822 bytes"},
        {"FiveThousand", long5000, false,
         "FiveThousand is 5000 bytes; a configuration file is 1822 bytes"},
        {"Model9", FileOf([](Document& d) { d.m_model = static_cast<Model>(9); }), false,
         "Model 9 is not one of WQ510, WQ540, WQ610, WQ640, WQ610E, WQ640E"},
        {"NanFrequency", FileOf([](Document& d) { d.m_channel[1].m_txFreq = std::nan(""); }), false,
         "Channel 2: TX frequency is not a number"},
        {"NegativeFrequency", FileOf([](Document& d) { d.m_channel[0].m_rxFreq = -45.1; }), false,
         "Channel 1: RX frequency -45.1000 MHz is negative"},
        {"ToneNotInTable", FileOf([](Document& d) {
             // The option is set along with the tone so that the channel really transmits with it.
             d.m_channel[0].m_txOpt = Signalling::Ctcss;
             d.m_channel[0].m_txCtcss = 70.0;
         }),
         false, "Channel 1: TX CTCSS 70.0 Hz is not a tone of the CTCSS table"},
        {"OptionPastList", FileOf([](Document& d) { d.m_scanDelay = 15; }), false,
         "Scan delay time 16 s is not a setting of the radio"},
        {"Good", good, true, ""},
        {"GoodOutOfBand",
         FileOf([](Document& d) { Program(d, 2, 449.9, 449.9, ChannelStep::Khz5); }), true,
         "Channel 3: RX 449.9000 MHz is outside the WQ640's 450\xE2\x80\x93"
         "490 MHz"},
    };
}
