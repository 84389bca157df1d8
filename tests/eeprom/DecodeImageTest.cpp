// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageTestSupport.h"
#include "model/FieldMember.h"

#include <gtest/gtest.h>

#include <string>

using namespace ImageLayout;

namespace {

// Builds EEPROM images byte by byte, decodes them with DecodeImage and compares the document's
// fields with expected values. Most tests begin with a zeroed image and a document from
// DocumentUnlikeAnEmptyImage, so a field that decoding leaves alone can be told from one it sets
// to zero. ChannelByte addresses a byte within one channel's block, while the general options are
// set by plain image address. Many cases are tables whose rows each get a new image and document,
// so nothing carries over from row to row.
uint8_t& ChannelByte(EepromImage& image, int channel, int offset) {
    return image[ChannelBase(channel) + offset];
}

} // namespace

TEST(DecodeImage, ModelFromTheModelBits) {
    // Bit 2 of byte 4 adds 1 and bit 0 of byte 181 adds 2. Bit 7 of byte 181 adds another 2, but
    // only together with bit 0: 0x80 with 0x04 is still model 1, while 0x81 with 0x04 is 2 + 2 + 1
    // = 5.
    struct Case {
        int byte181, byte4, model;
    } cases[] = {{0x00, 0x00, 0}, {0x00, 0x04, 1}, {0x80, 0x00, 0}, {0x80, 0x04, 1},
                 {0x01, 0x00, 2}, {0x01, 0x04, 3}, {0x81, 0x00, 4}, {0x81, 0x04, 5}};
    for (const Case& c : cases) {
        EepromImage image{};
        image[181] = static_cast<uint8_t>(c.byte181);
        image[4] = static_cast<uint8_t>(c.byte4);
        Document doc = DocumentUnlikeAnEmptyImage();
        DecodeImage(image, doc);
        EXPECT_EQ(doc.m_model, ModelAt(c.model)) << c.byte181 << "/" << c.byte4;
    }
}

TEST(DecodeImage, EmptyImageGivesTheLowestValues) {
    EepromImage image{};
    Document doc = DocumentUnlikeAnEmptyImage();
    DecodeImage(image, doc);
    // Zero bytes do not mean zero fields: many values carry an offset, so the lowest one can be
    // -1, 10 or 180.
    EXPECT_EQ(doc.m_scanDelay, -1);
    EXPECT_EQ(doc.m_gpsCycle, -1);
    EXPECT_EQ(doc.m_scanSpeed, 10);
    EXPECT_EQ(doc.m_hangOnTime, 180);
    EXPECT_EQ(doc.m_powerSaveOn, 20);
    EXPECT_EQ(doc.m_powerSaveOff, 30);
    EXPECT_EQ(doc.m_gpsDelay, 50);
    EXPECT_EQ(doc.m_mode, ModemMode::Auto);
    EXPECT_EQ(doc.m_squelch, 1);
    EXPECT_EQ(doc.m_baseBlockOn, 0);
    EXPECT_EQ(doc.m_modem, 0);
    // Without a modem in byte 19, m_modem becomes 0 but the type flags stay as they were. The last
    // row of ModemTypeAndBaud checks the same rule.
    EXPECT_EQ(doc.m_gmsk.Stored() + doc.m_ffsk.Stored() + doc.m_afsk.Stored(), 3)
        << "modem type flags kept";
    for (const ChannelSettings& ch : doc.m_channel) {
        EXPECT_EQ(ch.m_rxFreq, 0);
        EXPECT_EQ(ch.m_txFreq, 0);
        // A step code of 0 would decode as Khz2_5, as ChannelStepWidthAndPower shows. Here the
        // block's first two bytes are both 0, so the channel counts as empty and its step is not
        // touched.
        EXPECT_EQ(ch.m_step, ChannelStep::Khz5) << "kept";
        EXPECT_EQ(ch.m_rxOpt, Signalling::None);
        EXPECT_EQ(ch.m_txOpt, Signalling::None);
        EXPECT_EQ(ch.m_scan, 0);
    }
}

