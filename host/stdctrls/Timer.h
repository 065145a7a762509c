#pragma once
// TTimer: OnTimer every Interval milliseconds while Enabled, through a
// window timer (WM_TIMER on a hidden window of its own), so it ticks in the
// message loop on the clock service.
#include "host/core/Classes.h"
#include "host/user/UserTypes.h"

namespace tamarin {

struct TMessage;

class TTimer : public TComponent {
    TAMARIN_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t value);
    TNotifyEvent OnTimer;
    void Loaded() override;

protected:
    virtual void Timer();

private:
    void UpdateTimer();
    void WndProc(TMessage& m);
    bool FEnabled = true;
    std::uint32_t FInterval = 1000;
    HWND FWindow = nullptr;
};

}  // namespace tamarin
