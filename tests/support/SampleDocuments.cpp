// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDocuments.h"

#include "eeprom/Image.h"
#include "model/FrequencyRules.h"

#include <cstring>

// Makes the documents that tests start from, and the image bytes they encode to. NewDocument
// supplies a model with its defaults, and the other makers overwrite what they need on top, so a
// field they do not mention keeps its default. Program fills in a channel's frequencies and step.
// Values are assigned without a check here, so whoever edits a sample has to keep frequencies on
// the step grid and in the band where a test relies on it.
std::vector<uint8_t> EncodedBytes(const Document& doc) {
    const EepromImage image = EncodeImage(doc);
    return std::vector<uint8_t>(image.begin(), image.end());
}

// The model is chosen before SetDefaults runs. In the makers below, number 2 goes with frequencies
// around 150 MHz and number 3 with those around 450 MHz.
Document NewDocument(int model) {
    Document doc;
    doc.m_model = ModelAt(model);
    doc.SetDefaults();
    return doc;
}

// The reference returned points into doc, so a caller can go on setting fields of the same
// channel, but must not keep it longer than doc. Fields other than these three stay as they were.
ChannelSettings& Program(Document& doc, int channel, double rxMhz, double txMhz, ChannelStep step) {
    ChannelSettings& ch = doc.m_channel[channel];
    ch.m_rxFreq = rxMhz;
    ch.m_txFreq = txMhz;
    ch.m_step = step;
    return ch;
}

Document FullConfiguration() {
    Document doc = NewDocument(3);
    for (int i = 0; i < Document::kChannels; ++i) {
        // 2.5 kHz would lose counter bit 11 on UHF
        const ChannelStep step = i % 2 == 0 ? ChannelStep::Khz6_25 : ChannelStep::Khz5;
        // Both frequencies are whole numbers of steps above a base that is itself on the grid.
        // Index 0 receives on 450 + 173 * 0.00625 = 451.08125 MHz, index 1 on 450 + 173 * 0.005 *
        // 2 = 451.73 MHz.
        const double grid = step == ChannelStep::Khz6_25 ? 0.00625 : 0.005;
        ChannelSettings& ch =
            Program(doc, i, 450 + 173 * grid * (i + 1), 451 + 91 * grid * (i + 1), step);
        // Every third channel gets a single bit, which moves with the index: 0 gives 1, 3 gives 8,
        // 6 gives 64 and 9 gives 2.
        ch.m_scan = (i % 3 == 0) ? 1 << (i % 8) : 0;
        ch.m_wide = i % 2;
        // Together with the width above, this runs through all four pairs of width and power in
        // four channels.
        ch.m_powerHigh = (i / 2) % 2;
        // RX cycles through four values and TX through three, so a pair comes back only after 12
        // channels. The value 3 is used for RX alone.
        ch.m_rxOpt = static_cast<Signalling>(i % 4);
        ch.m_txOpt = static_cast<Signalling>(i % 3);
        ch.m_rxCtcss = 67.0;
        ch.m_txCtcss = 254.1;
        ch.m_rxDcs = 754;
        ch.m_txDcs = 25;
        ch.m_toneGroup = static_cast<ToneGroup>(i % 3);
        ch.m_toneAFreq = 1000;
        ch.m_toneADur = 300;
        ch.m_toneBFreq = 2000;
        ch.m_toneBDur = 1000;
    }
    doc.m_channel[1].m_rxCtcss = 123.0;
    doc.m_busyPortCheck = doc.m_hangOn = doc.m_txTimeOutOn = 1;
    doc.m_txTimeOut = 990;
    doc.m_hangOnTime = 520;
    doc.m_hangBeep = doc.m_txToneGen = doc.m_busyLockout = doc.m_markedIdle = 1;
    doc.m_txDelay = 1;
    doc.m_powerSave = 1;
    doc.m_powerSaveDelay = 3;
    doc.m_powerSaveOn = 400;
    doc.m_powerSaveOff = 270;
    doc.m_scanDelay = 14;
    doc.m_scanSpeed = 2000;
    doc.m_gps = 1;
    doc.m_gpsCycle = 23;
    doc.m_gpsTxTime = 10;
    doc.m_gpsDelay = 300;
    doc.m_modem = doc.m_ffsk = 1;
    doc.m_baudS = 2;
    doc.m_baudN = 1;
    doc.m_baseBlock = 5;
    doc.m_preamble = 15;
    doc.m_waitBusy = 15;
    doc.m_startBitErrors = 3;
    doc.m_bell202 = 1;
    doc.m_flowControl = FlowControl::RtsCts;
    doc.m_txDelay1 = 15;
    doc.m_txDelay2 = 5;
    doc.m_mode = ModemMode::Dumb;
    doc.m_txForcing = 1;
    doc.m_txOffDelay = 16;
    doc.m_txOnDelay = 254;
    doc.m_rxOnDelay = 126;
    doc.m_squelch = 0;
    const uint8_t factory[14] = {3, 0x55, 0x2A, 0x1D, 1, 2, 0x11, 0x0F, 9, 8, 7, 6, 0x20, 0xEE};
    // Copies the size of the source array, so m_factory must have room for at least 14 bytes.
    std::memcpy(doc.m_factory, factory, sizeof factory);
    // The 32 values all differ, so a swapped row or column shows. The largest is 31 * 7 + 3 = 220,
    // which still fits a byte.
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 4; ++k)
            doc.m_passThru[k][g] = 31 * g + k;
    return doc;
}

