#pragma once
// TThread, a thread object with a virtual body, and Synchronize, which hands
// a call to the main thread and waits for it to run there.
//
// The main thread serves handed-over calls in CheckSynchronize; every message
// loop calls it, and SetWakeMainThread lets a loop that sleeps be woken when
// a call arrives.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "host/core/Classes.h"

namespace tamarin {

using TThreadID = std::int64_t;  // the system's thread id (as shown by ps -L)

TAMARIN_ENUM(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical)

// The id of the thread that started the program (recorded at start-up).
TThreadID MainThreadID();
TThreadID GetCurrentThreadId();
inline bool IsMainThread() { return GetCurrentThreadId() == MainThreadID(); }

// Runs the calls handed to the main thread by Synchronize that are queued at
// the time of the call, waiting up to timeoutMs for one when none is queued.
// Returns true when it ran something. Raises EThread outside the main thread.
bool CheckSynchronize(int timeoutMs = 0);

// Called (from the handing thread) each time a call is queued for the main
// thread, so that a message loop waiting for input can wake up and serve
// it. Returns the previous hook.
std::function<void()> SetWakeMainThread(std::function<void()> wake);

// Where an exception goes that nobody can receive any more: one raised by a
// handed-over call whose thread was released, or the end of a thread that
// frees itself. The default writes the message to standard error; the
// application object installs its own. Returns the previous handler.
using TThreadExceptionHandler = std::function<void(std::exception_ptr)>;
TThreadExceptionHandler SetThreadExceptionHandler(TThreadExceptionHandler handler);
void HandleThreadException(std::exception_ptr error);

// The TThread bodies running now: started and not finished, less those
// parked by Suspend and those waiting for the main thread to run a call they
// handed over. A body sleeping on the clock counts as running; with a
// TManualClock, bodies are all at rest when RunningThreads() is at most the
// clock's Sleepers() (read in that order) and no call is pending.
int RunningThreads();
// True while calls handed over by Synchronize wait for the main thread.
bool CallsPending();

// A thread with a virtual body.
//
//   class TCounter : public TThread {
//   public:
//       TCounter() : TThread(true) {}
//       ~TCounter() override { Shutdown(); }
//   protected:
//       void Execute() override {
//           while (SleepFor(100)) Synchronize([this] { Form1->Step(); });
//       }
//   };
//
// The body never starts before the object is whole. A thread created
// suspended starts at its first Resume; one created running starts at
// AfterConstruction, which the most derived constructor (or the creator)
// calls once construction is done: C++ offers no hook after the last
// constructor has run.
//
// Suspend never stops a thread where it stands (it could hold a lock): the
// body stops at its next safe point, in SleepFor or CheckSuspended, until
// Resume. Destroying a thread terminates it, drops every call it has
// waiting for the main thread (releasing it from Synchronize), resumes it
// and waits for its body to return. A descendant whose Execute uses its own
// members calls Shutdown first in its own destructor, while they exist.
class TThread : public TObject {
    TAMARIN_CLASS(TThread, TObject)
public:
    explicit TThread(bool CreateSuspended);
    ~TThread() override;

    void AfterConstruction();
    void Resume();
    void Suspend();
    bool Suspended() const;
    void SetSuspended(bool Value);
    // True while the body is held at a safe point by Suspend.
    bool Parked() const;

    void Terminate();
    bool Terminated() const { return FStop.stop_requested(); }
    // Waits for the body to end and returns ReturnValue. In the main thread
    // it serves handed-over calls meanwhile, so a thread that synchronises
    // cannot block it. Raises EThread when called by the thread itself or
    // for a thread that never started.
    int WaitFor();
    bool Finished() const;
    // Terminates, drops pending handed-over calls, resumes and waits; once
    // done the object only remains to be freed. Safe to call more than once.
    void Shutdown();

    // Set these before the thread starts.
    TNotifyEvent OnTerminate;  // runs in the main thread after Execute
    bool FreeOnTerminate() const;
    void SetFreeOnTerminate(bool Value);

    TThreadPriority Priority() const;
    // Applied to the running thread where the system allows it (raising a
    // priority usually needs privileges); silently kept as a wish otherwise.
    void SetPriority(TThreadPriority Value);

    TThreadID ThreadID() const { return FThreadID; }
    int ReturnValue() const;
    // The exception that ended Execute, if any (valid once Finished).
    std::exception_ptr FatalException() const;

    // Runs call in the main thread: directly when called there, otherwise
    // queued for CheckSynchronize while the caller waits. An exception raised
    // by the call is raised again in the waiting thread. AThread may be
    // nullptr for a thread that is no TThread; a call of a TThread being
    // destroyed is dropped and its caller released.
    static void Synchronize(TThread* AThread, std::function<void()> call);

protected:
    virtual void Execute() = 0;
    void Synchronize(std::function<void()> call) { Synchronize(this, std::move(call)); }
    // Parks here while suspended.
    void CheckSuspended();
    // Waits ms milliseconds on the clock service, parking while suspended
    // before and after; returns early and false once terminated.
    bool SleepFor(std::uint32_t ms);
    void SetReturnValue(int Value);
    std::stop_token StopToken() const { return FStop.get_token(); }

private:
    void Run();
    void Start();
    void ApplyPriority();
    void Unpark();

    mutable std::mutex FLock;
    std::condition_variable FChanged;
    std::thread FHandle;
    std::stop_source FStop;
    TThreadID FThreadID = 0;
    bool FStarted = false;    // the body may begin
    bool FSuspended = false;
    bool FParked = false;
    bool FFinished = false;
    bool FFreeOnTerminate = false;
    bool FShutDown = false;
    TThreadPriority FPriority = tpNormal;
    int FReturnValue = 0;
    std::exception_ptr FFatalException;
};

}  // namespace tamarin
