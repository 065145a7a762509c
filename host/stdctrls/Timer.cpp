/*
 * Turns window timer messages into OnTimer calls. The constructor makes a hidden window whose
 * messages go to WndProc, and every change of state goes through UpdateTimer, which stops the
 * timer and starts it again if it should run.
 */
#include "host/stdctrls/Timer.h"

#include "host/user/Timers.h"
#include "host/user/Windows.h"
#include "host/vcl/Application.h"
#include "host/vcl/UtilWindow.h"

namespace tamarin {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    FWindow = AllocateHWnd([this](TMessage& m) { WndProc(m); });
    if (!FWindow) throw EOutOfResources("Cannot create the timer window");
    UpdateTimer();
}

TTimer::~TTimer() {
    BeginDestroy();
    FEnabled = false;
    DeallocateHWnd(FWindow);
}

void TTimer::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t value) {
    if (value == FInterval) return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (!IsWindow(FWindow)) return;
    // Stopping first lets one path serve disabling, a zero interval and a new interval, which then
    // counts from now.
    KillTimer(FWindow, 1);
    // The window timer runs while enabled; a tick without a handler does nothing.
    if (FEnabled && FInterval != 0 && !Loading() && !Destroying()) SetTimer(FWindow, 1, FInterval, nullptr);
}

void TTimer::Timer() {
    if (OnTimer) OnTimer(this);
}

void TTimer::WndProc(TMessage& m) {
    if (m.Msg == WM_TIMER) {
        try {
            // A tick already queued can arrive after KillTimer, so the flag is checked again.
            if (FEnabled) Timer();
        } catch (...) {
            // Keeps a handler's exception from leaving the window procedure.
            Application->HandleException(this);
        }
        return;
    }
    m.Result = DefWindowProcA(FWindow, m.Msg, m.WParam, m.LParam);
}

TAMARIN_REGISTER_CLASS(TTimer) {
    published.add("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    published.add("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(std::uint32_t(1000));
    published.event("OnTimer", &TTimer::OnTimer);
}

}  // namespace tamarin
