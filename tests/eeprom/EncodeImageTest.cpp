// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace ImageLayout;

// Builds a fresh Document for a model number, changes a few fields, encodes it with EncodeImage
// and compares bytes of the result at fixed addresses. Program writes a receive frequency, a
// transmit frequency and a step into one channel and returns that channel, so a test can go on to
// set signalling or tones before encoding. Channel blocks take 9 bytes each from address 32, tone
// windows start at 192 and 224, two-tone blocks take 10 bytes each from 256, and pass-through data
// fills 416 to 447. The tests share no state, and bits that a case leaves alone keep the default
// values pinned by the first test.
TEST(EncodeImage, NewWq540GivesTheDefaultsImage) {
    Document doc = NewDocument(1);
    // The chip choice reaches the image as the lowest bit of byte 4: 0x4D below, but 0x4C with
    // MB15E03SL in OptionBytes. Checking it first tells a changed default apart from an encoding
    // error.
    ASSERT_EQ(doc.m_pllIc, PllIc::MB15A02SL);
    const EepromImage image = EncodeImage(doc);

    const std::vector<int> options = {0x00, 0,    0,    0,    0x4D, 9, 0,  18,  0, 0,  0,
                                      7,    0x23, 0x1D, 35,   29,   2, 0,  5,   0, 10, 0,
                                      7,    0,    0x11, 0x0F, 6,    6, 10, 166, 5, 1};
    EXPECT_EQ(ImageBytes(image, 0, 32), options);
    EXPECT_EQ(ImageBytes(image, 176, 9),
              (std::vector<int>{0x20, 0x09, 0x39, 0x20, 0x40, 0x64, 0x20, 0x00, 0x00}));
    // 144 is 16 channels of 9 bytes. A channel without a receive frequency leaves its whole block
    // zero, check byte included.
    EXPECT_EQ(ImageBytes(image, 32, 144), std::vector<int>(144, 0)) << "channel blocks";
    EXPECT_EQ(ImageBytes(image, 185, 263), std::vector<int>(263, 0))
        << "reserved, two tone, pass-through";
}

// A divider n is split as n = 64 * B + A. For 150.0125 MHz, n is 24002 at 6.25 kHz, so B is 375
// (0x177) and A is 2. The receive side is shifted by 45.1 MHz first: up for model 0 (195.1125 MHz
// gives 31218), down for model 1 (414.9125 MHz gives 66386). The top bits of B share bytes +0 and
// +4 with other fields.
TEST(EncodeImage, SynthesizerWords) {
    struct Case {
        int model;
        double mhz;
        std::vector<int> block; // +0..+8
    } cases[] = {
        // RX n 31218 (A 50, B 0x1E7), TX n 24002 (A 2, B 0x177); 6.25 kHz code, narrow.
        {0, 150.0125, {0xA1, 0xE7, 50, 0, 0x01, 0x77, 2, 0, 203}},
        // RX n 66386 (A 18, B 0x40D), TX n 73602 (A 2, B 0x47E).
        {1, 460.0125, {0xA4, 0x0D, 18, 0, 0x04, 0x7E, 2, 0, 184}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Document doc = NewDocument(c.model);
        Program(doc, 0, c.mhz, c.mhz, ChannelStep::Khz6_25);
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(ChannelBlock(image, 0), c.block);
    }
}

// The first case divides to 31217.9999999. Cutting that straight to an integer would give 31217
// and a swallow count of 49; rounding to six decimals first gives 31218 and 50. The second case
// shows that the integer part is then cut, not rounded, since 31218.6 also ends at 50.
TEST(EncodeImage, DividerIsRoundedToSixDecimalsBeforeItsIntegerPart) {
    struct Case {
        double txMhz;
        int swallow;
    } cases[] = {
        {31217.9999999 * 6250 / 1e6, 31218 % 64}, // just below a whole divider value
        {31218.6 * 6250 / 1e6, 31218 % 64},       // not rounded up
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(0);
        Program(doc, 0, 150, c.txMhz, ChannelStep::Khz6_25);
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[ChannelBase(0) + 6], c.swallow) << c.txMhz;
    }
}

