/*
 * Tests a timer whose worker thread waits out the interval and hands each tick to the main thread,
 * where OnTimer runs. Time comes from a manual clock that the tests advance, so tick times are
 * exact, and the main thread must serve its queue for ticks to arrive. The fixture records the
 * sender, thread and time of ticks, and its helpers drive the clock until enough have come or to
 * show that none do. Cases include changes made during a wait or inside a tick, loading from form
 * text, exceptions, and destroying the timer in mid-wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/core/FormFiles.h"
#include "routines/KELTimer32.h"
#include "tests/support/ThreadTesting.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {

struct TTick {
    TObject* Sender;
    TThreadID Thread;
    std::uint64_t Time;
};

class KELTimer32Test : public ::testing::Test {
protected:
    // Captures the fixture, so the handler must not outlive the test. The time is read when the
    // handler runs in the main thread, not when the worker's wait ends.
    TNotifyEvent Recorder() {
        return [this](TObject* Sender) { Ticks.push_back({Sender, GetCurrentThreadId(), FClock.TickCount()}); };
    }
    // Drives the clock in 10 ms steps until n ticks have arrived.
    bool TicksReach(std::size_t n) {
        // Because of the step, exact tick times can only be expected for intervals that are
        // multiples of 10.
        return RunUntil(FClock, 10, [&] { return Ticks.size() >= n; });
    }
    // Drives the clock until the worker has stopped, then checks that no
    // tick comes however far the clock goes.
    void ExpectSilent(TKELTimer32& timer, const std::string& why) {
        // A tick already under way may still arrive until the worker is parked, so counting starts
        // only then. A failure here leaves this helper but not the calling test.
        ASSERT_TRUE(RunUntil(FClock, 10, [&] { return timer.Worker().Parked(); })) << why << ": worker still runs";
        std::size_t before = Ticks.size();
        // Twenty steps of 500 ms make 10 seconds, far more than the 40 ms that is the longest
        // interval used with this helper.
        for (int i = 0; i < 20; ++i) {
            FClock.Advance(500);
            EXPECT_FALSE(CheckSynchronize(0)) << why;
        }
        EXPECT_EQ(FClock.Sleepers(), 0) << why;
        EXPECT_EQ(Ticks.size(), before) << why;
    }
    std::vector<std::uint64_t> TickTimes() const {
        std::vector<std::uint64_t> times;
        for (auto& t : Ticks) times.push_back(t.Time);
        return times;
    }

    // The clock comes before the scope that refers to it. Timers are created inside the test
    // bodies, so they are gone before the clock and the tick list are.
    TManualClock FClock;
    TClockScope FScope{FClock};
    std::vector<TTick> Ticks;  // main thread only
};

}  // namespace

TEST_F(KELTimer32Test, TicksArriveInTheMainThreadWithTheTimerAsSender) {
    TKELTimer32 timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_EQ(timer.Priority(), tpTimeCritical);
    timer.OnTimer = Recorder();
    // The setter has to come after OnTimer, since assigning the event does not start the timer by
    // itself.
    timer.SetInterval(50);
    ASSERT_TRUE(TicksReach(3));
    for (auto& t : Ticks) {
        EXPECT_EQ(t.Sender, &timer);
        EXPECT_EQ(t.Thread, MainThreadID());
    }
    EXPECT_EQ(TickTimes(), (std::vector<std::uint64_t>{50, 100, 150}));
}

TEST_F(KELTimer32Test, StaysSilentUntilASetterRunsAfterOnTimerIsAssigned) {
    TKELTimer32 timer(nullptr);
    // At this point OnTimer is still empty, so the setter has nothing to start.
    timer.SetInterval(30);
    timer.OnTimer = Recorder();
    ExpectSilent(timer, "OnTimer assigned, no setter since");
    timer.SetEnabled(true);  // the value it already has is enough
    ASSERT_TRUE(TicksReach(1));
    EXPECT_EQ(Ticks[0].Sender, &timer);
}

TEST_F(KELTimer32Test, TheIntervalIsReadAnewBeforeEveryWait) {
    TKELTimer32 timer(nullptr);
    timer.OnTimer = [&](TObject* Sender) {
        Recorder()(Sender);
        // Takes effect for the wait that follows this tick, so the second tick comes at 130 and
        // not at 200.
        if (Ticks.size() == 1) timer.SetInterval(30);  // inside a tick
    };
    timer.SetInterval(100);
    ASSERT_TRUE(TicksReach(2));
    // Changed while the worker waits: this wait keeps its length, the next takes the new one.
    ASSERT_TRUE(ServeUntil([&] { return FClock.Sleepers() == 1; }));
    timer.SetInterval(200);
    ASSERT_TRUE(TicksReach(4));
    // The wait from 130 to 160 had begun when 200 was set and keeps its 30 ms; the next runs from
    // 160 to 360.
    EXPECT_EQ(TickTimes(), (std::vector<std::uint64_t>{100, 130, 160, 360}));
}

TEST_F(KELTimer32Test, EachConditionStopsTheTicksAndRestoringItRestarts) {
    struct {
        const char* why;
        std::function<void(TKELTimer32&)> stop;
        std::function<void(TKELTimer32&)> restart;
    } cases[] = {
        {"Interval 0", [](TKELTimer32& t) { t.SetInterval(0); }, [](TKELTimer32& t) { t.SetInterval(40); }},
        {"Enabled False", [](TKELTimer32& t) { t.SetEnabled(false); }, [](TKELTimer32& t) { t.SetEnabled(true); }},
        {"OnTimer cleared, then a setter",
         [](TKELTimer32& t) {
             // Clearing the event goes unnoticed until a setter runs; SetPriority is used because
             // it changes neither Enabled nor Interval.
             t.OnTimer = nullptr;
             t.SetPriority(tpNormal);
         },
         [this](TKELTimer32& t) {
             t.OnTimer = Recorder();
             t.SetPriority(tpNormal);
         }},
    };
    for (auto& c : cases) {
        Ticks.clear();
        TKELTimer32 timer(nullptr);
        timer.OnTimer = Recorder();
        timer.SetInterval(40);
        ASSERT_TRUE(TicksReach(2)) << c.why;
        c.stop(timer);
        ExpectSilent(timer, c.why);
        // Earlier ticks stay in the list, so a restart is proved by two more on top of this count.
        std::size_t stoppedAt = Ticks.size();
        c.restart(timer);
        ASSERT_TRUE(TicksReach(stoppedAt + 2)) << c.why << ": no ticks after restarting";
    }
}

TEST_F(KELTimer32Test, StoppedInsideItsOwnTickDeliversNoFurtherTick) {
    TKELTimer32 timer(nullptr);
    timer.OnTimer = [&](TObject* Sender) {
        Recorder()(Sender);
        // Runs while the worker's tick is still being handled, so no new wait may follow it.
        timer.SetEnabled(false);
    };
    timer.SetInterval(20);
    ASSERT_TRUE(TicksReach(1));
    ExpectSilent(timer, "disabled in its own tick");
    EXPECT_EQ(Ticks.size(), 1u);
}

TEST_F(KELTimer32Test, ATimerLoadedFromAFormFileTicks) {
    // Properties take effect in the order of the lines, and the timer must start even when OnTimer
    // is the last of them, with no setter after it.
    struct {
        const char* body;
        bool ticks;
    } cases[] = {
        {"    Interval = 40\n    OnTimer = Timer1Timer\n", true},
        {"    OnTimer = Timer1Timer\n    Interval = 40\n    Priority = tpLower\n", true},
        {"    Enabled = False\n    Interval = 40\n    OnTimer = Timer1Timer\n", false},
        {"    Interval = 0\n    OnTimer = Timer1Timer\n", false},
    };
    for (auto& c : cases) {
        Ticks.clear();
        TEventTable events;
        events.Add("Timer1Timer", Recorder());
        TFormReadOptions options;
        options.Resolver = events.Resolver();
        std::string text = std::string("object Root: TDataModule\n  object Timer1: TKELTimer32\n") + c.body +
                           "  end\nend\n";
        // The clock is not set back between cases, so the expected times are counted from the
        // moment of loading.
        std::uint64_t loadedAt = FClock.TickCount();
        std::unique_ptr<TComponent> root(ReadComponentText(text, nullptr, options));
        auto* timer = As<TKELTimer32>(root->FindComponent("Timer1"));
        ASSERT_NE(timer, nullptr);
        if (c.ticks) {
            ASSERT_TRUE(TicksReach(2)) << c.body;
            EXPECT_EQ(Ticks[0].Sender, timer);
            EXPECT_EQ(TickTimes(), (std::vector<std::uint64_t>{loadedAt + 40, loadedAt + 80}));
        } else {
            ExpectSilent(*timer, c.body);
        }
    }
}

TEST_F(KELTimer32Test, StoredDefaultsAreTheInitialValues) {
    TDataModule root(nullptr);
    root.SetName("Root");
    // Belongs to root, which frees it, so the test does not delete it.
    auto* fresh = new TKELTimer32(&root);
    fresh->SetName("Fresh");
    auto* changed = new TKELTimer32(&root);
    changed->SetName("Changed");
    changed->SetEnabled(false);
    changed->SetInterval(65535);
    changed->SetPriority(tpNormal);
    std::string text = WriteComponentText(root);
    // Fresh still holds the initial Enabled, Interval and Priority, so none of them is written,
    // while Left and Top appear even at 0.
    EXPECT_EQ(text,
              "object Root: TDataModule\n"
              "  object Fresh: TKELTimer32\n"
              "    Left = 0\n"
              "    Top = 0\n"
              "  end\n"
              "  object Changed: TKELTimer32\n"
              "    Enabled = False\n"
              "    Interval = 65535\n"
              "    Priority = tpNormal\n"
              "    Left = 0\n"
              "    Top = 0\n"
              "  end\n"
              "end\n");
    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    auto* reread = As<TKELTimer32>(back->FindComponent("Changed"));
    EXPECT_FALSE(reread->Enabled());
    EXPECT_EQ(reread->Interval(), 65535);
    EXPECT_EQ(reread->Priority(), tpNormal);
    // 65535 is the largest interval; one more must be refused and not wrap round to 0.
    EXPECT_THROW(ReadComponentText("object R: TDataModule\n object T: TKELTimer32\n  Interval = 65536\n end\nend\n",
                                   nullptr),
                 EReadError);
}

TEST_F(KELTimer32Test, FreedInsideItsOwnTickDeliversNoFurtherTick) {
    TDataModule owner(nullptr);
    auto* timer = new TKELTimer32(&owner);
    timer->OnTimer = [&](TObject* Sender) {
        Recorder()(Sender);
        // Freeing the timer ends its worker while the main thread is still inside the tick that
        // worker handed over; if each waited for the other, the test would hang here.
        TWatchdog dog("freeing the timer inside its own tick");
        delete timer;
        timer = nullptr;
    };
    timer->SetInterval(20);
    ASSERT_TRUE(TicksReach(1));
    EXPECT_EQ(timer, nullptr);
    // The deleted timer must also be off its owner's list, or the owner would free it again.
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(FClock.Sleepers(), 0) << "the worker is gone";
    for (int i = 0; i < 10; ++i) {
        FClock.Advance(20);
        EXPECT_FALSE(CheckSynchronize(0));
    }
    EXPECT_EQ(Ticks.size(), 1u);
}

TEST_F(KELTimer32Test, DestroyedWhileItsWorkerWaitsNeverHangs) {
    // Waiting in the interval (the clock is not advanced), and waiting for
    // the main thread to take the tick (the queue is not served).
    for (bool handedOver : {false, true}) {
        Ticks.clear();
        TWakeCounter wake;
        auto owner = std::make_unique<TDataModule>(nullptr);
        auto* timer = new TKELTimer32(owner.get());
        timer->OnTimer = Recorder();
        timer->SetInterval(25);
        // One sleeper on the clock means that the worker has begun its 25 ms wait, the starting
        // point of both cases.
        ASSERT_TRUE(ServeUntil([&] { return FClock.Sleepers() == 1; }));
        if (handedOver) {
            // Ends the wait, but nothing serves the queue afterwards, so the tick stays there
            // until the timer is destroyed.
            FClock.Advance(25);
            ASSERT_TRUE(wake.WaitFor(1)) << "the tick was not handed over";
        }
        {
            TWatchdog dog(handedOver ? "destroying a timer whose tick waits for the main thread"
                                     : "destroying a timer whose worker waits its interval");
            // Frees the timer along with its owner, which must wake the worker from either kind of
            // wait.
            owner.reset();
        }
        EXPECT_EQ(FClock.Sleepers(), 0);
        // A tick left in the queue would call the handler for a timer that no longer exists.
        EXPECT_FALSE(CheckSynchronize(0)) << "the waiting tick was dropped";
        EXPECT_TRUE(Ticks.empty());
    }
}

TEST_F(KELTimer32Test, AnExceptionInATickIsReportedAndTheTimerGoesOn) {
    TExceptionRecorder recorder;
    TKELTimer32 timer(nullptr);
    timer.OnTimer = [&](TObject* Sender) {
        Recorder()(Sender);
        // The tick is recorded before the throw, so the size is 1 in the first tick only, and the
        // failing tick counts as one of the three.
        if (Ticks.size() == 1) throw EConvertError("tick failed");
    };
    timer.SetInterval(10);
    ASSERT_TRUE(TicksReach(3));
    // The exception is reported once and does not reach the test, and the two later ticks add no
    // message.
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"tick failed"});
}
