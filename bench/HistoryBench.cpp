// SPDX-License-Identifier: GPL-3.0-or-later
// The costs paid while the user types: one undo step (snapshot, compare and
// record) and one recovery copy written atomically (with its fsync). Targets:
// under 1 ms and under 5 ms.
#include "BenchSupport.h"
#include "model/DocumentHistory.h"
#include "model/RecoveryCopy.h"

#include <benchmark/benchmark.h>

namespace {
void BM_UndoSnapshot(benchmark::State& state) {
    Document doc;
    FillConfiguration(doc);
    DocumentHistory history;
    history.Reset(doc);
    int32_t value = 0;
    for (auto _ : state) {
        doc.m_hangOnTime = 180 + 10 * (++value % 100);
        if (!history.Record(doc))
            state.SkipWithError("no step recorded");
    }
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond);

void BM_RecoveryCopyWrite(benchmark::State& state) {
    TempFolder folder;
    Document doc;
    FillConfiguration(doc);
    RecoveryCopy copy(folder.Path());
    for (auto _ : state) {
        if (!copy.Write(doc, "/home/tech/site3.dat"))
            state.SkipWithError("recovery copy not written");
    }
    copy.Remove();
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMicrosecond);
} // namespace