// The first word of each tone is the length of P periods in microseconds, low byte first. At 1000
// Hz, P is 5, so 5000 is stored as 0x88, 0x13; at 1500 Hz, P is 8, so 5333 is stored as 0xD5,
// 0x14. P itself goes to bytes +8 and +9. Group 2 lowers both period counts by 5, from 126 to 121
// and from 224 to 219, and leaves the rest of the block alone.
TEST(EncodeImage, TwoToneExample) {
    struct Case {
        int group;
        std::vector<int> block;
    } cases[] = {
        {0, {0x88, 0x13, 0x7E, 0x00, 0xD5, 0x14, 0xE0, 0x00, 0x05, 0x08}},
        {1, {0x88, 0x13, 0x7E, 0x00, 0xD5, 0x14, 0xE0, 0x00, 0x05, 0x08}},
        {2, {0x88, 0x13, 121, 0x00, 0xD5, 0x14, 219, 0x00, 0x05, 0x08}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Document doc = NewDocument(1);
        ChannelSettings& ch = Program(doc, 4, 460.0125, 460.0125, ChannelStep::Khz6_25);
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_toneGroup = static_cast<ToneGroup>(c.group);
        ch.m_toneAFreq = 1000;
        ch.m_toneADur = 300;
        ch.m_toneBFreq = 1500;
        ch.m_toneBDur = 500;
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(TwoToneBlock(image, 4), c.block);
        // Each channel owns two bytes in each window table, Dlo at the even address and Dhi after
        // it, so index 4 starts at 200 for Tone A and at 232 for Tone B. The tone group does not
        // change them.
        EXPECT_EQ(ImageBytes(image, 192 + 2 * 4, 2), (std::vector<int>{181, 169}))
            << "Tone A window";
        EXPECT_EQ(ImageBytes(image, 224 + 2 * 4, 2), (std::vector<int>{193, 180}))
            << "Tone B window";
        // Two-tone codes follow directly after the DCS codes, which end at 153, so the three
        // groups take 154, 155 and 156.
        EXPECT_EQ(image[ChannelBase(4) + 3], 154 + c.group);
    }
}

// The flag is bit 7 of the bytes that also hold the period numbers, hence the shift by 7. The
// middle band includes 800 Hz and excludes 2200 Hz. Group 2 leaves the flag clear even at 600 and
// 2500 Hz, which would set it in the other groups.
TEST(EncodeImage, TwoToneRangeFlagOnlyOutsideTheMiddleBandAndNeverForBoth) {
    struct Case {
        double hz;
        int group;
        bool flag;
    } cases[] = {{799, 0, true},  {800, 0, false}, {2199, 1, false},
                 {2200, 1, true}, {600, 2, false}, {2500, 2, false}};
    for (const Case& c : cases) {
        Document doc = NewDocument(0);
        ChannelSettings& ch = Program(doc, 0, 150, 150, ChannelStep::Khz6_25);
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_toneGroup = static_cast<ToneGroup>(c.group);
        ch.m_toneAFreq = ch.m_toneBFreq = c.hz;
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[TwoToneBase(0) + 8] >> 7, c.flag) << c.hz << " group " << c.group;
        EXPECT_EQ(image[TwoToneBase(0) + 9] >> 7, c.flag) << c.hz << " group " << c.group;
    }
}

// Only what depends on the frequency becomes zero: the period word, the window and P. The count
// byte stays at 126 because it comes from the 300 ms duration, and Tone B is encoded as usual. NaN
// needs its own case because ordered comparisons with it are false, so a range test written the
// wrong way round would let it pass.
TEST(EncodeImage, TwoToneFrequencyWithoutPeriodsIsAnAbsentTone) {
    const double hostile[] = {299,
                              3001,
                              0,
                              -1000,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double hz : hostile) {
        Document doc = NewDocument(0);
        ChannelSettings& ch = Program(doc, 2, 150, 150, ChannelStep::Khz6_25);
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_toneGroup = ToneGroup::ToneA;
        ch.m_toneAFreq = hz;
        ch.m_toneADur = 300;
        ch.m_toneBFreq = 1500;
        ch.m_toneBDur = 500;
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(TwoToneBlock(image, 2),
                  (std::vector<int>{0, 0, 126, 0, 0xD5, 0x14, 0xE0, 0, 0, 0x08}))
            << hz;
        EXPECT_EQ(ImageBytes(image, 192 + 2 * 2, 2), (std::vector<int>{0, 0})) << hz;
    }
}