TEST(DecodeImage, BaseBlockNibble) {
    // The low nibble of byte 176 holds the base block plus one: 0x05 gives 4 and 0x0F gives 14.
    // Both 0 and 1 give 0, so the result does not go negative, and the high nibble is ignored
    // (0xF1 gives 0). The on flag comes from bit 7 of byte 181 alone.
    struct Case {
        int byte176, byte181;
        int baseBlock, baseBlockOn;
    } cases[] = {{0x00, 0x00, 0, 0},  {0x01, 0x00, 0, 0}, {0x05, 0x80, 4, 1},
                 {0x0F, 0x00, 14, 0}, {0x00, 0x80, 0, 1}, {0xF1, 0x00, 0, 0}};
    for (const Case& c : cases) {
        EepromImage image{};
        image[176] = static_cast<uint8_t>(c.byte176);
        image[181] = static_cast<uint8_t>(c.byte181);
        Document doc = DocumentUnlikeAnEmptyImage();
        // Both start at values that no row expects, or that most rows must clear, so a decode that
        // skipped them would fail.
        doc.m_baseBlock = 9;
        doc.m_baseBlockOn = 1;
        DecodeImage(image, doc);
        EXPECT_EQ(doc.m_baseBlock, c.baseBlock) << c.byte176;
        EXPECT_EQ(doc.m_baseBlockOn, c.baseBlockOn) << c.byte176 << "/" << c.byte181;
    }
}

TEST(DecodeImage, ModemTypeAndBaud) {
    // No row decodes to 7, so a field that still holds 7 was left alone.
    constexpr int kKept = 7;
    // In byte 19, 0x10 means a modem is present and 0x80 next to it means GMSK, which wins over
    // the AFSK bit. AFSK comes next and sets both bauds to 0 whatever the code; what remains is
    // FFSK. Its low nibble is 4 * m_baudS + m_baudN, so 0x19 has code 9 = 4 * 2 + 1 and gives 2
    // and 1. Codes outside the listed combinations keep the old bauds.
    struct Case {
        const char* what;
        int byte19;
        bool afskBit;
        int modem, gmsk, ffsk, afsk, baudS, baudN;
    } cases[] = {
        {"GMSK 4800", 0x90, false, 1, 1, 0, 0, 0, 0},
        {"GMSK 9600", 0x94, false, 1, 1, 0, 0, 1, 0},
        {"GMSK other code", 0x95, false, 1, 1, 0, 0, kKept, kKept},
        {"GMSK over the AFSK bit", 0x90, true, 1, 1, 0, 0, 0, 0},
        {"AFSK", 0x1D, true, 1, 0, 0, 1, 0, 0},
        {"FFSK 1200/1200", 0x10, false, 1, 0, 1, 0, 0, 0},
        {"FFSK 1200/2400", 0x11, false, 1, 0, 1, 0, 0, 1},
        {"FFSK 2400/1200", 0x14, false, 1, 0, 1, 0, 1, 0},
        {"FFSK 2400/2400", 0x15, false, 1, 0, 1, 0, 1, 1},
        {"FFSK 4800/1200", 0x18, false, 1, 0, 1, 0, 2, 0},
        {"FFSK 4800/2400", 0x19, false, 1, 0, 1, 0, 2, 1},
        {"FFSK code 2", 0x12, false, 1, 0, 1, 0, kKept, kKept},
        {"FFSK code 12", 0x1C, false, 1, 0, 1, 0, kKept, kKept},
        {"FFSK code 15", 0x1F, false, 1, 0, 1, 0, kKept, kKept},
        {"AFSK bit without modem keeps m_modem", 0x80, true, kKept, 0, 0, 1, 0, 0},
        {"no modem keeps the type", 0x84, false, 0, kKept, kKept, kKept, kKept, kKept},
    };
    for (const Case& c : cases) {
        EepromImage image{};
        image[19] = static_cast<uint8_t>(c.byte19);
        // The AFSK flag is in another byte than the rest of the modem settings, so the two can
        // contradict each other. Rows with both a GMSK code and this bit fix which one counts.
        image[177] = c.afskBit ? 0x40 : 0;
        Document doc = DocumentUnlikeAnEmptyImage();
        doc.m_modem = doc.m_gmsk = doc.m_ffsk = doc.m_afsk = kKept;
        doc.m_baudS = doc.m_baudN = kKept;
        DecodeImage(image, doc);
        EXPECT_EQ(doc.m_modem, c.modem) << c.what;
        EXPECT_EQ(doc.m_gmsk, c.gmsk) << c.what;
        EXPECT_EQ(doc.m_ffsk, c.ffsk) << c.what;
        EXPECT_EQ(doc.m_afsk, c.afsk) << c.what;
        EXPECT_EQ(doc.m_baudS, c.baudS) << c.what;
        EXPECT_EQ(doc.m_baudN, c.baudN) << c.what;
    }
}

