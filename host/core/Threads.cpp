#include "host/core/Threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "host/core/Clock.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TThread) {}

// ---- thread ids -----------------------------------------------------------------

TThreadID GetCurrentThreadId() {
    thread_local const TThreadID id = static_cast<TThreadID>(::gettid());
    return id;
}

TThreadID MainThreadID() {
    static const TThreadID id = GetCurrentThreadId();
    return id;
}

namespace {
// Static initialisers run in the thread that starts the program.
[[maybe_unused]] const TThreadID g_mainThreadRecorded = MainThreadID();
}  // namespace

// ---- the queue of calls handed to the main thread -------------------------------

namespace {

struct TSyncRequest {
    enum TState { Queued, Running, Done, Released };
    std::function<void()> Call;
    const TThread* Thread = nullptr;
    TState State = Queued;
    bool WaiterCounted = false;  // the caller is a running body, not counted while it waits
    std::exception_ptr Error;
};
using TSyncRequestPtr = std::shared_ptr<TSyncRequest>;

struct TSyncState {
    std::mutex Lock;
    // Signalled when a call is queued or has run, and when a thread ends.
    std::condition_variable Changed;
    std::deque<TSyncRequestPtr> Queue;
    std::vector<TSyncRequestPtr> Running;  // nested when a call serves the queue itself
    std::multiset<const TThread*> Closing; // threads whose calls are dropped
    // Bodies started and not finished, less those parked or waiting for a
    // call they handed over. Whoever ends a wait counts the body again, in
    // the same step, so that an observer never sees a moment where a body
    // is neither counted nor visibly waiting.
    std::atomic<int> RunningBodies{0};

    std::mutex HookLock;
    std::function<void()> Wake;
    TThreadExceptionHandler ExceptionHandler;
};

// Never destroyed: workers may still hand over calls while statics go away.
TSyncState& Sync() {
    static TSyncState* state = new TSyncState;
    return *state;
}

// Called with s.Lock held, when a request leaves the queue or the running list for good.
void EndWait(TSyncState& s, TSyncRequest& request) {
    if (request.WaiterCounted) {
        request.WaiterCounted = false;
        ++s.RunningBodies;
    }
}

// Drops the queued calls of thread and releases its caller from one that is
// running, so that a thread being destroyed never waits for the main thread.
void ReleaseCalls(const TThread* thread) {
    TSyncState& s = Sync();
    std::lock_guard guard(s.Lock);
    s.Closing.insert(thread);
    auto& q = s.Queue;
    for (auto it = q.begin(); it != q.end();) {
        if ((*it)->Thread == thread) {
            (*it)->State = TSyncRequest::Released;
            EndWait(s, **it);
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& r : s.Running)
        if (r->Thread == thread) {
            r->State = TSyncRequest::Released;
            EndWait(s, *r);
        }
    s.Changed.notify_all();
}

void EndRelease(const TThread* thread) {
    TSyncState& s = Sync();
    std::lock_guard guard(s.Lock);
    auto it = s.Closing.find(thread);
    if (it != s.Closing.end()) s.Closing.erase(it);
}

void NotifySyncWaiters() {
    TSyncState& s = Sync();
    std::lock_guard guard(s.Lock);
    s.Changed.notify_all();
}

}  // namespace

std::function<void()> SetWakeMainThread(std::function<void()> wake) {
    TSyncState& s = Sync();
    std::lock_guard guard(s.HookLock);
    std::swap(s.Wake, wake);
    return wake;
}

TThreadExceptionHandler SetThreadExceptionHandler(TThreadExceptionHandler handler) {
    TSyncState& s = Sync();
    std::lock_guard guard(s.HookLock);
    std::swap(s.ExceptionHandler, handler);
    return handler;
}

void HandleThreadException(std::exception_ptr error) {
    if (!error) return;
    TThreadExceptionHandler handler;
    {
        TSyncState& s = Sync();
        std::lock_guard guard(s.HookLock);
        handler = s.ExceptionHandler;
    }
    if (handler) {
        handler(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamarin: exception in thread call: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tamarin: unknown exception in thread call\n");
    }
}

bool CheckSynchronize(int timeoutMs) {
    if (!IsMainThread()) throw EThread("CheckSynchronize called from a thread that is not the main thread");
    TSyncState& s = Sync();
    std::size_t count;
    {
        std::unique_lock guard(s.Lock);
        if (s.Queue.empty() && timeoutMs > 0)
            s.Changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return !s.Queue.empty(); });
        count = s.Queue.size();
    }
    bool ran = false;
    // Only the calls queued now: calls queued by these calls wait for the next round.
    for (std::size_t i = 0; i < count; ++i) {
        TSyncRequestPtr request;
        {
            std::lock_guard guard(s.Lock);
            if (s.Queue.empty()) break;
            request = s.Queue.front();
            s.Queue.pop_front();
            request->State = TSyncRequest::Running;
            s.Running.push_back(request);
        }
        ran = true;
        std::exception_ptr error;
        try {
            request->Call();
        } catch (...) {
            error = std::current_exception();
        }
        bool released;
        {
            std::lock_guard guard(s.Lock);
            s.Running.erase(std::find(s.Running.begin(), s.Running.end(), request));
            released = request->State == TSyncRequest::Released;
            if (!released) {
                request->State = TSyncRequest::Done;
                // Handed over whole: only the caller's thread holds the
                // exception from here on, and frees it.
                request->Error = std::move(error);
                EndWait(s, *request);
            }
            s.Changed.notify_all();
        }
        // Its caller no longer waits to receive it.
        if (released) HandleThreadException(error);
    }
    return ran;
}

