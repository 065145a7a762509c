#pragma once
// TKELTimeTrigger watches the clock five times a second on a window timer:
// it keeps the current time and date texts (TimeToStr, DateToStr), fires
// OnNewTime and OnNewDate when they change, and fires OnTrigger once when
// the trigger time (on the trigger date, when one is set) is reached while
// CheckForTrigger is set, which it then clears. A trigger date without a
// trigger time never fires.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TTimer;

class TKELTimeTrigger : public TKELComponent {
    TAMARIN_CLASS(TKELTimeTrigger, TKELComponent)
public:
    static constexpr std::uint32_t TickInterval = 200;

    explicit TKELTimeTrigger(TComponent* AOwner);
    ~TKELTimeTrigger() override;

    // Setting either ignores the value and reads the clock again.
    const std::string& CurrentTime() const { return FCurrentTime; }
    void Setctime(const std::string& Value);
    const std::string& CurrentDate() const { return FCurrentDate; }
    void Setcdate(const std::string& Value);
    // A text is converted (StrToTime, StrToDate; EConvertError leaves the old
    // value) and kept in the full format; an empty text clears it.
    const std::string& TriggerTime() const { return FTriggerTime; }
    void SetkTime(const std::string& Value);
    const std::string& TriggerDate() const { return FTriggerDate; }
    void Setkdate(const std::string& Value);
    bool CheckForTrigger() const { return FCheckForTrigger; }
    void Setruns(bool Value) { FCheckForTrigger = Value; }

    TNotifyEvent OnTrigger;
    TNotifyEvent OnNewTime;
    TNotifyEvent OnNewDate;

    TTimer* Timer() const { return FTimer; }

private:
    void checkTriggerer(TObject* Sender);

    TTimer* FTimer;
    std::string FCurrentTime;
    std::string FTriggerTime;
    std::string FCurrentDate;
    std::string FTriggerDate;
    std::string FLastTime = "00:00";
    std::string FLastDate = "11/7/73";
    bool FCheckForTrigger = false;
};

}  // namespace tamarin