TEST(DecodeImage, OptionsFromTheirBytes) {
    EepromImage image{};
    // Addresses not listed stay 0. Byte 19 is 0x60 here, with neither the modem bit 0x10 nor the
    // GMSK bit 0x80, so the modem type plays no part in this test.
    const struct {
        int address, value;
    } bytes[] = {{0, 0xFF},   {1, 99},     {4, 0xF6},   {5, 199},    {6, 0xFF},   {7, 38},
                 {11, 0xFF},  {17, 182},   {18, 0x85},  {19, 0x60},  {20, 127},   {21, 8},
                 {22, 63},    {23, 25},    {30, 10},    {31, 24},    {176, 0xF3}, {177, 0xFF},
                 {178, 0xFF}, {179, 0xFF}, {181, 0x02}, {182, 0x21}, {184, 0x5A}};
    for (const auto& b : bytes)
        image[b.address] = static_cast<uint8_t>(b.value);
    Document doc = DocumentUnlikeAnEmptyImage();
    DecodeImage(image, doc);

    // The values are copied when the table is built, so it has to come after DecodeImage. Expected
    // numbers follow the offsets of the empty image: 180 + 10 * 182 = 2000 for m_hangOnTime, 10 +
    // 10 * 199 = 2000 for m_scanSpeed and 50 + 10 * 25 = 300 for m_gpsDelay.
    const struct {
        const char* name;
        int32_t value, expected;
    } fields[] = {
        {"m_busyPortCheck", doc.m_busyPortCheck.Stored(), 1},
        {"m_hangOn", doc.m_hangOn.Stored(), 1},
        {"m_txTimeOutOn", doc.m_txTimeOutOn.Stored(), 1},
        {"m_txDelay", doc.m_txDelay.Stored(), 1},
        {"m_busyLockout", doc.m_busyLockout.Stored(), 1},
        {"m_markedIdle", doc.m_markedIdle.Stored(), 1},
        {"m_gps (byte 4 replaces byte 0)", doc.m_gps.Stored(), 1},
        {"m_txTimeOut", doc.m_txTimeOut, 990},
        {"m_scanDelay", doc.m_scanDelay, 14},
        {"m_scanSpeed", doc.m_scanSpeed, 2000},
        {"m_powerSave", doc.m_powerSave.Stored(), 1},
        {"m_powerSaveDelay", doc.m_powerSaveDelay, 7},
        {"m_powerSaveOff", doc.m_powerSaveOff, 330},
        {"m_powerSaveOn", doc.m_powerSaveOn, 400},
        {"m_txToneGen", doc.m_txToneGen.Stored(), 1},
        {"m_hangOnTime", doc.m_hangOnTime, 2000},
        {"m_hangBeep", doc.m_hangBeep.Stored(), 1},
        {"m_mode", StoredNumber(doc.m_mode), 1},
        {"m_txForcing", doc.m_txForcing.Stored(), 1},
        {"m_txOnDelay", doc.m_txOnDelay, 254},
        {"m_txOffDelay", doc.m_txOffDelay, 16},
        {"m_rxOnDelay", doc.m_rxOnDelay, 126},
        {"m_gpsDelay", doc.m_gpsDelay, 300},
        {"m_gpsTxTime", doc.m_gpsTxTime, 10},
        {"m_gpsCycle", doc.m_gpsCycle, 23},
        {"m_baseBlock", doc.m_baseBlock, 2},
        {"m_preamble", doc.m_preamble, 15},
        {"m_waitBusy", doc.m_waitBusy, 15},
        {"m_startBitErrors", doc.m_startBitErrors, 3},
        {"m_bell202", doc.m_bell202.Stored(), 1},
        {"m_flowControl", StoredNumber(doc.m_flowControl), 3},
        {"m_initDataForHt", doc.m_initDataForHt.Stored(), 4},
        {"m_txDelay1", doc.m_txDelay1, 15},
        {"m_txDelay2", doc.m_txDelay2, 7},
        {"m_squelch", doc.m_squelch.Stored(), 0},
        {"m_pllIc is not decoded", static_cast<int32_t>(doc.m_pllIc), 1},
        {"m_factory[0]", doc.m_factory[0], 0},
        {"m_factory[1]", doc.m_factory[1], 5},
        {"m_factory[2]", doc.m_factory[2], 0x7F},
        {"m_factory[12]", doc.m_factory[12], 0x21},
        {"m_factory[13]", doc.m_factory[13], 0x5A},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.value, f.expected) << f.name;
}