void TThread::Synchronize(TThread* AThread, std::function<void()> call) {
    if (IsMainThread()) {
        call();
        return;
    }
    TSyncState& s = Sync();
    auto request = std::make_shared<TSyncRequest>();
    request->Call = std::move(call);
    request->Thread = AThread;
    {
        std::lock_guard guard(s.Lock);
        if (AThread && s.Closing.count(AThread)) return;
        if (AThread && AThread->FThreadID == GetCurrentThreadId()) {
            request->WaiterCounted = true;
            --s.RunningBodies;
        }
        s.Queue.push_back(request);
        s.Changed.notify_all();
    }
    std::function<void()> wake;
    {
        std::lock_guard guard(s.HookLock);
        wake = s.Wake;
    }
    if (wake) wake();
    std::exception_ptr error;
    {
        std::unique_lock guard(s.Lock);
        s.Changed.wait(guard, [&] {
            return request->State == TSyncRequest::Done || request->State == TSyncRequest::Released;
        });
        if (request->State == TSyncRequest::Released) return;
        error = std::move(request->Error);
    }
    if (error) std::rethrow_exception(error);
}

// ---- TThread ------------------------------------------------------------------------

TThread::TThread(bool CreateSuspended) : FSuspended(CreateSuspended) {
    try {
        FHandle = std::thread([this] { Run(); });
    } catch (const std::system_error& e) {
        throw EThread(std::string("Thread creation error: ") + e.what());
    }
    std::unique_lock guard(FLock);
    FChanged.wait(guard, [&] { return FThreadID != 0; });
}

TThread::~TThread() { Shutdown(); }

void TThread::Run() {
    {
        std::unique_lock guard(FLock);
        FThreadID = GetCurrentThreadId();
        FChanged.notify_all();
        FChanged.wait(guard, [&] { return FStarted || FShutDown; });
        // Destroyed before it was ever started: the body never runs.
        if (!FStarted) return;
    }
    // A normal priority is what the thread inherited from its creator.
    if (Priority() != tpNormal) ApplyPriority();
    try {
        Execute();
    } catch (...) {
        std::lock_guard guard(FLock);
        FFatalException = std::current_exception();
    }
    if (OnTerminate) {
        try {
            Synchronize(this, [this] {
                if (OnTerminate) OnTerminate(this);
            });
        } catch (...) {
            HandleThreadException(std::current_exception());
        }
    }
    bool freeSelf;
    std::exception_ptr fatal;
    {
        std::lock_guard guard(FLock);
        FFinished = true;
        --Sync().RunningBodies;
        freeSelf = FFreeOnTerminate && !FShutDown;
        fatal = FFatalException;
        FChanged.notify_all();
    }
    NotifySyncWaiters();
    if (freeSelf) {
        // Nobody is left to ask for the exception.
        HandleThreadException(fatal);
        delete this;
    }
}

// Called with FLock held.
void TThread::Start() {
    FStarted = true;
    ++Sync().RunningBodies;
    FChanged.notify_all();
}

void TThread::AfterConstruction() {
    std::lock_guard guard(FLock);
    if (!FSuspended && !FStarted) Start();
}