// Two-tone data depends on the receive option, not on whether the channel has a frequency. Channel
// index 7 is never programmed, so its channel block stays zero while its tone bytes match those of
// a programmed channel. Tone B is left at its defaults, so only the Tone A part is compared.
TEST(EncodeImage, RxOptionThreeOnAnEmptyChannelStillFillsItsTwoToneBytes) {
    Document doc = NewDocument(1);
    ChannelSettings& ch = doc.m_channel[7];
    ch.m_rxOpt = Signalling::TwoTone;
    ch.m_toneGroup = ToneGroup::ToneA;
    ch.m_toneAFreq = 1000;
    ch.m_toneADur = 300;
    const EepromImage image = EncodeImage(doc);
    EXPECT_EQ(ChannelBlock(image, 7), std::vector<int>(9, 0));
    EXPECT_EQ(ImageBytes(image, TwoToneBase(7), 4), (std::vector<int>{0x88, 0x13, 0x7E, 0x00}));
    EXPECT_EQ(ImageBytes(image, 192 + 2 * 7, 2), (std::vector<int>{181, 169}));
}

TEST(EncodeImage, UnknownToneGroupWritesCodeEightAndNoTwoToneData) {
    for (int group : {3, -1, 1000}) {
        Document doc = NewDocument(1);
        ChannelSettings& ch = Program(doc, 0, 460, 460, ChannelStep::Khz6_25);
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_toneGroup = static_cast<ToneGroup>(group);
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[ChannelBase(0) + 3], kBadToneGroupCode) << group;
        // The range runs from the first tone window up to the pass-through data, which takes the
        // last 32 bytes: 64 window bytes and 160 two-tone bytes, 224 in all.
        EXPECT_EQ(ImageBytes(image, 192, 448 - 192 - 32), std::vector<int>(448 - 192 - 32, 0))
            << group;
    }
}

// Codes form one numbering: 0 for none, 1 to 49 for CTCSS, 50 to 153 for DCS. A tone or code
// missing from its table does not fall back to 0 but to a fixed value, 49 or 104, and the receive
// flag is still set. An option outside the handled ones gives code 0 and no flag; transmit option
// 3 is one of these, as two-tone exists for receive only.
TEST(EncodeImage, SignallingCodes) {
    struct Case {
        const char* what;
        int rxOpt, txOpt;
        double ctcss;
        int dcs;
        int rxCode, rxFlags, txCode;
    } cases[] = {
        {"first CTCSS", 1, 1, 67.0, 23, 1, 0x40, 1},
        {"last CTCSS", 1, 1, 254.1, 23, 49, 0x40, 49},
        {"CTCSS not in the table", 1, 1, 165.5, 23, 49, 0x40, 49},
        {"first DCS", 2, 2, 67.0, 23, 50, 0x80, 50},
        {"last DCS", 2, 2, 67.0, 754, 153, 0x80, 153},
        {"DCS not in the table", 2, 2, 67.0, 999, 104, 0x80, 104},
        {"none", 0, 0, 100.0, 754, 0, 0x00, 0},
        {"RX option out of range", 7, 3, 100.0, 754, 0, 0x00, 0},
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(0);
        ChannelSettings& ch = Program(doc, 1, 150, 150, ChannelStep::Khz6_25);
        ch.m_rxOpt = static_cast<Signalling>(c.rxOpt);
        ch.m_txOpt = static_cast<Signalling>(c.txOpt);
        ch.m_rxCtcss = ch.m_txCtcss = c.ctcss;
        ch.m_rxDcs = ch.m_txDcs = c.dcs;
        const EepromImage image = EncodeImage(doc);
        const uint8_t* block = image.data() + ChannelBase(1);
        EXPECT_EQ(block[3], c.rxCode) << c.what;
        // Byte +4 also carries the band segment and the high bits of the transmit counter, so the
        // two receive flags have to be masked out before comparing.
        EXPECT_EQ(block[4] & 0xC0, c.rxFlags) << c.what;
        EXPECT_EQ(block[7], c.txCode) << c.what;
    }
}

