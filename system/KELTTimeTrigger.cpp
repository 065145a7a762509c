/*
 * Turns a repeating timer into clock events. The constructor fills the current texts and starts a
 * timer whose ticks run checkTriggerer, which reads the clock, tests the trigger, then reports a
 * changed time and a changed date, in that order. Times and dates are compared as text, so the
 * trigger setters parse their input and format it again the way the clock readings are formatted.
 */
#include "system/KELTTimeTrigger.h"

#include "host/core/DateUtils.h"
#include "host/stdctrls/Timer.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELTimeTrigger) {
    using T = TKELTimeTrigger;
    published.add("CurrentTime", &T::CurrentTime, &T::Setctime);
    published.add("TriggerTime", &T::TriggerTime, &T::SetkTime);
    published.add("CurrentDate", &T::CurrentDate, &T::Setcdate);
    published.add("TriggerDate", &T::TriggerDate, &T::Setkdate);
    published.event("OnTrigger", &T::OnTrigger);
    published.event("OnNewTime", &T::OnNewTime);
    published.event("OnNewDate", &T::OnNewDate);
    published.add("CheckForTrigger", &T::CheckForTrigger, &T::Setruns);
}

TKELTimeTrigger::TKELTimeTrigger(TComponent* AOwner)
    : TKELComponent(AOwner), FTimer(new TTimer(nullptr)), FCurrentTime(TimeToStr(Time())), FCurrentDate(DateToStr(Date())) {
    FTimer->SetInterval(TickInterval);
    FTimer->OnTimer = [this](TObject* Sender) { checkTriggerer(Sender); };
    FTimer->SetEnabled(true);
}

// Made without an owner, the timer has to be freed here.
TKELTimeTrigger::~TKELTimeTrigger() { delete FTimer; }

void TKELTimeTrigger::Setctime(const std::string&) { FCurrentTime = TimeToStr(Time()); }

void TKELTimeTrigger::Setcdate(const std::string&) { FCurrentDate = DateToStr(Date()); }

void TKELTimeTrigger::SetkTime(const std::string& Value) {
    FTriggerTime = Value.empty() ? std::string() : TimeToStr(StrToTime(Value));
}

void TKELTimeTrigger::Setkdate(const std::string& Value) {
    FTriggerDate = Value.empty() ? std::string() : DateToStr(StrToDate(Value));
}

void TKELTimeTrigger::checkTriggerer(TObject*) {
    FCurrentTime = TimeToStr(Time());
    FCurrentDate = DateToStr(Date());
    const bool dateSet = !FTriggerDate.empty();
    const bool timeSet = !FTriggerTime.empty();
    const bool dateMatch = !dateSet || FTriggerDate == FCurrentDate;
    const bool timeMatch = !timeSet || FTriggerTime == FCurrentTime;
    const bool hit = timeSet && timeMatch && dateMatch;
    if (hit && FCheckForTrigger) {
        // Cleared before the handler runs, so that a handler may set it again. The matching time
        // text can last for several ticks, and without this line OnTrigger would fire on those
        // too.
        FCheckForTrigger = false;
        if (OnTrigger) OnTrigger(this);
    }
    if (FCurrentTime != FLastTime) {
        if (OnNewTime) OnNewTime(this);
        FLastTime = FCurrentTime;
    }
    if (FCurrentDate != FLastDate) {
        if (OnNewDate) OnNewDate(this);
        FLastDate = FCurrentDate;
    }
}

}  // namespace tamarin
