// RunClock lets the manual clock pass as a person would see it: window
// timers and thread timers tick as often as the time allows, every run.
#include <gtest/gtest.h>

#include <memory>

#include "controls/KELTClock.h"
#include "controls/KELTLed.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin {
namespace {

constexpr const char* kTimersForm = R"(object TimersForm: TForm
  ClientHeight = 120
  ClientWidth = 300
  object Clock: TKELClock
    Left = 8
    Top = 8
    Width = 220
    Height = 60
  end
  object Light: TKELLed
    Left = 240
    Top = 8
    Blinking = True
    Interval = 300
  end
  object WindowTimer: TTimer
    Interval = 100
    OnTimer = WindowTick
  end
  object ThreadTimer: TKELTimer32
    Interval = 100
    OnTimer = ThreadTick
  end
end
)";

struct TTicks {
    int Window = 0;
    int Thread = 0;
};

std::unique_ptr<TForm> LoadTimersForm(TApplication& app, TTicks& ticks) {
    TEventTable events;
    events.Add("WindowTick", TNotifyEvent([&](TObject*) { ++ticks.Window; }));
    events.Add("ThreadTick", TNotifyEvent([&](TObject*) { ++ticks.Thread; }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    return std::unique_ptr<TForm>(As<TForm>(ReadComponentText(kTimersForm, &app, options)));
}

TEST(HeadlessClock, TheFirstSecondTicksEveryTimerAsOftenAsItAllows) {
    // Twice, so that a tick lost to a thread not yet back asleep shows.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TApplication app(nullptr);
        THeadlessBackend backend;
        backend.ManualClock()->SetNow(EncodeDateTime(2024, 6, 14, 12, 34, 56, 0));
        TTicks ticks;
        std::unique_ptr<TForm> form = LoadTimersForm(app, ticks);
        form->Show();
        backend.RunClock(1000);
        EXPECT_EQ(ticks.Window, 10);
        EXPECT_EQ(ticks.Thread, 10);
        auto* clock = As<TKELClock>(form->FindComponent("Clock"));
        EXPECT_EQ(clock->ShownPairs(), (std::array<std::string, 3>{"12", "34", "57"}));
        // Flipped at 300, 600 and 900 ms from off.
        EXPECT_TRUE(As<TKELLed>(form->FindComponent("Light"))->LedisOn());
    }
}

TEST(HeadlessClock, TimeStandsStillWithoutRunClock) {
    TApplication app(nullptr);
    THeadlessBackend backend;
    TTicks ticks;
    std::unique_ptr<TForm> form = LoadTimersForm(app, ticks);
    form->Show();
    backend.Pump();
    EXPECT_EQ(ticks.Window + ticks.Thread, 0);
    EXPECT_TRUE(As<TKELClock>(form->FindComponent("Clock"))->ShownPairs()[0].empty());
    backend.RunClock(250);
    EXPECT_EQ(ticks.Window, 2);
    EXPECT_EQ(ticks.Thread, 2);
}

}  // namespace
}  // namespace tamarin
