// Three-dimensional text against plain DrawTextEx: 1,000 calls of each per
// iteration, on a memory DC, with the ratio printed by the bench main.
#include <benchmark/benchmark.h>

#include "host/gdi/Text.h"
#include "render/KELFont3D.h"

using namespace tamarin;

namespace {

constexpr int Calls = 1000;
constexpr unsigned Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
const TRect Box{0, 0, 160, 24};

struct TTextBench {
    TTextBench() {
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateBitmap(160, 24, 1, 32, nullptr);
        OldBitmap = SelectObject(Dc, Bitmap);
        Font.SetName("Arial");
        Font.SetHeight(-13);
    }
    // The old bitmap goes back first: GDI does not delete a bitmap properly while it is still
    // selected into a DC.
    ~TTextBench() {
        SelectObject(Dc, OldBitmap);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    HDC Dc;
    HBITMAP Bitmap;
    HGDIOBJ OldBitmap;
    TFont Font;
};

void BM_PlainDrawTextEx(benchmark::State& state) {
    TTextBench b;
    // The font is selected once, outside the timed loop, so the baseline pays for drawing alone;
    // Write is handed the font on every call.
    HGDIOBJ old = SelectObject(b.Dc, b.Font.Handle());
    SetBkMode(b.Dc, TRANSPARENT);
    for (auto _ : state) {
        for (int i = 0; i < Calls; ++i) {
            // DrawTextEx takes a writable rectangle and Box is const, so each call gets its own
            // copy.
            TRect r = Box;
            benchmark::DoNotOptimize(DrawTextExA(b.Dc, "Caption 3D", -1, &r, Format | DT_NOCLIP, nullptr));
        }
    }
    // Has to happen before b is destroyed, while the DC still exists and before Font goes.
    SelectObject(b.Dc, old);
    state.SetItemsProcessed(state.iterations() * Calls);
}
BENCHMARK(BM_PlainDrawTextEx)->Name("Ratio/Font3DWrite/Baseline")->Unit(benchmark::kMillisecond);

void BM_Font3DWrite(benchmark::State& state) {
    TTextBench b;
    TKELFont3D painter(nullptr);
    for (auto _ : state) {
        for (int i = 0; i < Calls; ++i) painter.Write(&b.Font, b.Dc, Box, "Caption 3D", Format);
    }
    state.SetItemsProcessed(state.iterations() * Calls);
}
// The text between the slashes must equal the baseline's, "Font3DWrite", for the reporter to pair
// the two.
BENCHMARK(BM_Font3DWrite)->Name("Ratio/Font3DWrite/Raised")->Unit(benchmark::kMillisecond);

}  // namespace