void TThread::Resume() {
    std::lock_guard guard(FLock);
    FSuspended = false;
    Unpark();
    if (!FStarted) Start();
    FChanged.notify_all();
}

void TThread::Suspend() {
    {
        std::lock_guard guard(FLock);
        if (FShutDown) return;
        FSuspended = true;
    }
    if (GetCurrentThreadId() == FThreadID) CheckSuspended();
}

bool TThread::Suspended() const {
    std::lock_guard guard(FLock);
    return FSuspended;
}

void TThread::SetSuspended(bool Value) {
    if (Value) Suspend();
    else Resume();
}

bool TThread::Parked() const {
    std::lock_guard guard(FLock);
    return FSuspended && (!FStarted || FParked);
}

void TThread::CheckSuspended() {
    std::unique_lock guard(FLock);
    // Suspended again before it woke: it parks again.
    while (FSuspended) {
        FParked = true;
        --Sync().RunningBodies;
        FChanged.notify_all();
        FChanged.wait(guard, [&] { return !FParked; });
    }
}

// Called with FLock held; the one who lets the body go counts it again.
void TThread::Unpark() {
    if (!FParked) return;
    FParked = false;
    ++Sync().RunningBodies;
}

int RunningThreads() { return Sync().RunningBodies.load(); }

bool CallsPending() {
    TSyncState& s = Sync();
    std::lock_guard guard(s.Lock);
    return !s.Queue.empty();
}

bool TThread::SleepFor(std::uint32_t ms) {
    CheckSuspended();
    if (Terminated()) return false;
    if (!Clock().SleepStoppable(ms, FStop.get_token())) return false;
    CheckSuspended();
    return !Terminated();
}

void TThread::Terminate() { FStop.request_stop(); }

bool TThread::Finished() const {
    std::lock_guard guard(FLock);
    return FFinished;
}

int TThread::WaitFor() {
    if (GetCurrentThreadId() == FThreadID) throw EThread("A thread cannot wait for itself");
    {
        std::lock_guard guard(FLock);
        if (!FStarted) throw EThread("Cannot wait for a thread that has not been started");
    }
    if (IsMainThread()) {
        TSyncState& s = Sync();
        for (;;) {
            {
                std::unique_lock guard(s.Lock);
                s.Changed.wait(guard, [&] { return Finished() || !s.Queue.empty(); });
            }
            if (Finished()) break;
            CheckSynchronize(0);
        }
    } else {
        std::unique_lock guard(FLock);
        FChanged.wait(guard, [&] { return FFinished; });
    }
    return ReturnValue();
}

void TThread::Shutdown() {
    Terminate();
    ReleaseCalls(this);
    {
        std::lock_guard guard(FLock);
        FShutDown = true;
        FSuspended = false;
        Unpark();
        FChanged.notify_all();
    }
    if (FHandle.joinable()) {
        if (FHandle.get_id() == std::this_thread::get_id()) FHandle.detach();  // freeing itself
        else FHandle.join();
    }
    EndRelease(this);
}

bool TThread::FreeOnTerminate() const {
    std::lock_guard guard(FLock);
    return FFreeOnTerminate;
}

void TThread::SetFreeOnTerminate(bool Value) {
    std::lock_guard guard(FLock);
    FFreeOnTerminate = Value;
}

TThreadPriority TThread::Priority() const {
    std::lock_guard guard(FLock);
    return FPriority;
}

void TThread::SetPriority(TThreadPriority Value) {
    bool running;
    {
        std::lock_guard guard(FLock);
        FPriority = Value;
        running = FStarted && !FFinished;
    }
    if (running) ApplyPriority();
}

void TThread::ApplyPriority() {
    // Nice values per priority; the thread keeps the ordinary scheduler.
    static constexpr int kNice[] = {19, 10, 5, 0, -5, -10, -20};
    TThreadPriority priority = Priority();
    // Refused without privileges (raising) or below the limit: the wish is kept.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(FThreadID), kNice[priority]);
}

int TThread::ReturnValue() const {
    std::lock_guard guard(FLock);
    return FReturnValue;
}

void TThread::SetReturnValue(int Value) {
    std::lock_guard guard(FLock);
    FReturnValue = Value;
}

std::exception_ptr TThread::FatalException() const {
    std::lock_guard guard(FLock);
    return FFatalException;
}

}  // namespace tamarin
