/*
 * Drives the thread class through a subclass whose body is a lambda of the test, with the test
 * itself playing the main thread. A body hands work over with Synchronize and blocks; the call
 * runs once the main thread serves the queue, through CheckSynchronize, a helper such as
 * ServeUntil, or WaitFor. Locals a body captures are declared before its thread object, so that
 * they outlive it. Sleeping bodies use a manual clock, which moves only when a test advances it,
 * so the outcome does not hang on real time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sys/resource.h>

#include "host/core/Threads.h"
#include "tests/support/ThreadTesting.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {

// A thread whose body is given by the test.
class TBodyThread : public TThread {
public:
    using TBody = std::function<void(TBodyThread&)>;
    // FBody is built after the base constructor has returned, so the body must not start from
    // inside that constructor.
    TBodyThread(bool CreateSuspended, TBody body) : TThread(CreateSuspended), FBody(std::move(body)) {}
    // Shutdown has to be called here and not be left to the base destructor: by then FBody and the
    // override of Execute would be gone while the body might still use them. OnDestroyed comes
    // last, after the body has ended.
    ~TBodyThread() override {
        Shutdown();
        if (OnDestroyed) OnDestroyed();
    }
    using TThread::CheckSuspended;
    using TThread::SetReturnValue;
    using TThread::SleepFor;
    using TThread::Synchronize;
    // Called in whichever thread runs the destructor, so a handler for a thread that frees itself
    // needs a lock around what it shares with the test.
    std::function<void()> OnDestroyed;

protected:
    void Execute() override { FBody(*this); }

private:
    TBody FBody;
};

}  // namespace

TEST(Threads, MainThreadIsKnownAndOnlyItServesTheQueue) {
    EXPECT_EQ(MainThreadID(), GetCurrentThreadId());
    EXPECT_TRUE(IsMainThread());
    bool direct = false;
    TThread::Synchronize(nullptr, [&] { direct = true; });
    EXPECT_TRUE(direct) << "a call from the main thread runs at once";
    EXPECT_FALSE(CheckSynchronize(0));

    TThreadID other = 0;
    bool otherIsMain = true;
    bool refused = false;
    // The exception is caught inside the worker because one that leaves a std::thread ends the
    // process. The plain variables may be read after join, which orders the worker's writes before
    // the reads.
    std::thread worker([&] {
        other = GetCurrentThreadId();
        otherIsMain = IsMainThread();
        try {
            CheckSynchronize(0);
        } catch (const EThread&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_NE(other, MainThreadID());
    EXPECT_FALSE(otherIsMain);
    EXPECT_TRUE(refused);
}

TEST(Threads, SynchronizeRunsInTheMainThreadWhileTheWorkerWaits) {
    std::atomic<bool> workerReturned{false};
    TThreadID callThread = 0;
    bool workerWasWaiting = false;
    bool callHadRun = false;
    std::string caught;
    TThreadID terminateThread = 0;
    TObject* terminateSender = nullptr;

    TBodyThread t(true, [&](TBodyThread& self) {
        self.Synchronize([&] {
            callThread = GetCurrentThreadId();
            // workerReturned is set only after this Synchronize has come back, so a false value
            // seen here proves that the worker is still blocked.
            workerWasWaiting = !workerReturned.load();
        });
        callHadRun = callThread != 0;
        workerReturned = true;
        try {
            // Thrown in the main thread, but caught below in the worker: Synchronize carries the
            // exception across and raises it again in its caller.
            self.Synchronize([] { throw EConvertError("'x' is not a valid integer value"); });
        } catch (const EConvertError& e) {
            caught = e.Message();
        }
        self.SetReturnValue(42);
    });
    t.OnTerminate = [&](TObject* Sender) {
        terminateThread = GetCurrentThreadId();
        terminateSender = Sender;
    };
    EXPECT_NE(t.ThreadID(), 0);
    EXPECT_NE(t.ThreadID(), MainThreadID());
    t.Resume();
    int result;
    {
        // Both Synchronize calls and OnTerminate need the main thread, which is busy in WaitFor.
        // If WaitFor did not serve the queue, the two threads would wait for each other for good.
        TWatchdog dog("WaitFor of a synchronising thread in the main thread");
        result = t.WaitFor();  // serves the queue meanwhile
    }
    EXPECT_EQ(result, 42);
    EXPECT_EQ(callThread, MainThreadID());
    EXPECT_TRUE(workerWasWaiting);
    EXPECT_TRUE(callHadRun);
    EXPECT_EQ(caught, "'x' is not a valid integer value") << "the call's exception reaches the worker";
    EXPECT_EQ(terminateThread, MainThreadID());
    EXPECT_EQ(terminateSender, &t);
    EXPECT_TRUE(t.Finished());
}

TEST(Threads, WakeHookAnnouncesEachQueuedCall) {
    TWakeCounter wake;
    std::atomic<bool> ran{false};
    std::thread worker([&] { TThread::Synchronize(nullptr, [&] { ran = true; }); });
    // The wake-up tells that the call is queued. Nothing has served the queue yet, so checking
    // that ran is still false is no race.
    ASSERT_TRUE(wake.WaitFor(1)) << "no wake-up after a call was queued";
    EXPECT_FALSE(ran) << "the call waits for the main thread";
    ASSERT_TRUE(ServeUntil([&] { return ran.load(); }));
    // The join must follow the serving: the worker stays blocked in Synchronize until its call has
    // run.
    worker.join();
    EXPECT_EQ(wake.Count(), 1);
}

TEST(Threads, SuspendParksTheBodyAtSafePointsUntilResume) {
    TManualClock clock;
    TClockScope scope(clock);
    int count = 0;  // main thread only
    // Each 10 units of clock time give one call and so one count. SleepFor returns false once the
    // thread is terminated, which ends the loop.
    TBodyThread t(true, [&](TBodyThread& self) {
        while (self.SleepFor(10)) self.Synchronize([&] { ++count; });
    });
    EXPECT_TRUE(t.Suspended());
    EXPECT_TRUE(t.Parked());
    clock.Advance(100);
    EXPECT_FALSE(CheckSynchronize(0));
    EXPECT_EQ(clock.Sleepers(), 0) << "a thread created suspended does not run";

    t.Resume();
    EXPECT_FALSE(t.Suspended());
    ASSERT_TRUE(RunUntil(clock, 10, [&] { return count >= 3; })) << "count " << count;

    t.Suspend();
    // Suspended reports the request and is true at once; Parked turns true only when the body has
    // reached a safe point, which takes further steps of the clock.
    EXPECT_TRUE(t.Suspended());
    ASSERT_TRUE(RunUntil(clock, 10, [&] { return t.Parked(); })) << "the body never reached a safe point";
    // Read only after parking, since the body may still hand over a call on its way to the safe
    // point.
    int parkedAt = count;
    // Five steps of 10 would add five to the count if the body were still running.
    for (int i = 0; i < 5; ++i) {
        clock.Advance(10);
        EXPECT_FALSE(CheckSynchronize(0));
    }
    EXPECT_EQ(count, parkedAt);
    EXPECT_EQ(clock.Sleepers(), 0);
    EXPECT_TRUE(t.Parked());

    t.Resume();
    ASSERT_TRUE(RunUntil(clock, 10, [&] { return count >= parkedAt + 2; }));

    // Terminate cuts the wait on the clock short: the clock is not advanced.
    ASSERT_TRUE(ServeUntil([&] { return clock.Sleepers() == 1; }));
    t.Terminate();
    EXPECT_TRUE(t.Terminated());
    {
        TWatchdog dog("WaitFor after Terminate while the body sleeps");
        t.WaitFor();
    }
    EXPECT_TRUE(t.Finished());
}

// A body counts as running except while parked or waiting for the main
// thread; whoever ends the wait counts it again at once, so an observer in
// the main thread never misses a body between two states.
TEST(Threads, RunningThreadsLeavesOutParkedAndWaitingBodies) {
    TManualClock clock;
    TClockScope scope(clock);
    // Compared as a difference, so threads that already run elsewhere in the process do not upset
    // the test.
    const int before = RunningThreads();
    TWakeCounter wakes;
    TBodyThread t(true, [&](TBodyThread& self) {
        self.Synchronize([] {});
        while (self.SleepFor(10)) {
        }
    });
    EXPECT_EQ(RunningThreads(), before) << "not started";
    t.Resume();
    ASSERT_TRUE(wakes.WaitFor(1));
    EXPECT_TRUE(CallsPending());
    EXPECT_EQ(RunningThreads(), before) << "waiting for the main thread";
    EXPECT_TRUE(CheckSynchronize(0));
    EXPECT_EQ(RunningThreads(), before + 1) << "counted by the main thread as it let the body go";
    ASSERT_TRUE(ServeUntil([&] { return clock.Sleepers() == 1; }));
    EXPECT_EQ(RunningThreads(), before + 1) << "a body sleeping on the clock runs";
    t.Suspend();
    ASSERT_TRUE(RunUntil(clock, 10, [&] { return t.Parked(); }));
    EXPECT_EQ(RunningThreads(), before);
    t.Resume();
    EXPECT_EQ(RunningThreads(), before + 1) << "counted by the caller of Resume";
    // The count drops while the object still exists: it follows the body, not the lifetime of the
    // thread object.
    t.Shutdown();
    EXPECT_EQ(RunningThreads(), before);
    EXPECT_FALSE(CallsPending());
}

TEST(Threads, DestroyingAThreadReleasesItFromSynchronize) {
    // The thread is destroyed while its call waits in the queue.
    {
        TWakeCounter wake;
        std::atomic<bool> ran{false};
        std::atomic<bool> returned{false};
        auto* t = new TBodyThread(true, [&](TBodyThread& self) {
            self.Synchronize([&] { ran = true; });
            returned = true;
        });
        t->Resume();
        // Deleting before the call is queued would test another case, so the test waits for the
        // wake-up first.
        ASSERT_TRUE(wake.WaitFor(1));
        {
            TWatchdog dog("destroying a thread that waits in Synchronize");
            // The main thread is inside the destructor and serves no calls, so the destructor
            // itself must release the worker. That returned is true afterwards shows that the body
            // ran on to its end before delete came back.
            delete t;
        }
        EXPECT_FALSE(ran) << "the pending call of a destroyed thread is dropped";
        EXPECT_TRUE(returned) << "the worker was released";
        EXPECT_FALSE(CheckSynchronize(0));
    }
    // The thread is destroyed by its own call, in the main thread.
    {
        TBodyThread* t = nullptr;
        bool destroyed = false;
        std::atomic<bool> second{false};
        t = new TBodyThread(true, [&](TBodyThread& self) {
            self.Synchronize([&] {
                TWatchdog dog("destroying a thread from inside its own call");
                delete t;
                destroyed = true;
            });
            // Reached when the thread is already being destroyed: Synchronize returns without
            // queueing the call, so the queue is empty below and second stays false.
            self.Synchronize([&] { second = true; });
        });
        t->Resume();
        ASSERT_TRUE(ServeUntil([&] { return destroyed; }));
        EXPECT_FALSE(CheckSynchronize(0));
        EXPECT_FALSE(second) << "a thread being destroyed hands over nothing more";
    }
}

TEST(Threads, StartingAndEndingWithoutSuspension) {
    std::atomic<bool> ran{false};
    TBodyThread running(false, [&](TBodyThread& self) {
        ran = true;
        self.SetReturnValue(7);
    });
    EXPECT_FALSE(running.Suspended());
    running.AfterConstruction();
    EXPECT_EQ(running.WaitFor(), 7);
    EXPECT_TRUE(ran);

    // A thread that never started cannot be waited for, and never runs its body.
    std::atomic<bool> neverRan{true};
    {
        // The flag is checked after the block, so it also covers the destructor: destroying a
        // thread that never started must not run the body.
        TBodyThread idle(true, [&](TBodyThread&) { neverRan = false; });
        EXPECT_THROW(idle.WaitFor(), EThread);
    }
    EXPECT_TRUE(neverRan);
}

TEST(Threads, ExceptionsLeavingTheBodyAreNeverLost) {
    TExceptionRecorder recorder;
    TBodyThread kept(true, [](TBodyThread&) { throw EConvertError("kept for WaitFor"); });
    kept.Resume();
    // WaitFor returns normally although the body threw; the exception is kept in FatalException
    // for the owner to look at.
    kept.WaitFor();
    ASSERT_TRUE(kept.FatalException());
    EXPECT_THROW(std::rethrow_exception(kept.FatalException()), EConvertError);
    EXPECT_TRUE(recorder.Messages().empty()) << "an owner that can look gets the exception itself";

    // A thread that frees itself leaves nobody to ask: the handler gets it.
    std::mutex lock;
    std::condition_variable changed;
    bool destroyed = false;
    auto* freeing = new TBodyThread(true, [](TBodyThread&) { throw EConvertError("nobody waits for this"); });
    // Set before Resume, because afterwards the thread may delete itself at any moment and the
    // pointer must not be used again.
    freeing->SetFreeOnTerminate(true);
    freeing->OnDestroyed = [&] {
        std::lock_guard guard(lock);
        destroyed = true;
        // Notified under the lock, so the test cannot leave its wait, and destroy the condition
        // variable, while notify_all is still using it.
        changed.notify_all();
    };
    freeing->Resume();
    {
        std::unique_lock guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(10), [&] { return destroyed; }))
            << "a FreeOnTerminate thread did not free itself";
    }
    EXPECT_EQ(recorder.Messages(), std::vector<std::string>{"nobody waits for this"});
}

TEST(Threads, PriorityIsAppliedWhereTheSystemAllows) {
    TManualClock clock;
    TClockScope scope(clock);
    // The clock is never advanced, so the body sleeps through the whole test and its thread id
    // stays valid for the system calls.
    TBodyThread t(true, [](TBodyThread& self) { while (self.SleepFor(1000)) {} });
    EXPECT_EQ(t.Priority(), tpNormal);
    t.Resume();
    // getpriority may return -1 as a proper value, so only errno, cleared beforehand, tells a
    // failure.
    errno = 0;
    int before = ::getpriority(PRIO_PROCESS, id_t(t.ThreadID()));
    ASSERT_EQ(errno, 0);
    t.SetPriority(tpLower);
    EXPECT_EQ(t.Priority(), tpLower);
    // Lowering is always allowed.
    if (before <= 5) {
        // A higher nice value means a lower priority. Had the thread begun above 5, going to 5
        // would be a raise, which the system may refuse; hence the condition.
        EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(t.ThreadID())), 5);
    }
    // Raising may be refused; the value is kept all the same.
    t.SetPriority(tpTimeCritical);
    EXPECT_EQ(t.Priority(), tpTimeCritical);
    EXPECT_EQ(::getpriority(PRIO_PROCESS, ::getpid()), before) << "only the thread changes";
}
