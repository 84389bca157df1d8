// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a document and decoding its image gives the document back, except
// where the radio's format cannot carry a value.
#include "ImageTestSupport.h"
#include "model/FieldMember.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Compares every field the image carries.
void ExpectSameCarriedFields(const Document& want, const Document& got) {
    // Pointers to members paired with their names, so one loop can compare the fields and name the
    // one that differs. A field added to the image needs a line here, or its loss in a round trip
    // goes unnoticed.
    static const struct {
        IntegerMember<Document> field;
        const char* name;
    } kFields[] = {
        {&Document::m_squelch, "m_squelch"},
        {&Document::m_busyPortCheck, "m_busyPortCheck"},
        {&Document::m_powerSave, "m_powerSave"},
        {&Document::m_powerSaveDelay, "m_powerSaveDelay"},
        {&Document::m_powerSaveOn, "m_powerSaveOn"},
        {&Document::m_powerSaveOff, "m_powerSaveOff"},
        {&Document::m_txTimeOut, "m_txTimeOut"},
        {&Document::m_txTimeOutOn, "m_txTimeOutOn"},
        {&Document::m_hangOn, "m_hangOn"},
        {&Document::m_hangOnTime, "m_hangOnTime"},
        {&Document::m_hangBeep, "m_hangBeep"},
        {&Document::m_txToneGen, "m_txToneGen"},
        {&Document::m_busyLockout, "m_busyLockout"},
        {&Document::m_markedIdle, "m_markedIdle"},
        {&Document::m_txDelay, "m_txDelay"},
        {&Document::m_scanDelay, "m_scanDelay"},
        {&Document::m_scanSpeed, "m_scanSpeed"},
        {&Document::m_gps, "m_gps"},
        {&Document::m_gpsCycle, "m_gpsCycle"},
        {&Document::m_gpsTxTime, "m_gpsTxTime"},
        {&Document::m_gpsDelay, "m_gpsDelay"},
        {&Document::m_gmsk, "m_gmsk"},
        {&Document::m_ffsk, "m_ffsk"},
        {&Document::m_afsk, "m_afsk"},
        {&Document::m_bell202, "m_bell202"},
        {&Document::m_modem, "m_modem"},
        {&Document::m_baudS, "m_baudS"},
        {&Document::m_baudN, "m_baudN"},
        {&Document::m_baseBlockOn, "m_baseBlockOn"},
        {&Document::m_baseBlock, "m_baseBlock"},
        {&Document::m_preamble, "m_preamble"},
        {&Document::m_waitBusy, "m_waitBusy"},
        {&Document::m_flowControl, "m_flowControl"},
        {&Document::m_txDelay1, "m_txDelay1"},
        {&Document::m_txDelay2, "m_txDelay2"},
        {&Document::m_startBitErrors, "m_startBitErrors"},
        {&Document::m_mode, "m_mode"},
        {&Document::m_txForcing, "m_txForcing"},
        {&Document::m_initDataForHt, "m_initDataForHt"},
        {&Document::m_txOffDelay, "m_txOffDelay"},
        {&Document::m_txOnDelay, "m_txOnDelay"},
        {&Document::m_rxOnDelay, "m_rxOnDelay"},
    };
    EXPECT_EQ(got.m_model, want.m_model) << "m_model";
    for (const auto& f : kFields)
        EXPECT_EQ(StoredValue(f.field, got), StoredValue(f.field, want)) << f.name;
    // Factory bytes are compared one by one; a caller whose bytes the radio's form replaces has to
    // put the replaced values into want first.
    for (int k = 0; k < Document::kFactoryBytes; ++k)
        EXPECT_EQ(got.m_factory[k], want.m_factory[k]) << "m_factory[" << k << "]";
    // The first index runs to 4 and the second to 8; the message gives them in that order.
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got.m_passThru[k][g], want.m_passThru[k][g]) << k << "," << g;
    for (int i = 0; i < Document::kChannels; ++i) {
        SCOPED_TRACE("channel index " + std::to_string(i));
        const ChannelSettings& w = want.m_channel[i];
        const ChannelSettings& g = got.m_channel[i];
        // Frequencies are worked out anew from counters, so they may differ in the last bits of a
        // double. The margin of 1e-9 MHz is a thousandth of a hertz, far below the smallest
        // channel step.
        EXPECT_NEAR(g.m_rxFreq, w.m_rxFreq, 1e-9);
        EXPECT_NEAR(g.m_txFreq, w.m_txFreq, 1e-9);
        EXPECT_EQ(g.m_scan, w.m_scan);
        EXPECT_EQ(g.m_wide, w.m_wide);
        EXPECT_EQ(g.m_powerHigh, w.m_powerHigh);
        EXPECT_EQ(g.m_rxOpt, w.m_rxOpt);
        EXPECT_EQ(g.m_txOpt, w.m_txOpt);
        // Without an RX frequency the channel is empty and its step and tones are not carried. The
        // frequencies, flags and options above are still compared, so an empty channel has to come
        // back with those unchanged.
        if (w.m_rxFreq == 0)
            continue;
        EXPECT_EQ(g.m_step, w.m_step);
        // Only the value that the option selects is compared, since the others are not in use. The
        // comparison is exact, so want has to hold a tone just as the decoder gives it.
        if (w.m_rxOpt == Signalling::Ctcss) {
            EXPECT_EQ(g.m_rxCtcss, w.m_rxCtcss);
        }
        if (w.m_rxOpt == Signalling::Dcs) {
            EXPECT_EQ(g.m_rxDcs, w.m_rxDcs);
        }
        if (w.m_txOpt == Signalling::Ctcss) {
            EXPECT_EQ(g.m_txCtcss, w.m_txCtcss);
        }
        if (w.m_txOpt == Signalling::Dcs) {
            EXPECT_EQ(g.m_txDcs, w.m_txDcs);
        }
        // Both tones are compared whatever the group is, so want needs values for A and B that
        // survive the trip even where the group uses one of them.
        if (w.m_rxOpt == Signalling::TwoTone) {
            EXPECT_EQ(g.m_toneGroup, w.m_toneGroup);
            EXPECT_EQ(g.m_toneAFreq, w.m_toneAFreq);
            EXPECT_EQ(g.m_toneADur, w.m_toneADur);
            EXPECT_EQ(g.m_toneBFreq, w.m_toneBFreq);
            EXPECT_EQ(g.m_toneBDur, w.m_toneBDur);
        }
    }
}