Document TwoChannelUhfDocument() {
    Document doc = NewDocument(3);
    doc.m_channel[0].m_rxFreq = 450.125;
    doc.m_channel[0].m_txFreq = 455.125;
    doc.m_channel[1].m_rxFreq = 460.0;
    doc.m_channel[1].m_txFreq = 460.0;
    return doc;
}

Document VariedVhfDocument() {
    Document doc = NewDocument(2);
    Program(doc, 0, 150.0125, 150.0125, ChannelStep::Khz6_25);
    // Index 5 leaves the channels between at their defaults, so the channels in use are not in one
    // run.
    Program(doc, 5, 156.5, 157.25, ChannelStep::Khz5).m_scan = 1;
    doc.m_gps = 1;
    // The values run from 0x40 to 0x5F without a repeat, counting up along k first and then g,
    // although the loops are nested the other way round.
    for (int k = 0; k < 4; ++k)
        for (int g = 0; g < 8; ++g)
            doc.m_passThru[k][g] = 0x40 + 4 * g + k;
    return doc;
}

Document VhfRadioDocument() {
    Document doc = NewDocument(2);
    doc.m_channel[0].m_rxFreq = 151.25;
    doc.m_channel[0].m_txFreq = 151.25;
    return doc;
}

Document ChannelsInUseDocument(int model) {
    Document doc = NewDocument(model);
    // Odd model numbers get UHF frequencies and even ones VHF, in line with models 3 and 2 above.
    const double rx = model % 2 ? 460.0125 : 150.0125;
    for (int i = 0; i < 6; ++i) {
        // Neighbouring channels are 12.5 kHz apart, two steps of 6.25 kHz; the last of an odd
        // model receives on 460.075 MHz.
        const double rxMhz = rx + 0.0125 * i;
        ChannelSettings& ch = Program(doc, i, rxMhz, rxMhz + 0.5, ChannelStep::Khz6_25);
        ch.m_scan = i % 2;
        ch.m_wide = i % 3 == 0;
        ch.m_rxOpt = static_cast<Signalling>(i % 4);
        ch.m_txOpt = static_cast<Signalling>(i % 3);
        ch.m_rxCtcss = 100.0;
        ch.m_txDcs = 754;
    }
    return doc;
}

