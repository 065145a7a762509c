// Reading every line of a 16,000-line memo through its Lines, against the
// same lines in a string list.
#include <benchmark/benchmark.h>

#include <string>

#include "host/stdctrls/Memo.h"

using namespace tamarin;

namespace {

constexpr int kLines = 16000;

// The update object lives until this function returns, so the bulk fill is finished before the
// caller starts its timed loop.
void FillLines(TStrings& lines) {
    TStringsUpdate update(lines);
    for (int i = 0; i < kLines; ++i) lines.Add("line " + std::to_string(i) + " of the memo");
}

// Both benchmarks run this same loop through the TStrings interface, so the ratio compares the two
// Get and Count implementations and not the harness. Count is asked again on each step and is part
// of the time.
void ReadEveryLine(benchmark::State& state, const TStrings& lines) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < lines.Count(); ++i) bytes += lines.Get(i).size();
        // Without a use of the sum the compiler could drop the reads.
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_StringListGet(benchmark::State& state) {
    TStringList list;
    FillLines(list);
    ReadEveryLine(state, list);
}

void BM_MemoLinesGet(benchmark::State& state) {
    TMemo memo(nullptr);
    FillLines(*memo.Lines());
    ReadEveryLine(state, *memo.Lines());
}

}  // namespace

BENCHMARK(BM_StringListGet)->Name("Ratio/Get over 16000 lines/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoLinesGet)->Name("Ratio/Get over 16000 lines/Memo")->Unit(benchmark::kMicrosecond);
