// Every gradient pattern at 1920 x 1080 with 32 and 255 steps, beside
// pixman's linear gradient over the same pixels.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <string>

#include "host/gdi/Gdi.h"
#include "render/KELGradient.h"

using namespace tamarin;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A memory DC over a colour bitmap of the benchmark's size.
struct TTarget {
    HBITMAP Bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Old = SelectObject(DC, Bitmap);
    ~TTarget() {
        SelectObject(DC, Old);
        DeleteDC(DC);
        DeleteObject(Bitmap);
    }
};

std::string StyleName(TKELFillStyle style) {
    return TamarinTypeInfo(static_cast<TKELFillStyle*>(nullptr)).Names[std::size_t(style)];
}

void GradientFill(benchmark::State& state, TKELFillStyle style, int colors) {
    TTarget target;
    TKELGradient gradient;
    gradient.SetFillStyle(style);
    gradient.SetBeginColor(clNavy);
    gradient.SetEndColor(clYellow);
    gradient.SetNoOfColors(colors);
    for (auto _ : state) {
        gradient.MultiDraw(target.DC, kWidth, kHeight, gradient.ColorsInbetween(), clBlack, true);
        benchmark::ClobberMemory();
    }
    state.SetLabel(StyleName(style));
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// pixman's linear gradient from navy to yellow, across the width (vertical
// = false) or down the height, composited into a 32-bit image.
void PixmanLinear(benchmark::State& state, bool down) {
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, nullptr, 0);
    pixman_point_fixed_t p1 = {0, 0};
    pixman_point_fixed_t p2 = {down ? 0 : pixman_int_to_fixed(kWidth), down ? pixman_int_to_fixed(kHeight) : 0};
    pixman_gradient_stop_t stops[2] = {{0, {0, 0, 0x8000, 0xFFFF}}, {pixman_int_to_fixed(1), {0xFFFF, 0xFFFF, 0, 0xFFFF}}};
    for (auto _ : state) {
        pixman_image_t* gradient = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
        pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, dest, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        pixman_image_unref(gradient);
        benchmark::ClobberMemory();
    }
    state.SetLabel(down ? "top to bottom" : "left to right");
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    pixman_image_unref(dest);
}

// Patterns whose bands run along the height are measured against pixman's
// top-to-bottom gradient, all others against its left-to-right one; the
// program's main prints each ratio (<= 1 is no slower than pixman).
bool AlongHeight(TKELFillStyle s) { return s == Horizontal || s == MiddleHBar || s == HorizontalDoppelBar; }

std::string Group(bool down) { return std::string("Ratio/Gradient vs pixman ") + (down ? "top to bottom" : "left to right"); }

const bool kRegistered = [] {
    for (bool down : {false, true})
        benchmark::RegisterBenchmark((Group(down) + "/Baseline").c_str(), PixmanLinear, down)
            ->Unit(benchmark::kMillisecond);
    for (int style = 0; style <= 12; ++style)
        for (int colors : {32, 255}) {
            auto s = TKELFillStyle(style);
            std::string name = Group(AlongHeight(s)) + "/" + StyleName(s) + " " + std::to_string(colors);
            benchmark::RegisterBenchmark(name.c_str(), GradientFill, s, colors)->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