// Presence follows the receive frequency alone, so a transmit frequency and a transmit option
// leave no trace in the block or the presence maps. The scan flag is independent of it: index 9
// sets bit 1 of byte 3, and bit 0 of byte 0 reports that some channel is scanned.
TEST(EncodeImage, ChannelWithTransmitButNoReceiveFrequencyIsEmptyButScanned) {
    Document doc = NewDocument(1);
    ChannelSettings& ch = Program(doc, 9, 0, 460, ChannelStep::Khz6_25);
    ch.m_scan = 1;
    ch.m_txOpt = Signalling::Ctcss;
    const EepromImage image = EncodeImage(doc);
    EXPECT_EQ(ChannelBlock(image, 9), std::vector<int>(9, 0));
    EXPECT_EQ(ImageBytes(image, 8, 3), (std::vector<int>{0, 0, 0})) << "presence maps, byte 10";
    EXPECT_EQ(image[0] & 1, 1);
    EXPECT_EQ(ImageBytes(image, 2, 2), (std::vector<int>{0x00, 0x02}));
}

// Byte 10 holds the last programmed index in its high half and the first in its low half, so
// channels 3 and 9 give 0x93. No channels and channel 0 alone both give 0x00; only the presence
// bytes tell them apart. Index 3 is bit 3 of byte 8 and index 9 is bit 1 of byte 9.
TEST(EncodeImage, FirstAndLastProgrammedChannel) {
    struct Case {
        std::vector<int> programmed;
        int byte10;
        std::vector<int> presence;
    } cases[] = {
        {{3, 9}, 0x93, {0x08, 0x02}}, {{0}, 0x00, {0x01, 0x00}},     {{}, 0x00, {0x00, 0x00}},
        {{15}, 0xFF, {0x00, 0x80}},   {{0, 15}, 0xF0, {0x01, 0x80}}, {{1}, 0x11, {0x02, 0x00}},
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(0);
        for (int i : c.programmed)
            Program(doc, i, 150, 150, ChannelStep::Khz6_25);
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[10], c.byte10) << testing::PrintToString(c.programmed);
        EXPECT_EQ(ImageBytes(image, 8, 2), c.presence) << testing::PrintToString(c.programmed);
    }
}

