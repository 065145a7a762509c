// The time trigger on the manual clock: one shot at the trigger time, the
// date condition, the new-time and new-date events, normalised settings.
#include <gtest/gtest.h>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "system/KELTTimeTrigger.h"
#include "tests/support/FormatSettingsScope.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

constexpr TDateTime kDay = 45000.0;  // a day at midnight
constexpr double kSecond = 1.0 / 86400;

class TimeTriggerTest : public SystemTest {
protected:
    TimeTriggerTest() {
        FormatSettings.LongTimeFormat = "hh:nn:ss";
        FormatSettings.ShortDateFormat = "yyyy-mm-dd";
        FormatSettings.DateSeparator = '-';
        FClock.SetNow(kDay + 10.0 / 24);  // 10:00:00
        FTrigger = new TKELTimeTrigger(NewForm());
        FTrigger->OnTrigger = [this](TObject*) { FLog.push_back("Trigger " + FTrigger->CurrentTime()); };
        FTrigger->OnNewTime = [this](TObject*) { ++FNewTimes; };
        FTrigger->OnNewDate = [this](TObject*) { FLog.push_back("Date " + FTrigger->CurrentDate()); };
    }
    TCFormatSettingsScope FFormats;
    TKELTimeTrigger* FTrigger = nullptr;
    int FNewTimes = 0;
};

// The timer ticks every 200 ms from 10:00:00.000, so the ticks at 1000 to
// 1800 ms all show 10:00:01.
TEST_F(TimeTriggerTest, FiresOnceWithinATickOfItsSecondWhileArmed) {
    FTrigger->SetkTime("10:00:01");
    FTrigger->Setruns(true);
    FBackend.RunClock(999);
    EXPECT_EQ(FLog, Strings{"Date 2023-03-15"});
    FBackend.RunClock(200);
    EXPECT_EQ(FLog, (Strings{"Date 2023-03-15", "Trigger 10:00:01"}));
    EXPECT_FALSE(FTrigger->CheckForTrigger());
    FBackend.RunClock(1000);
    EXPECT_EQ(FLog.size(), 2u);
    // Re-armed after its second, it waits for the time to come round again.
    FTrigger->Setruns(true);
    FBackend.RunClock(2000);
    EXPECT_EQ(FLog.size(), 2u);
    EXPECT_TRUE(FTrigger->CheckForTrigger());
}

TEST_F(TimeTriggerTest, TheDateMustMatchAndADateAloneNeverFires) {
    // Today, a time already past: nothing.
    FTrigger->Setkdate(DateToStr(kDay));
    FTrigger->SetkTime("09:59:59");
    FTrigger->Setruns(true);
    FBackend.RunClock(2000);
    // Tomorrow at the coming second: nothing either.
    FTrigger->Setkdate(DateToStr(kDay + 1));
    FTrigger->SetkTime("10:00:03");
    FBackend.RunClock(2000);
    // A date without a time.
    FTrigger->Setkdate(DateToStr(kDay));
    FTrigger->SetkTime("");
    FBackend.RunClock(2000);
    EXPECT_EQ(FLog, Strings{"Date 2023-03-15"});
    // Today at the coming second.
    FTrigger->SetkTime("10:00:07");
    FBackend.RunClock(2000);
    EXPECT_EQ(FLog, (Strings{"Date 2023-03-15", "Trigger 10:00:07"}));
}

TEST_F(TimeTriggerTest, NewTimeEverySecondAndNewDateAtMidnight) {
    FBackend.RunClock(3000);
    // The first tick reports the time and the date; then each new second.
    EXPECT_EQ(FNewTimes, 4);
    EXPECT_EQ(FLog, Strings{"Date 2023-03-15"});
    FClock.SetNow(kDay + 1 - 0.5 * kSecond);
    FBackend.RunClock(1000);
    EXPECT_EQ(FLog, (Strings{"Date 2023-03-15", "Date 2023-03-16"}));
}

TEST_F(TimeTriggerTest, SettingsAreNormalisedAndBadTextKeepsTheOldValue) {
    FTrigger->SetkTime("9:5");
    EXPECT_EQ(FTrigger->TriggerTime(), "09:05:00");
    EXPECT_THROW(FTrigger->SetkTime("half past nine"), EConvertError);
    EXPECT_EQ(FTrigger->TriggerTime(), "09:05:00");
    FTrigger->Setkdate("2023-3-5");
    EXPECT_EQ(FTrigger->TriggerDate(), "2023-03-05");
    EXPECT_THROW(FTrigger->Setkdate("soon"), EConvertError);
    EXPECT_EQ(FTrigger->TriggerDate(), "2023-03-05");
    FTrigger->SetkTime("");
    EXPECT_EQ(FTrigger->TriggerTime(), "");
    // The current texts only follow the clock.
    FClock.Advance(2000);
    FTrigger->Setctime("23:59:59");
    FTrigger->Setcdate("1999-01-01");
    EXPECT_EQ(FTrigger->CurrentTime(), "10:00:02");
    EXPECT_EQ(FTrigger->CurrentDate(), "2023-03-15");
}

TEST_F(TimeTriggerTest, FormFileRoundTrip) {
    TComponent* form = FTrigger->Owner();
    form->SetName("Form1");
    FTrigger->SetName("Trigger1");
    FTrigger->SetkTime("12:30:00");
    FTrigger->Setkdate("2023-03-16");
    FTrigger->Setruns(true);
    FTrigger->OnTrigger = FTrigger->OnNewTime = FTrigger->OnNewDate = nullptr;
    const std::string text = WriteComponentText(*form);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = static_cast<TKELTimeTrigger*>(read->FindComponent("Trigger1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TriggerTime(), "12:30:00");
    EXPECT_EQ(back->TriggerDate(), "2023-03-16");
    EXPECT_TRUE(back->CheckForTrigger());
    EXPECT_EQ(back->CurrentTime(), "10:00:00");
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