TEST(DecodeImage, RadioParameterBytesIncludeTheFixedOnes) {
    EepromImage image{};
    // Each byte gets its own value with bit 7 set, so the result shows both which address an entry
    // came from and whether its top bit was dropped.
    for (int address = 11; address < 32; ++address)
        image[address] = static_cast<uint8_t>(0x80 + address);
    Document doc = DocumentUnlikeAnEmptyImage();
    DecodeImage(image, doc);
    // Entries 1 and 2 lose bit 7: byte 18 holds 0x92 and gives 18, byte 11 holds 0x8B and gives
    // 11. The other filled entries are whole bytes. The last two come from bytes 182 and 184,
    // which the loop does not reach, so they are 0.
    const int expected[14] = {0x80 + 16, 18,        11,        0x80 + 13, 0x80 + 14,
                              0x80 + 15, 0x80 + 24, 0x80 + 25, 0x80 + 26, 0x80 + 27,
                              0x80 + 28, 0x80 + 29, 0,         0};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(doc.m_factory[i], expected[i]) << i;
}

TEST(DecodeImage, ScanFlagsKeepTheirBitValues) {
    EepromImage image{};
    // Byte 2 covers channels 0 to 7 and byte 3 channels 8 to 15, lowest bit first. m_scan keeps
    // the masked bit and not 0 or 1: index 3 gives 8 and index 15 gives 128. Code that compares
    // m_scan with 1 would miss most channels.
    image[2] = 0xFF;
    image[3] = 0x81;
    Document doc = DocumentUnlikeAnEmptyImage();
    DecodeImage(image, doc);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.m_channel[i].m_scan, 1 << i) << i;
    EXPECT_EQ(doc.m_channel[8].m_scan, 1);
    EXPECT_EQ(doc.m_channel[15].m_scan, 128);
    EXPECT_EQ(doc.m_channel[9].m_scan, 0);
}

TEST(DecodeImage, ChannelStepWidthAndPower) {
    struct Case {
        int byte0;
        ChannelStep step;
        int wide, power;
        // The frequency is n * step - 45.1 MHz, so 64 * 5000 - 45100000 = -44780000 Hz, or -44.78
        // MHz. Such a small n gives a negative result, which decoding passes on unclamped. The
        // NotSet row still computes with 7500 Hz.
        double rxMhz; // model 0, counter 1, swallow 0: n = 64
    } cases[] = {{0x00, ChannelStep::Khz2_5, 1, 0, (64 * 2500 - 45100000) / 1e6},
                 {0x50, ChannelStep::Khz5, 1, 1, (64 * 5000 - 45100000) / 1e6},
                 {0xA0, ChannelStep::Khz6_25, 0, 0, (64 * 6250 - 45100000) / 1e6},
                 {0xF0, ChannelStep::NotSet, 0, 1, (64 * 7500 - 45100000) / 1e6}};
    for (const Case& c : cases) {
        EepromImage image{};
        ChannelByte(image, 6, 0) = static_cast<uint8_t>(c.byte0);
        // Keeps the first row from counting as an empty block, since its byte 0 is 0 as well.
        ChannelByte(image, 6, 1) = 1;
        Document doc = DocumentUnlikeAnEmptyImage();
        DecodeImage(image, doc);
        const ChannelSettings& ch = doc.m_channel[6];
        EXPECT_EQ(ch.m_step, c.step) << c.byte0;
        EXPECT_EQ(ch.m_wide, c.wide) << c.byte0;
        EXPECT_EQ(ch.m_powerHigh, c.power) << c.byte0;
        EXPECT_DOUBLE_EQ(ch.m_rxFreq, c.rxMhz) << c.byte0;
    }
}

