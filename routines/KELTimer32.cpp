#include "routines/KELTimer32.h"

namespace tamarin {

// ---- TKELThread -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELThread) {}

TKELThread::TKELThread(TKELTimer32* ATimer) : TThread(true), FTimer(ATimer) {}

// Execute reads FTimer: the thread must be gone before this object is.
TKELThread::~TKELThread() { Shutdown(); }

void TKELThread::Execute() {
    SetPriority(FTimer->Priority());
    while (!Terminated()) {
        // Parks first, so that a timer restarted after a pause waits the
        // interval as it is then, not as it was before.
        CheckSuspended();
        if (!SleepFor(FTimer->Interval())) break;
        Synchronize([this] { DoTimer(); });
    }
}

void TKELThread::DoTimer() {
    // A tick handed over before the timer was stopped is not delivered.
    if (!FTimer->CanTick()) return;
    try {
        FTimer->Timer();  // may free the timer and this worker
    } catch (...) {
        // Reported in the main thread; the timer goes on ticking.
        HandleThreadException(std::current_exception());
    }
}

// ---- TKELTimer32 ------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELTimer32) {
    published.add("Enabled", &TKELTimer32::Enabled, &TKELTimer32::SetEnabled).Default(true);
    published.add("Interval", &TKELTimer32::Interval, &TKELTimer32::SetInterval).Default(std::uint16_t(1000));
    published.add("Priority", &TKELTimer32::Priority, &TKELTimer32::SetPriority).Default(tpTimeCritical);
    published.event("OnTimer", &TKELTimer32::OnTimer);
}

TKELTimer32::TKELTimer32(TComponent* AOwner) : TKELComponent(AOwner), FWorker(new TKELThread(this)) {
    UpdateTimer();
}

TKELTimer32::~TKELTimer32() {
    FEnabled = false;
    UpdateTimer();
    // Ends the worker: it is terminated, released from a hand-over that is
    // waiting or running (when this timer is freed inside its own tick) and
    // joined, so no tick can follow.
    FWorker.reset();
}

void TKELTimer32::Loaded() {
    inherited::Loaded();
    // The values and the handler are all in now.
    UpdateTimer();
}

bool TKELTimer32::CanTick() const { return FEnabled && Interval() != 0 && OnTimer; }

void TKELTimer32::UpdateTimer() {
    // While a form file is read, the setters only store; Loaded starts the timer.
    if (Loading() || !FWorker) return;
    if (!FWorker->Suspended()) FWorker->Suspend();
    if (CanTick() && FWorker->Suspended()) FWorker->Resume();
}

void TKELTimer32::SetEnabled(bool Value) {
    if (Value != FEnabled) FEnabled = Value;
    UpdateTimer();
}

void TKELTimer32::SetInterval(std::uint16_t Value) {
    if (Value != Interval()) FInterval = Value;
    UpdateTimer();
}

void TKELTimer32::SetPriority(TThreadPriority Value) {
    if (Value != Priority()) FPriority = Value;
    UpdateTimer();
}

void TKELTimer32::Timer() {
    // A copy: the handler may free the timer, and with it OnTimer.
    TNotifyEvent handler = OnTimer;
    if (handler) handler(this);
}

}  // namespace tamarin
