// A slide show on a real clock: what the process spends while it waits for
// the next slide. Each iteration runs one second of the show; the counter
// "cpu_share" is the process's CPU time over that second (near 0 when the
// wait sleeps), "slides" how many slides it showed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "controls/KELTPresentation.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/user/MessageQueue.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

using namespace tamarin;

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_PresentationIdle(benchmark::State& state) {
    THeadlessOptions options;
    options.ManualClock = false;
    THeadlessBackend backend(options);
    auto form = std::make_unique<TForm>(Application);
    form->SetClientWidth(640);
    form->SetClientHeight(480);
    auto* show = new TKELPresentation(form.get());
    show->SetParent(form.get());
    show->SetBounds(0, 0, 640, 480);
    for (const char* text : {"First", "Second"}) {
        TKELSlide* slide = show->Slides()->Add();
        slide->SetStyle(1);
        slide->SetText(text);
        slide->SetEffect(1);  // a single copy: the wait is all there is
    }
    show->SetSpeed(250);
    show->SetKeepLooping(true);
    int slides = 0;
    show->OnSlideDone = [&](TObject*) { ++slides; };
    form->Show();
    show->LoopSlides();
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessSeconds();
        // The headless session knows no input source but its window timers;
        // the show's ticks come from a thread, whose hand-over wakes this wait.
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
            if (!Application->HandleMessage()) WaitMessage();
        cpu += ProcessSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    show->Stop();
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["slides"] = slides;
}

BENCHMARK(BM_PresentationIdle)->Name("Presentation/IdleBetweenSlides 640x480, 250 ms")->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