TEST(DecodeImage, BlockWithZeroFirstTwoBytesIsEmpty) {
    EepromImage image{};
    for (int k = 2; k < 9; ++k)
        ChannelByte(image, 0, k) = 0x55;
    Document doc = DocumentUnlikeAnEmptyImage();
    // Nonzero values beforehand make the clearing of an empty block visible.
    doc.m_channel[0].m_rxFreq = 460;
    doc.m_channel[0].m_wide = doc.m_channel[0].m_powerHigh = 1;
    DecodeImage(image, doc);
    const ChannelSettings& ch = doc.m_channel[0];
    EXPECT_EQ(ch.m_rxFreq, 0);
    EXPECT_EQ(ch.m_txFreq, 0);
    EXPECT_EQ(ch.m_wide, 0);
    EXPECT_EQ(ch.m_powerHigh, 0);
    EXPECT_EQ(ch.m_step, ChannelStep::Khz5) << "kept";
    EXPECT_EQ(ch.m_rxOpt, Signalling::Dcs) << "byte +4 is not 0, so code 0x55 (a DCS code) is read";
}

TEST(DecodeImage, Signalling) {
    constexpr int kKept = 2; // the marked document's options
    // Byte +4 only has to be nonzero for the codes to be read; 0 gives no signalling on either
    // side, even with codes present. An RX code above 156 still sets the two-tone option but
    // leaves the tone group and tones alone. A TX code above 153 leaves the old TX option in
    // place.
    struct Case {
        const char* what;
        int byte3, byte4, byte7;
        int rxOpt, txOpt;
    } cases[] = {
        {"no byte +4: no signalling", 1, 0x00, 1, 0, 0},
        {"flags are not consulted", 1, 0x80, 50, 1, 2},
        {"RX none", 0, 0x01, 0, 0, 0},
        {"RX code 160", 160, 0x01, 0, 3, 0},
        {"TX code 200", 0, 0x01, 200, 0, kKept},
        {"TX code 154", 0, 0x01, 154, 0, kKept},
    };
    for (const Case& c : cases) {
        EepromImage image{};
        ChannelByte(image, 2, 0) = 0xA0;
        ChannelByte(image, 2, 3) = static_cast<uint8_t>(c.byte3);
        ChannelByte(image, 2, 4) = static_cast<uint8_t>(c.byte4);
        ChannelByte(image, 2, 7) = static_cast<uint8_t>(c.byte7);
        Document doc = DocumentUnlikeAnEmptyImage();
        DecodeImage(image, doc);
        const ChannelSettings& ch = doc.m_channel[2];
        EXPECT_EQ(ch.m_rxOpt, static_cast<Signalling>(c.rxOpt)) << c.what;
        EXPECT_EQ(ch.m_txOpt, static_cast<Signalling>(c.txOpt)) << c.what;
        EXPECT_EQ(ch.m_toneGroup, ToneGroup::ToneB) << c.what << ": two-tone values untouched";
        EXPECT_EQ(ch.m_toneAFreq, 1234) << c.what;
        EXPECT_EQ(ch.m_toneBDur, 5670) << c.what;
    }
}

TEST(DecodeImage, TonesAndCodesAlsoBecomeTheLastOnesTaken) {
    // Codes 1 to 49 pick a CTCSS tone and 50 to 153 a DCS code. TX is taken after RX, so with 1
    // and 49 the last tone is TX's 254.1. With 49 and 51 the sides differ in kind, and each sets
    // its own last value: 254.1 and 25.
    struct Case {
        int rxCode, txCode;
        double rxCtcss, txCtcss, lastTone;
        int rxDcs, txDcs, lastDcs;
    } cases[] = {
        {1, 49, 67.0, 254.1, 254.1, 23, 23, 0},
        {50, 153, 67.0, 67.0, 0, 23, 754, 754},
        {49, 51, 254.1, 67.0, 254.1, 23, 25, 25},
    };
    for (const Case& c : cases) {
        EepromImage image{};
        ChannelByte(image, 15, 1) = 1;
        ChannelByte(image, 15, 3) = static_cast<uint8_t>(c.rxCode);
        ChannelByte(image, 15, 4) = 1;
        ChannelByte(image, 15, 7) = static_cast<uint8_t>(c.txCode);
        // A new document supplies the 67.0 and 23 expected where a side has no such code, and the
        // 0 for a last value that was not set.
        Document doc = NewDocument(0);
        DecodeImage(image, doc);
        const ChannelSettings& ch = doc.m_channel[15];
        EXPECT_EQ(ch.m_rxCtcss, c.rxCtcss) << c.rxCode;
        EXPECT_EQ(ch.m_txCtcss, c.txCtcss) << c.txCode;
        EXPECT_EQ(ch.m_rxDcs, c.rxDcs) << c.rxCode;
        EXPECT_EQ(ch.m_txDcs, c.txDcs) << c.txCode;
        EXPECT_EQ(doc.m_lastTone, c.lastTone) << c.rxCode << "/" << c.txCode;
        EXPECT_EQ(doc.m_lastDcs, c.lastDcs) << c.rxCode << "/" << c.txCode;
    }
}