TEST(EncodeImage, OptionBytes) {
    struct Case {
        const char* what;
        std::function<void(Document&)> set;
        int address, value;
    } cases[] = {
        {"TX time-out 995", [](Document& d) { d.m_txTimeOut = 995; }, 1, 99},
        {"power save ON time 0", [](Document& d) { d.m_powerSaveOn = 0; }, 7, 0},
        {"power save ON time without power save", [](Document& d) { d.m_powerSaveOn = 400; }, 7,
         38},
        {"power save on",
         [](Document& d) {
             d.m_powerSave = 1;
             d.m_powerSaveDelay = 2;
             d.m_powerSaveOff = 90;
         },
         6, 0xA3},
        {"power save off keeps delay and OFF time out",
         [](Document& d) {
             // The same delay and OFF time give 0xA3 in the case above. With power save off the
             // whole byte is zero, unlike the ON time in byte 7, which is written either way.
             d.m_powerSaveDelay = 2;
             d.m_powerSaveOff = 90;
         },
         6, 0},
        {"hang-on time",
         [](Document& d) {
             d.m_hangOn = 1;
             d.m_hangOnTime = 2000;
         },
         17, 182},
        {"hang-on time disabled", [](Document& d) { d.m_hangOnTime = 2000; }, 17, 0},
        {"hang beep", [](Document& d) { d.m_hangBeep = 2; }, 18, 0x85},
        {"TX tone generation", [](Document& d) { d.m_txToneGen = 1; }, 11, 0x87},
        {"GPS in byte 0", [](Document& d) { d.m_gps = 1; }, 0, 0x02},
        {"GPS in byte 4", [](Document& d) { d.m_gps = 1; }, 4, 0x4F},
        {"GPS delay without GPS", [](Document& d) { d.m_gpsDelay = 300; }, 23, 25},
        {"GPS cycle", [](Document& d) { d.m_gpsCycle = 23; }, 31, 24},
        {"flags of byte 0",
         [](Document& d) {
             // These six flags fill bits 7 to 2, which gives 0xFC. The value 5 checks that a flag
             // is reduced to one bit before it is shifted; shifted as it stands, it would spill
             // into neighbouring flags.
             d.m_busyPortCheck = d.m_hangOn = d.m_txTimeOutOn = d.m_txDelay = 1;
             d.m_busyLockout = d.m_markedIdle = 5;
         },
         0, 0xFC},
        {"scan delay 15 s", [](Document& d) { d.m_scanDelay = 14; }, 4, 0xFD},
        {"other synthesizer chip", [](Document& d) { d.m_pllIc = PllIc::MB15E03SL; }, 4, 0x4C},
        {"scan speed 2000 ms", [](Document& d) { d.m_scanSpeed = 2000; }, 5, 199},
        {"dumb mode", [](Document& d) { d.m_mode = ModemMode::Dumb; }, 19, 0x20},
        {"mode past the list", [](Document& d) { d.m_mode = static_cast<ModemMode>(7); }, 19, 0},
        {"TX forcing", [](Document& d) { d.m_txForcing = 1; }, 19, 0x40},
        {"GMSK 9600",
         [](Document& d) {
             d.m_modem = d.m_gmsk = 1;
             d.m_baudS = 1;
         },
         19, 0x94},
        {"GMSK 4800",
         [](Document& d) {
             d.m_modem = d.m_gmsk = 1;
             d.m_baudS = 2;
         },
         19, 0x90},
        {"GMSK without modem",
         [](Document& d) {
             // Compare with 0x94 in the GMSK 9600 case: without the modem flag only the GMSK bit
             // 0x80 remains, and the baud index is ignored.
             d.m_gmsk = 1;
             d.m_baudS = 1;
         },
         19, 0x80},
        {"FFSK 4800/2400",
         [](Document& d) {
             d.m_modem = d.m_ffsk = 1;
             d.m_baudS = 2;
             d.m_baudN = 1;
         },
         19, 0x19},
        {"FFSK bad index",
         [](Document& d) {
             // One index outside its range drops both rate codes, although 1 is valid for the
             // other rate in the case above. Only the modem bit 0x10 is left.
             d.m_modem = d.m_ffsk = 1;
             d.m_baudS = 3;
             d.m_baudN = 1;
         },
         19, 0x10},
        {"AFSK",
         [](Document& d) {
             d.m_modem = d.m_afsk = 1;
             d.m_baudS = 1;
         },
         19, 0x10},
        {"AFSK bit", [](Document& d) { d.m_afsk = 1; }, 177, 0x49},
        {"BELL 202 and start bit errors",
         [](Document& d) {
             // The default of byte 177 is 0x09. This case adds 0x80 for the first field and 3 <<
             // 4, or 0x30, for the second, which makes 0xB9.
             d.m_bell202 = 1;
             d.m_startBitErrors = 3;
         },
         177, 0xB9},
        {"TX delays", [](Document& d) { d.m_txOnDelay = 254; }, 20, 127},
        {"TX OFF delay", [](Document& d) { d.m_txOffDelay = 16; }, 21, 8},
        {"base block 128", [](Document& d) { d.m_baseBlock = 3; }, 176, 0x24},
        {"initializing data for HT", [](Document& d) { d.m_initDataForHt = 4; }, 178, 0x3D},
        {"flow control RTS/CTS", [](Document& d) { d.m_flowControl = FlowControl::RtsCts; }, 178,
         0x3A},
        {"flow control past the list",
         [](Document& d) { d.m_flowControl = static_cast<FlowControl>(3); }, 178, 0x3B},
        {"TX delay 2", [](Document& d) { d.m_txDelay2 = 5; }, 179, 0xA0},
        {"squelch disabled", [](Document& d) { d.m_squelch = 0; }, 181, 0x66},
        {"radio parameter byte 184", [](Document& d) { d.m_factory[13] = 0x5A; }, 184, 0x5A},
        {"radio parameter bit 7 is not its own", [](Document& d) { d.m_factory[2] = 0xFF; }, 11,
         0x7F},
        // Values wider than their fields are masked to them.
        {"scan delay too big", [](Document& d) { d.m_scanDelay = 20; }, 4, 0x5D},
        {"preamble too big", [](Document& d) { d.m_preamble = 17; }, 176, 0x10},
        {"flow control too big", [](Document& d) { d.m_flowControl = static_cast<FlowControl>(6); },
         178, 0x3A},
        {"negative base block", [](Document& d) { d.m_baseBlock = -4; }, 176, 0x20},
        {"base block index 15", [](Document& d) { d.m_baseBlock = 15; }, 176, 0x20},
        {"negative scan speed", [](Document& d) { d.m_scanSpeed = -2147483647 - 1; }, 5,
         static_cast<uint8_t>((-2147483648LL - 10) / 10)},
    };
    // Values too wide for a field wrap inside it without touching the neighbours. A scan delay is
    // stored plus one in four bits, so 20 becomes 21 and then 5, giving 0x5D; flow control 6 keeps
    // two bits and equals RTS/CTS. The smallest int as scan speed needs wider arithmetic, since
    // subtracting 10 would overflow an int; the expected byte is 51.
    for (const Case& c : cases) {
        Document doc = NewDocument(1);
        c.set(doc);
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[c.address], c.value) << c.what;
    }
}

