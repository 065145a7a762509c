// Transitions at 640x480, one effect of each family, against one plain
// BitBlt of the same area. The pump is empty, so the time is the steps'
// own cost.
#include <benchmark/benchmark.h>

#include <string>

#include "host/gdi/Bitmap.h"
#include "render/KELPaintEffect.h"

using namespace tamarin;

namespace {

constexpr int kW = 640, kH = 480;

struct TPictures {
    TPictures() : Source(kW, kH), Dest(kW, kH) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) Source.MutableSurface().At(x, y) = std::uint32_t(RGB(x % 256, y % 256, 90));
    }
    TBitmap Source, Dest;
};

void BM_BitBlt(benchmark::State& state) {
    TPictures p;
    for (auto _ : state) {
        BitBlt(p.Dest.Canvas()->Handle(), 0, 0, kW, kH, p.Source.Canvas()->Handle(), 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

void BM_Effect(benchmark::State& state, int no) {
    TPictures p;
    TKELEffectRun run;
    run.Pump = [] {};
    for (auto _ : state) {
        KELPaintEffect(no, p.Source.Canvas(), p.Dest.Canvas(), kW, kH, run);
        benchmark::ClobberMemory();
    }
}

// One effect of each family (A to P), and the column drip beside the row one.
const int kFamilies[] = {2, 6, 10, 14, 16, 20, 24, 28, 30, 34, 38, 41, 42, 43, 44, 46, 47};

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Ratio/PaintEffect 640x480/Baseline", BM_BitBlt)->Unit(benchmark::kMillisecond);
    for (int no : kFamilies) {
        const std::string name = "Ratio/PaintEffect 640x480/" + std::string(KELEffectNames()[std::size_t(no)]);
        benchmark::RegisterBenchmark(name.c_str(), BM_Effect, no)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