TEST(DecodeImage, TwoToneBlock) {
    struct Case {
        const char* what;
        int code;
        // Ten bytes: count and duration for tone A, the same for tone B, each low byte first, then
        // one multiplier byte per tone. 0x1388 is 5000, so tone A is 5 * 1000000 / 5000 = 1000 Hz;
        // 0x14D5 is 5333, so tone B is 8 * 1000000 / 5333 = 1500.09 Hz, rounded to hundredths. The
        // multiplier's top bit is ignored: 0x85 works as 5. A count of 0 gives 300 Hz, and so does
        // 1000000 / 65535, which would be about 15 Hz.
        std::vector<int> block;
        double aHz, aMs, bHz, bMs;
    } cases[] = {
        {"zeros", 154, std::vector<int>(10, 0), 300, 100, 300, 100},
        {"zeros, both", 156, std::vector<int>(10, 0), 300, 100, 300, 100},
        {"example",
         154,
         {0x88, 0x13, 0x7E, 0x00, 0xD5, 0x14, 0xE0, 0x00, 0x05, 0x08},
         1000,
         300,
         1500.09,
         500},
        {"example, both",
         156,
         {0x88, 0x13, 121, 0x00, 0xD5, 0x14, 219, 0x00, 0x85, 0x88},
         1000,
         300,
         1500.09,
         500},
        {"count 1",
         155,
         {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0x01},
         63000000,
         134260,
         300,
         134260},
    };
    for (const Case& c : cases) {
        EepromImage image{};
        ChannelByte(image, 11, 1) = 1;
        ChannelByte(image, 11, 3) = static_cast<uint8_t>(c.code);
        ChannelByte(image, 11, 4) = 1;
        for (int k = 0; k < 10; ++k)
            image[TwoToneBase(11) + k] = static_cast<uint8_t>(c.block[k]);
        Document doc = DocumentUnlikeAnEmptyImage();
        DecodeImage(image, doc);
        const ChannelSettings& ch = doc.m_channel[11];
        EXPECT_EQ(ch.m_rxOpt, Signalling::TwoTone) << c.what;
        // Codes 154, 155 and 156 map to tone groups 0, 1 and 2.
        EXPECT_EQ(StoredNumber(ch.m_toneGroup), c.code - 154) << c.what;
        EXPECT_DOUBLE_EQ(ch.m_toneAFreq, c.aHz) << c.what;
        EXPECT_DOUBLE_EQ(ch.m_toneADur, c.aMs) << c.what;
        EXPECT_DOUBLE_EQ(ch.m_toneBFreq, c.bHz) << c.what;
        EXPECT_DOUBLE_EQ(ch.m_toneBDur, c.bMs) << c.what;
    }
}

TEST(DecodeImage, PassThroughBlock) {
    EepromImage image{};
    // Distinct values reveal a swapped index. The image stores four bytes per group, while the
    // array has the position in the group first: g = 7, k = 3 is byte 416 + 31, value 0xFF, and
    // lands in m_passThru[3][7].
    for (int i = 0; i < 32; ++i)
        image[416 + i] = static_cast<uint8_t>(0xE0 + i);
    Document doc = DocumentUnlikeAnEmptyImage();
    // A marker beyond the eight stored groups, to show that decoding does not clear the rest of
    // the row.
    doc.m_passThru[2][12] = 77;
    DecodeImage(image, doc);
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(doc.m_passThru[k][g], 0xE0 + 4 * g + k) << g << "," << k;
    EXPECT_EQ(doc.m_passThru[2][12], 77) << "entries 8..15 are not in the image";
}
