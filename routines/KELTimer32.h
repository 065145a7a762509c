#pragma once
// A timer whose ticks are timed by a worker thread instead of the message
// queue, and delivered in the main thread: the worker waits the interval,
// hands the tick to the main thread through Synchronize and waits until the
// handler has returned, so ticks never overlap and never catch up.
#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/KELClasses.h"
#include "host/core/Threads.h"

namespace tamarin {

class TKELTimer32;

// The worker of one TKELTimer32: created suspended, it learns its timer
// before it can run.
class TKELThread : public TThread {
    TAMARIN_CLASS(TKELThread, TThread)
public:
    explicit TKELThread(TKELTimer32* ATimer);
    ~TKELThread() override;

protected:
    void Execute() override;

private:
    void DoTimer();  // runs in the main thread
    TKELTimer32* FTimer;
};

class TKELTimer32 : public TKELComponent {
    TAMARIN_CLASS(TKELTimer32, TKELComponent)
public:
    explicit TKELTimer32(TComponent* AOwner);
    // Leaves no worker that could deliver another tick, also when called
    // from inside this timer's own OnTimer handler (see Timer).
    ~TKELTimer32() override;
    void Loaded() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    std::uint16_t Interval() const { return FInterval.load(); }
    // Milliseconds; 0 stops the ticks. A change takes effect from the next wait.
    void SetInterval(std::uint16_t Value);
    TThreadPriority Priority() const { return FPriority.load(); }
    // Given to the worker when it first runs.
    void SetPriority(TThreadPriority Value);

    // Sender is the timer. Assigning it does not start the timer: a setter
    // call (or loading from a form file) does.
    TNotifyEvent OnTimer;

    // The worker, for inspection (Parked: not ticking).
    const TKELThread& Worker() const { return *FWorker; }

protected:
    // Delivers one tick. The handler may free the timer: nothing here
    // touches the timer after the handler has returned.
    virtual void Timer();

private:
    friend class TKELThread;
    // The run-state rule: the worker runs exactly while the timer can tick.
    void UpdateTimer();
    bool CanTick() const;

    bool FEnabled = true;
    std::atomic<std::uint16_t> FInterval{1000};
    std::unique_ptr<TKELThread> FWorker;
    std::atomic<TThreadPriority> FPriority{tpTimeCritical};
};

}  // namespace tamarin
