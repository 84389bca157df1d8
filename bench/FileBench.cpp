// SPDX-License-Identifier: GPL-3.0-or-later
// Save and load of a full configuration file in a temporary folder. Saving
// includes the fsync of the atomic replace, so the figures show the disk.
#include "BenchSupport.h"
#include "model/Document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
constexpr int64_t kFileBytes = 1822;

void BM_SaveAndLoad(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("bench.dat");
    Document doc;
    FillConfiguration(doc);
    Document loaded;
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path) || !loaded.OnOpenDocument(path))
            state.SkipWithError("save or load failed");
        benchmark::DoNotOptimize(loaded.m_channel[15].m_toneBFreq);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes * 2);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("bench.dat");
    Document doc;
    FillConfiguration(doc);
    if (!doc.OnSaveDocument(path))
        state.SkipWithError("save failed");
    Document loaded;
    for (auto _ : state) {
        if (!loaded.OnOpenDocument(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.m_channel[15].m_toneBFreq);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
} // namespace
