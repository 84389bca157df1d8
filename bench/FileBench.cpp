// Save and load of a full configuration file in a temporary folder. Saving
// includes the fsync of the atomic replace, so the figures show the disk.
#include "model/CWQ500Doc.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
class TempFolder {
public:
    TempFolder() {
        std::string templ = std::filesystem::temp_directory_path().string() + "/tpqbench.XXXXXX";
        if (!mkdtemp(templ.data()))
            std::abort();
        m_path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Every channel in use, so the file holds no run of defaults.
void FillConfiguration(CWQ500Doc& doc) {
    doc.m_nModel = 3;
    doc.SetDefaults();
    for (int i = 0; i < CWQ500Doc::kChannels; ++i) {
        CChannel& ch = doc.m_Channel[i];
        ch.m_dRxFreq = 450.0125 + 0.5 * i;
        ch.m_dTxFreq = ch.m_dRxFreq + 5.0;
        ch.m_nStep = 1;
        ch.m_nRxOpt = i % 4;
        ch.m_nTxOpt = i % 3;
        ch.m_dToneAFreq = 500.0 + i;
        ch.m_dToneBFreq = 700.0 + i;
    }
}

constexpr int64_t kFileBytes = 1822;

void BM_SaveAndLoad(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("bench.dat");
    CWQ500Doc doc;
    FillConfiguration(doc);
    CWQ500Doc loaded;
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path) || !loaded.OnOpenDocument(path))
            state.SkipWithError("save or load failed");
        benchmark::DoNotOptimize(loaded.m_Channel[15].m_dToneBFreq);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes * 2);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.File("bench.dat");
    CWQ500Doc doc;
    FillConfiguration(doc);
    if (!doc.OnSaveDocument(path))
        state.SkipWithError("save failed");
    CWQ500Doc loaded;
    for (auto _ : state) {
        if (!loaded.OnOpenDocument(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.m_Channel[15].m_dToneBFreq);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
} // namespace