// Each non-zero flag counts as one bit, whatever its number or sign, and empty channels take part.
// Index 8 is bit 0 of byte 3 and index 15 is bit 7, together 0x81.
TEST(EncodeImage, ScanFlagsOfEveryChannelCount) {
    Document doc = NewDocument(0);
    Program(doc, 0, 150, 150, ChannelStep::Khz6_25).m_scan = 1;
    doc.m_channel[8].m_scan = 64; // empty, any non-zero value
    doc.m_channel[15].m_scan = -1;
    const EepromImage image = EncodeImage(doc);
    EXPECT_EQ(ImageBytes(image, 0, 4), (std::vector<int>{0x01, 0, 0x01, 0x81}));
}

// Models 1, 3 and 5 set the two UHF bits and clear byte 183. In byte 181, bit 0 marks models 2 to
// 5 and bit 7 marks models 4 and 5 or an enabled base block, so model 2 with a base block reads
// 0xE5 just like model 4. Models 9 and -1 match model 0 except in byte 183.
TEST(EncodeImage, ModelBits) {
    struct Case {
        int model;
        bool baseBlockOn;
        int byte4Uhf, byte178Uhf, byte181, byte182, byte183;
    } cases[] = {
        {0, false, 0, 0, 0x64, 0x20, 0xFF},
        {1, false, 4, 8, 0x64, 0x20, 0x00},
        {2, false, 0, 0, 0x65, 0x21, 0xFF},
        {3, false, 4, 8, 0x65, 0x20, 0x00},
        {4, false, 0, 0, 0xE5, 0x20, 0xFF},
        {5, false, 4, 8, 0xE5, 0x20, 0x00},
        // The base block bit is the E family's bit.
        {2, true, 0, 0, 0xE5, 0x21, 0xFF},
        {1, true, 4, 8, 0xE4, 0x20, 0x00},
        // A model outside the table belongs to none of the model sets.
        {9, false, 0, 0, 0x64, 0x20, 0x00},
        {-1, false, 0, 0, 0x64, 0x20, 0x00},
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(c.model);
        doc.m_baseBlockOn = c.baseBlockOn;
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[4] & 0x04, c.byte4Uhf) << c.model;
        EXPECT_EQ(image[178] & 0x08, c.byte178Uhf) << c.model;
        EXPECT_EQ(image[181], c.byte181) << c.model << (c.baseBlockOn ? " base block" : "");
        EXPECT_EQ(image[182], c.byte182) << c.model;
        EXPECT_EQ(image[183], c.byte183) << c.model;
    }
}