// Decodes into a new start-up document and not into a copy of doc; a value the image does not
// carry therefore cannot look as if it had come back.
Document RoundTrip(const Document& doc) {
    Document read = NewDocument(0);
    DecodeImage(EncodeImage(doc), read);
    return read;
}

} // namespace

// The trip is made before want is changed, so the encoder sees the original factory bytes. Bytes
// 3, 6, 7 and 12 are then set to what the decoder is expected to return, and the remaining fields
// must match as they were.
TEST(ImageRoundTrip, FullConfigurationComesBack) {
    Document want = FullConfiguration();
    Document got = RoundTrip(want);
    // Carried, but in the radio's own form.
    want.m_factory[3] = 0x1D;
    want.m_factory[6] = 0x11;
    want.m_factory[7] = 0x0F;
    want.m_factory[12] = 0x20;
    ExpectSameCarriedFields(want, got);
}

// Each case changes a start-up document, sends it through RoundTrip and states what comes back. In
// the last case, losing bit 11 takes 2048 × 64 steps of 2.5 kHz off, which is 327.68 MHz, so RX
// and TX both return as 162.32 MHz instead of 490 MHz.
TEST(ImageRoundTrip, ValuesTheFormatChanges) {
    struct Case {
        const char* what;
        std::function<void(Document&)> set;
        std::function<void(const Document&)> expect;
    } cases[] = {
        {"frequencies off the step grid",
         [](Document& d) { Program(d, 0, 460.0130, 460.0160, ChannelStep::Khz6_25); },
         [](const Document& d) {
             // Frequencies are cut down to the grid, not rounded to the nearest step. 460.0160 MHz
             // is 73602.56 steps of 6.25 kHz and comes back as 73602 steps, 460.0125 MHz.
             EXPECT_NEAR(d.m_channel[0].m_rxFreq, 460.0125, 1e-9);
             EXPECT_NEAR(d.m_channel[0].m_txFreq, 460.0125, 1e-9);
         }},
        {"two-tone frequencies and durations",
         [](Document& d) {
             ChannelSettings& ch = Program(d, 0, 460.0125, 460.0125, ChannelStep::Khz6_25);
             ch.m_rxOpt = Signalling::TwoTone;
             ch.m_toneGroup = ToneGroup::Both;
             ch.m_toneAFreq = 1000;
             ch.m_toneADur = 300;
             ch.m_toneBFreq = 1500;
             ch.m_toneBDur = 2048;
         },
         [](const Document& d) {
             // 1000 Hz is sent as 5 periods in 5000 µs and returns unchanged. 1500 Hz takes 8
             // periods, 5333.33 µs, kept as 5333, and 8 / 5333 µs reads back as 1500.09 Hz.
             EXPECT_EQ(d.m_channel[0].m_toneAFreq, 1000.00);
             EXPECT_EQ(d.m_channel[0].m_toneADur, 300);
             EXPECT_EQ(d.m_channel[0].m_toneBFreq, 1500.09);
             // 2048 ms becomes count 975 with both tones in use; decoding gives 2048 ms again and
             // then goes up to the next ten, 2050.
             EXPECT_EQ(d.m_channel[0].m_toneBDur, 2050);
         }},
        {"scan flags as bit values",
         [](Document& d) { d.m_channel[3].m_scan = d.m_channel[12].m_scan = 1; },
         [](const Document& d) {
             // A set flag returns as its bit within a byte of eight channels: index 3 gives 1 << 3
             // = 8, index 12 gives 1 << (12 - 8) = 16. Code that reads m_scan should test for
             // nonzero, not for 1.
             EXPECT_EQ(d.m_channel[3].m_scan, 8);
             EXPECT_EQ(d.m_channel[12].m_scan, 16);
         }},
        {"initializing data for HT as 4", [](Document& d) { d.m_initDataForHt = 1; },
         [](const Document& d) { EXPECT_EQ(d.m_initDataForHt, 4); }},
        {"GMSK N-band baud",
         [](Document& d) {
             d.m_modem = d.m_gmsk = 1;
             d.m_baudS = d.m_baudN = 1;
         },
         [](const Document& d) {
             // With GMSK the S-band choice survives and the N-band one returns as 0.
             EXPECT_EQ(d.m_baudS, 1);
             EXPECT_EQ(d.m_baudN, 0);
         }},
        {"AFSK bauds",
         [](Document& d) {
             d.m_modem = d.m_afsk = 1;
             d.m_baudS = 2;
             d.m_baudN = 1;
         },
         [](const Document& d) {
             // The modem type itself is kept, while both baud choices return as 0.
             EXPECT_EQ(d.m_afsk, 1);
             EXPECT_EQ(d.m_baudS, 0);
             EXPECT_EQ(d.m_baudN, 0);
         }},
        {"disabled hang-on time", [](Document& d) { d.m_hangOnTime = 990; },
         [](const Document& d) { EXPECT_EQ(d.m_hangOnTime, 180); }},
        {"power save off",
         [](Document& d) {
             d.m_powerSaveDelay = 2;
             d.m_powerSaveOff = 110;
         },
         [](const Document& d) {
             // Neither setting survives while power save is off: the delay returns as 0 and the
             // off time as 30 instead of 110.
             EXPECT_EQ(d.m_powerSaveDelay, 0);
             EXPECT_EQ(d.m_powerSaveOff, 30);
         }},
        {"WQ610 with base block size reads back as WQ610E",
         [](Document& d) {
             // The image does not keep these two settings apart from the E model, so this pair
             // cannot come back as WQ610.
             d.m_model = Model::WQ610;
             d.m_baseBlockOn = 1;
         },
         [](const Document& d) { EXPECT_EQ(d.m_model, Model::WQ610E); }},
        {"E family reads back with base block size in use",
         [](Document& d) { d.m_model = Model::WQ640E; },
         [](const Document& d) {
             // Only the model was set; the base block flag comes back on with it.
             EXPECT_EQ(d.m_model, Model::WQ640E);
             EXPECT_EQ(d.m_baseBlockOn, 1);
         }},
        {"UHF 2.5 kHz step loses counter bit 11",
         [](Document& d) { Program(d, 0, 490, 490, ChannelStep::Khz2_5); },
         [](const Document& d) {
             // RX n 177960: B 2780 reads back as 732.
             EXPECT_NEAR(d.m_channel[0].m_rxFreq, (177960 - 2048 * 64) * 2500 / 1e6 + 45.1, 1e-9);
             // TX n 196000: B 3062 reads back as 1014.
             EXPECT_NEAR(d.m_channel[0].m_txFreq, (196000 - 2048 * 64) * 2500 / 1e6, 1e-9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case keeps one case's settings out of the next.
        Document doc = NewDocument(1);
        c.set(doc);
        c.expect(RoundTrip(doc));
    }
}
