// A frame painter whose ring count is far beyond its control (65535 rings,
// as a form file may give) against the 80 rings that fill the same 80 x 30
// display: the rings that cannot reach a pixel cost nothing.
#include <benchmark/benchmark.h>

#include "render/KELFrame.h"

using namespace tamarin;

namespace {

constexpr int kW = 80, kH = 30;

void DrawFrame(benchmark::State& state, int rings) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(kW, kH, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    TKELFrame frame(nullptr);
    frame.SetFrameStyle(frameLowered);
    frame.SetFrameWidth(rings);
    for (auto _ : state) {
        TRect r{0, 0, kW, kH};
        frame.Draw(dc, r);
        benchmark::DoNotOptimize(r);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

void BM_FrameFillingTheDisplay(benchmark::State& state) { DrawFrame(state, kW); }
void BM_FrameOf65535Rings(benchmark::State& state) { DrawFrame(state, 65535); }

}  // namespace

BENCHMARK(BM_FrameFillingTheDisplay)->Name("Ratio/Frame rings on 80x30/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf65535Rings)->Name("Ratio/Frame rings on 80x30/65535 rings")->Unit(benchmark::kMicrosecond);