// Bits 7 and 6 hold the step code, bit 5 is set when the channel is not wide, and bit 4 is high
// power. For 6.25 kHz narrow, code 2 and the narrow bit give 0xA. The low half of the byte belongs
// to the receive counter and is shifted away.
TEST(EncodeImage, StepCodeNarrowAndPower) {
    struct Case {
        int model;
        ChannelStep step;
        int wide, powerHigh;
        int byte0Top; // bits 7..4 of byte +0
    } cases[] = {
        {2, ChannelStep::NotSet, 0, 0, 0xE},         {2, ChannelStep::Khz6_25, 0, 0, 0xA},
        {2, ChannelStep::Khz5, 1, 0, 0x4},           {2, ChannelStep::Khz2_5, 1, 1, 0x1},
        {0, ChannelStep::Khz2_5, 1, 1, 0x0},         // models 0 and 1 have no power setting
        {2, static_cast<ChannelStep>(9), 1, 0, 0xC}, // a step outside the list is the 7.5 kHz code
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(c.model);
        ChannelSettings& ch = Program(doc, 3, 150, 150, c.step);
        ch.m_wide = c.wide;
        ch.m_powerHigh = c.powerHigh;
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[ChannelBase(3)] >> 4, c.byte0Top)
            << "model " << c.model << " step " << c.step;
    }
}

TEST(EncodeImage, BandSegmentOfTheTransmitFrequency) {
    struct Case {
        int model;
        double txMhz;
        int segment;
    } cases[] = {
        {0, 156.99, 0}, {0, 157, 1}, {2, 164.99, 1}, {2, 165, 2},    {1, 462.99, 0},
        {1, 463, 1},    {3, 477, 2}, {4, 149.4, 0},  {4, 149.5, 1},  {4, 160, 4},
        {4, 170.5, 7},  {5, 454, 0}, {5, 455, 1},    {5, 479.99, 5}, {5, 489, 7},
    };
    for (const Case& c : cases) {
        Document doc = NewDocument(c.model);
        // The 6.25 kHz step matters for models 4 and 5, whose segment reaches down to bit 3, a bit
        // the transmit counter can also use. At 489 MHz, B is only 1222 (0x4C6), so its high part
        // stays in bits 2 to 0 and the segment reads back cleanly.
        Program(doc, 0, c.txMhz, c.txMhz, ChannelStep::Khz6_25);
        const EepromImage image = EncodeImage(doc);
        const int byte4 = image[ChannelBase(0) + 4];
        const int segment = c.model >= 4 ? (byte4 >> 3) & 7 : (byte4 >> 4) & 3;
        EXPECT_EQ(segment, c.segment) << "model " << c.model << " " << c.txMhz;
    }
}

TEST(EncodeImage, EFamilyBandSegmentIsOverlappedByTheTransmitCounter) {
    // 487 MHz at 2.5 kHz: n 194800, B 3043 = 0xBE3; segment 7 in bits 5..3.
    Document doc = NewDocument(5);
    Program(doc, 0, 487, 487, ChannelStep::Khz2_5);
    const EepromImage image = EncodeImage(doc);
    // Both fields set bit 3, so they must be combined with OR: 0x38 | 0x0B is 0x3B, while adding
    // them would give 0x43.
    EXPECT_EQ(image[ChannelBase(0) + 4], (7 << 3) | 0xB);
    EXPECT_EQ(image[ChannelBase(0) + 5], 0xE3);
}

