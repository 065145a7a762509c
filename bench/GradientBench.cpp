// Every gradient pattern at 1920 x 1080 with 32 and 255 steps, beside
// pixman's linear gradient over the same pixels; the ratios are printed
// after the run (a ratio of 1 or less means no slower than pixman).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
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

// Nanoseconds per iteration of each finished run, by name.
std::map<std::string, double>& Times() {
    static std::map<std::string, double> times;
    return times;
}

std::string StyleName(TKELFillStyle style) {
    return TamarinTypeInfo(static_cast<TKELFillStyle*>(nullptr)).Names[std::size_t(style)];
}

void GradientFill(benchmark::State& state) {
    auto style = TKELFillStyle(state.range(0));
    TTarget target;
    TKELGradient gradient;
    gradient.SetFillStyle(style);
    gradient.SetBeginColor(clNavy);
    gradient.SetEndColor(clYellow);
    gradient.SetNoOfColors(int(state.range(1)));
    for (auto _ : state) {
        gradient.MultiDraw(target.DC, kWidth, kHeight, gradient.ColorsInbetween(), clBlack, true);
        benchmark::ClobberMemory();
    }
    state.SetLabel(StyleName(style));
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// pixman's linear gradient from navy to yellow, across the width (vertical
// = false) or down the height, composited into a 32-bit image.
void PixmanLinear(benchmark::State& state) {
    bool down = state.range(0) != 0;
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

BENCHMARK(GradientFill)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {32, 255}})
    ->ArgNames({"style", "colors"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PixmanLinear)->Arg(0)->Arg(1)->ArgNames({"down"})->Unit(benchmark::kMillisecond);

// Collects the times of the runs as they finish.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                Times()[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatios() {
    const auto& t = Times();
    auto find = [&](const std::string& name) {
        auto it = t.find(name);
        return it == t.end() ? 0.0 : it->second;
    };
    // Bands along the height are matched with pixman's top-to-bottom
    // gradient, all other patterns with its left-to-right one; the linear
    // styles are shown against both.
    double across = find("PixmanLinear/down:0"), down = find("PixmanLinear/down:1");
    if (across <= 0 || down <= 0) return;
    std::printf("\npixman linear gradient: left to right %.3f ms, top to bottom %.3f ms\n", across, down);
    std::printf("Gradient fills against pixman (time ratio; <= 1 is no slower):\n");
    for (int style = 0; style <= 12; ++style)
        for (int colors : {32, 255}) {
            std::string name = "GradientFill/style:" + std::to_string(style) + "/colors:" + std::to_string(colors);
            double ours = find(name);
            if (ours <= 0) continue;
            auto s = TKELFillStyle(style);
            bool alongHeight = s == Horizontal || s == MiddleHBar || s == HorizontalDoppelBar;
            std::printf("  %-20s %3d colours: %9.3f ms  x%.2f of pixman %s", StyleName(s).c_str(), colors, ours,
                        ours / (alongHeight ? down : across), alongHeight ? "top to bottom" : "left to right");
            if (s == Horizontal || s == Vertical)
                std::printf(" (x%.2f of %s)", ours / (alongHeight ? across : down),
                            alongHeight ? "left to right" : "top to bottom");
            std::printf("\n");
        }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
