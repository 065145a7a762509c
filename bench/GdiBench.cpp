// Full-HD block transfers and fills against plain memory copies and fills
// of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "host/gdi/Gdi.h"

using namespace tamarin;

namespace {

constexpr int kW = 1920, kH = 1080;

// A memory DC with a 32-bit Full-HD bitmap selected into it for its whole lifetime.
struct TBitmapDc {
    TBitmapDc() {
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateBitmap(kW, kH, 1, 32, nullptr);
        Old = SelectObject(Dc, Bitmap);
    }
    ~TBitmapDc() {
        // The old object goes back first, since GDI does not delete a bitmap that is still
        // selected into a DC.
        SelectObject(Dc, Old);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    HDC Dc;
    HBITMAP Bitmap;
    HGDIOBJ Old;
};

void BM_BitBltSrcCopy(benchmark::State& state) {
    TBitmapDc src, dst;
    for (auto _ : state) {
        BitBlt(dst.Dc, 0, 0, kW, kH, src.Dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    // Four bytes a pixel make 1920 x 1080 x 4 = 8,294,400 bytes a pass, the same count as in the
    // memory benchmark it is compared with.
    state.SetBytesProcessed(state.iterations() * std::int64_t(kW) * kH * 4);
}

void BM_Memcpy(benchmark::State& state) {
    // Both vectors are filled on construction, so their pages are already touched when timing
    // starts.
    std::vector<std::uint32_t> src(std::size_t(kW) * kH, 0xFFFFFF), dst(std::size_t(kW) * kH);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), dst.size() * 4);
        // Nothing reads the copy, so these two calls keep the optimiser from dropping it.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kW) * kH * 4);
}

void BM_FillRect(benchmark::State& state) {
    TBitmapDc dst;
    // A COLORREF holds blue, green, red from the high byte down: red 0x99, green 0x66, blue 0x33.
    HBRUSH brush = CreateSolidBrush(0x336699);
    TRect r{0, 0, kW, kH};
    for (auto _ : state) {
        FillRect(dst.Dc, &r, brush);
        benchmark::ClobberMemory();
    }
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * std::int64_t(kW) * kH * 4);
}

void BM_Memset(benchmark::State& state) {
    std::vector<std::uint32_t> dst(std::size_t(kW) * kH);
    for (auto _ : state) {
        // memset repeats one byte, so the value differs from the brush colour, but the number of
        // bytes written is the same.
        std::memset(dst.data(), 0x33, dst.size() * 4);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kW) * kH * 4);
}

}  // namespace

// Names that share the part before the last slash form one comparison: memcpy is the baseline for
// BitBlt, memset for FillRect.
BENCHMARK(BM_Memcpy)->Name("Ratio/BitBlt SRCCOPY 1920x1080/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltSrcCopy)->Name("Ratio/BitBlt SRCCOPY 1920x1080/BitBlt")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Name("Ratio/FillRect 1920x1080/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillRect)->Name("Ratio/FillRect 1920x1080/FillRect")->Unit(benchmark::kMicrosecond);
