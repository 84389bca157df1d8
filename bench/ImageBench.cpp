// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding and decoding of a full configuration: 16 channels, every one with
// two-tone signalling.
#include "eeprom/Image.h"
#include "model/Document.h"

#include <benchmark/benchmark.h>

namespace {

// Times the two directions of the image codec separately, on a document built outside the timed
// loops so that its setup costs nothing in the figures. The decode run takes its input from one
// call of the encoder.
Document FullConfiguration() {
    Document doc;
    doc.m_model = Model::WQ640;
    doc.SetDefaults();
    for (int i = 0; i < Document::kChannels; ++i) {
        ChannelSettings& ch = doc.m_channel[i];
        ch.m_rxFreq = 460.0125 + 0.025 * i;
        ch.m_txFreq = 465.0125 + 0.025 * i;
        ch.m_step = ChannelStep::Khz6_25;
        ch.m_scan = 1;
        ch.m_rxOpt = Signalling::TwoTone;
        ch.m_txOpt = Signalling::Ctcss;
        ch.m_txCtcss = 254.1;
        ch.m_toneGroup = static_cast<ToneGroup>(i % 3);
        // Tone A climbs from 300 to 2850 over the 16 channels while tone B falls from 3000 to 750,
        // so no two channels share a pair.
        ch.m_toneAFreq = 300 + 170 * i;
        ch.m_toneADur = 300;
        ch.m_toneBFreq = 3000 - 150 * i;
        ch.m_toneBDur = 2048;
    }
    doc.m_modem = doc.m_ffsk = 1;
    doc.m_baudS = 2;
    return doc;
}

void BM_EncodeImage(benchmark::State& state) {
    Document doc = FullConfiguration();
    for (auto _ : state) {
        EepromImage image = EncodeImage(doc);
        benchmark::DoNotOptimize(image);
        // Makes the compiler treat memory as read here, so the stores of the encoding cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeImage);

void BM_DecodeImage(benchmark::State& state) {
    Document doc = FullConfiguration();
    const EepromImage image = EncodeImage(doc);
    Document read;
    for (auto _ : state) {
        DecodeImage(image, read);
        benchmark::DoNotOptimize(read);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeImage);

} // namespace
