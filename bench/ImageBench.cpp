// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding and decoding of a full configuration: 16 channels, every one with
// two-tone signalling.
#include "eeprom/Image.h"
#include "model/CWQ500Doc.h"

#include <benchmark/benchmark.h>

namespace {

CWQ500Doc FullConfiguration() {
    CWQ500Doc doc;
    doc.m_nModel = Model::WQ640;
    doc.SetDefaults();
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        CChannel& ch = doc.m_Channel[i];
        ch.m_dRxFreq = 460.0125 + 0.025 * i;
        ch.m_dTxFreq = 465.0125 + 0.025 * i;
        ch.m_nStep = 1;
        ch.m_bScan = 1;
        ch.m_nRxOpt = Signalling::TwoTone;
        ch.m_nTxOpt = Signalling::Ctcss;
        ch.m_dTxCtcss = 254.1;
        ch.m_nToneGroup = i % 3;
        ch.m_dToneAFreq = 300 + 170 * i;
        ch.m_dToneADur = 300;
        ch.m_dToneBFreq = 3000 - 150 * i;
        ch.m_dToneBDur = 2048;
    }
    doc.m_bModem = doc.m_bFFSK = 1;
    doc.m_nBaudS = 2;
    return doc;
}

void BM_EncodeImage(benchmark::State& state) {
    CWQ500Doc doc = FullConfiguration();
    for (auto _ : state) {
        EepromImage image = EncodeImage(doc);
        benchmark::DoNotOptimize(image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeImage);

void BM_DecodeImage(benchmark::State& state) {
    CWQ500Doc doc = FullConfiguration();
    const EepromImage image = EncodeImage(doc);
    CWQ500Doc read;
    for (auto _ : state) {
        DecodeImage(image, read);
        benchmark::DoNotOptimize(read);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeImage);

} // namespace