// The check byte brings the nine bytes of a block to 255 modulo 256. There is one exception,
// tested on channel 5: when bytes +0 to +2 are all zero, the check byte is 0 even if later bytes
// are not.
TEST(EncodeImage, CheckByte) {
    Document doc = NewDocument(0);
    for (int i = 0; i < 3; ++i) {
        ChannelSettings& ch =
            Program(doc, i, 148 + 7.3 * i, 150 + 11.1 * i, static_cast<ChannelStep>(1 + i));
        ch.m_rxOpt = ch.m_txOpt = static_cast<Signalling>(1 + i % 2);
    }
    // Receive counter 0 with a 2.5 kHz step and wide: bytes +0..+2 all zero.
    ChannelSettings& zero = Program(doc, 5, -45.1, 150, ChannelStep::Khz2_5);
    // -45.1 MHz cancels the receive shift of model 0, so the counter is 0, and the 2.5 kHz step
    // has code 0. Wide is needed too, because a narrow channel would set bit 5 of byte +0. The
    // CTCSS code then keeps byte +3 non-zero, proving that the block was written.
    zero.m_wide = 1;
    zero.m_rxOpt = Signalling::Ctcss;
    const EepromImage image = EncodeImage(doc);
    for (int i = 0; i < 3; ++i) {
        const std::vector<int> block = ChannelBlock(image, i);
        int sum = 0;
        for (int k = 0; k < 8; ++k)
            sum += block[k];
        EXPECT_EQ(block[8], 255 - sum % 256) << "channel " << i;
        EXPECT_EQ((block[8] + sum) % 256, 255);
    }
    const std::vector<int> block = ChannelBlock(image, 5);
    EXPECT_EQ(std::vector<int>(block.begin(), block.begin() + 3), (std::vector<int>{0, 0, 0}));
    EXPECT_NE(block[3], 0);
    EXPECT_EQ(block[8], 0);
}

// SettleModemMode changes the document in place, and Dumb is the only mode it keeps. EncodeImage
// does not do this itself: in OptionBytes, mode 7 is simply encoded as 0.
TEST(EncodeImage, ModeOtherThanDumbBecomesAuto) {
    struct Case {
        ModemMode before, after;
    } cases[] = {{ModemMode::NotSet, ModemMode::Auto},
                 {ModemMode::Dumb, ModemMode::Dumb},
                 {ModemMode::Auto, ModemMode::Auto},
                 {static_cast<ModemMode>(-3), ModemMode::Auto},
                 {static_cast<ModemMode>(7), ModemMode::Auto}};
    for (const Case& c : cases) {
        Document doc = NewDocument(1);
        doc.m_mode = c.before;
        SettleModemMode(doc);
        EXPECT_EQ(doc.m_mode, c.after) << c.before;
    }
}

// The image stores the array transposed: the second index selects a group of four bytes and the
// first a byte within it. Element [3][2] is 0x123 and lands at 416 + 8 + 3 = 427 as 0x23. Only
// second indexes 0 to 7 have room in the 32 bytes, though all 16 are filled here.
TEST(EncodeImage, PassThroughBlock) {
    Document doc = NewDocument(1);
    for (int k = 0; k < 4; ++k)
        for (int g = 0; g < 16; ++g)
            doc.m_passThru[k][g] = 16 * g + k + 0x100; // wider than a byte: masked
    const EepromImage image = EncodeImage(doc);
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(image[416 + 4 * g + k], 16 * g + k) << g << "," << k;
}

TEST(EncodeImage, DamagedDocumentValuesStayInsideTheImage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double frequencies[] = {nan, inf, -inf, 1e300, -1e300, -150, 1e-300};
    for (double f : frequencies) {
        Document doc = NewDocument(5);
        for (int i = 0; i < Document::kChannels; ++i) {
            // Steps run from -4 to 11, so values on both sides of the enum are used along with the
            // bad frequencies.
            ChannelSettings& ch = Program(doc, i, f, f, static_cast<ChannelStep>(i - 4));
            ch.m_rxOpt = Signalling::TwoTone;
            ch.m_toneGroup = static_cast<ToneGroup>(i % 3);
            ch.m_toneAFreq = ch.m_toneADur = f;
            ch.m_toneBFreq = ch.m_toneBDur = -f;
            ch.m_rxCtcss = f;
        }
        doc.m_txTimeOut = doc.m_gpsCycle = doc.m_scanDelay = 2147483647;
        doc.m_hangOnTime = doc.m_powerSaveOff = doc.m_gpsDelay = -2147483647 - 1;
        doc.m_hangOn = doc.m_powerSave = 1;
        // Converting NaN, an infinity or a huge double to an integer type is undefined in C++, so
        // the encoder has to limit such values before the cast. Bytes 12 and 180 keep the values
        // they have in the default image.
        const EepromImage image = EncodeImage(doc);
        EXPECT_EQ(image[12], 0x23) << f;
        EXPECT_EQ(image[180], 0x40) << f;
    }
}