Document EveryChannelKindDocument() {
    // One row of the table. Option 1 goes with the tone and option 2 with the code of the same
    // direction; where an option does not use them, the rows carry 67.0 and 23.
    struct ChannelSetting {
        double rx, tx;
        ChannelStep step;
        int32_t scan, wide, rxOpt, txOpt;
        double rxTone, txTone;
        int32_t rxCode, txCode;
    };
    // clang-format off
    const ChannelSetting settings[] = {
        {150.0125, 150.0125, ChannelStep::Khz6_25, 1, 0, 0, 0, 67.0, 67.0, 23, 23},
        {150.005, 150.605, ChannelStep::Khz5, 0, 1, 0, 1, 67.0, 100.0, 23, 23},
        {150.0025, 149.0025, ChannelStep::Khz2_5, 1, 1, 1, 1, 88.5, 88.5, 23, 23},
        {151.0, 152.0, ChannelStep::Khz6_25, 0, 0, 1, 1, 71.9, 254.1, 23, 23},
        {152.0, 152.0, ChannelStep::Khz6_25, 0, 0, 2, 2, 67.0, 67.0, 754, 754},
        {153.0, 153.0, ChannelStep::Khz6_25, 0, 0, 2, 2, 67.0, 67.0, 25, 723},
        {154.0, 154.0, ChannelStep::Khz6_25, 0, 0, 2, 1, 67.0, 162.2, 31, 23},
        {155.0, 155.0, ChannelStep::Khz6_25, 0, 0, 1, 2, 203.5, 67.0, 23, 445},
        {156.0, 156.0, ChannelStep::Khz6_25, 0, 0, 1, 0, 79.7, 67.0, 23, 23},
        {157.0, 157.0, ChannelStep::Khz6_25, 0, 0, 2, 0, 67.0, 67.0, 632, 23},
        {158.0, 158.0, ChannelStep::Khz6_25, 0, 0, 0, 2, 67.0, 67.0, 23, 51},
        {173.995, 148.0, ChannelStep::Khz5, 1, 0, 3, 1, 67.0, 118.8, 23, 23},
    };
    // clang-format on
    Document doc = NewDocument(2);
    int i = 0;
    for (const ChannelSetting& s : settings) {
        ChannelSettings& ch = doc.m_channel[i++];
        // Replaces the whole channel, defaults included. The values are matched by position, so a
        // member added to or moved within ChannelSettings has to be followed here. As i has
        // already been advanced, the closing i % 2 is 1 for the first channel and 0 for the
        // second.
        ch = {s.rx,
              s.tx,
              s.scan,
              s.step,
              s.wide,
              static_cast<Signalling>(s.rxOpt),
              static_cast<Signalling>(s.txOpt),
              s.rxTone,
              s.txTone,
              s.rxCode,
              s.txCode,
              ToneGroup::Both,
              1234.5,
              250.0,
              1500.0,
              100.0,
              i % 2};
    }
    return doc;
}

// Channel 1 receives with a tone and transmits with a code, so one channel shows both kinds.
// Channel 2 changes only its signalling and tone group and keeps its default frequencies.
Document DataSheetDocument() {
    Document doc = NewDocument(3);
    ChannelSettings& ch1 = doc.m_channel[0];
    ch1.m_rxFreq = 451.125;
    ch1.m_txFreq = 456.125;
    ch1.m_rxOpt = Signalling::Ctcss;
    ch1.m_rxCtcss = 88.5;
    ch1.m_txOpt = Signalling::Dcs;
    ch1.m_txDcs = 754;
    ch1.m_scan = 1;
    ch1.m_powerHigh = 1;
    doc.m_channel[1].m_rxOpt = Signalling::TwoTone;
    doc.m_channel[1].m_toneGroup = ToneGroup::ToneB;
    doc.m_modem = doc.m_gmsk = 1;
    doc.m_baudS = 1;
    doc.m_preamble = 11;
    return doc;
}

Document ToneChannelDocument() {
    Document doc = NewDocument(2);
    ChannelSettings& ch = Program(doc, 0, 162.55, 162.55, ChannelStep::Khz6_25);
    ch.m_rxOpt = Signalling::Ctcss;
    ch.m_rxCtcss = 69.3;
    return doc;
}

Document DocumentUnlikeAnEmptyImage() {
    Document doc = NewDocument(3);
    doc.m_modem = 1;
    doc.m_gmsk = doc.m_ffsk = doc.m_afsk = 1;
    doc.m_baudS = doc.m_baudN = 7;
    // Goes through every channel, so a field left alone in just one of them still shows.
    for (ChannelSettings& ch : doc.m_channel) {
        ch.m_step = ChannelStep::Khz5;
        ch.m_rxOpt = ch.m_txOpt = Signalling::Dcs;
        ch.m_toneGroup = ToneGroup::ToneB;
        ch.m_toneAFreq = ch.m_toneBFreq = 1234;
        ch.m_toneADur = ch.m_toneBDur = 5670;
    }
    return doc;
}

Document DocumentUnlikeTheDefaults(int model) {
    Document doc = NewDocument(model);
    // The frequency is the same for every model and lies below the 450 MHz where the WQ640's band
    // starts; it is there to be recognised, not to be in band.
    doc.m_channel[0].m_rxFreq = 440.125;
    doc.m_spare2 = -1.5;
    return doc;
}
