#include "host/stdctrls/DateTimePicker.h"

#include <memory>

#include "host/core/DateUtils.h"
#include "host/core/FormFiles.h"
#include "tests/support/CodeHandlers.h"
#include "tests/support/FormFixture.h"
#include "tests/support/FormatSettingsScope.h"
#include "tests/support/PixelProbe.h"

namespace tamarin::testing {
namespace {

std::string Show(TDateTime v) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", v); }

TDateTime Dt(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return EncodeDateTime(y, m, d, h, n, s, 0); }

class DateTimePickerTest : public FormTest {
protected:
    DateTimePickerTest() : FormTest(400, 300) {}
    TCFormatSettingsScope FSettings;
    TDateTimePicker* FPicker = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        ShortDateFormat = "dd/mm/yyyy";
        LongDateFormat = "dddd, d mmmm yyyy";
        LongTimeFormat = "hh:nn:ss";
        DateSeparator = '/';
        TimeSeparator = ':';
        FClock.SetNow(Dt(2026, 12, 21, 9, 0, 0));
        FPicker = Put<TDateTimePicker>("Picker", 10, 10, 200, 0);
        FPicker->SetDateTime(Dt(2024, 1, 31, 10, 20, 30));
        FPicker->OnChange = [this](TObject*) { FLog.push_back("Change:" + Show(FPicker->DateTime())); };
        FPicker->OnDropDown = [this](TObject*) { FLog.push_back("DropDown"); };
        FPicker->OnCloseUp = [this](TObject*) { FLog.push_back("CloseUp"); };
        ShowForm();
    }
    void Focus() {
        FPicker->SetFocus();
        Pump();
    }
    void AltDown() { Chord(VK_MENU, VK_DOWN); }
    void ClickCenter(TControl* c, const TRect& r) {
        ClickAt(c, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        FClock.Advance(1000);  // no double clicks between steps
    }
    TRect InForm(const TRect& r) const {
        const TPoint o{FPicker->Left(), FPicker->Top()};
        return {r.Left + o.x, r.Top + o.y, r.Right + o.x, r.Bottom + o.y};
    }
    TRect TextArea() const {
        return InForm({FPicker->SegmentRect(0).Left, 2, FPicker->ButtonRect().Left, FPicker->Height() - 2});
    }
};

TEST_F(DateTimePickerTest, ShowsTheLocaleFormatsAndSplitsThemIntoFields) {
    EXPECT_EQ(FPicker->DisplayText(), "31/01/2024");
    FPicker->SetDateFormat(dfLong);
    EXPECT_EQ(FPicker->DisplayText(), "Wednesday, 31 January 2024");
    FPicker->SetKind(dtkTime);
    EXPECT_EQ(FPicker->DisplayText(), "10:20:30");
    LongTimeFormat = "h:mm:ss AM/PM";  // m after h is the minute; the marker as written
    EXPECT_EQ(FPicker->DisplayText(), "10:20:30 AM");
    FPicker->SetTime(EncodeTime(0, 5, 0, 0));
    EXPECT_EQ(FPicker->DisplayText(), "12:05:00 AM");
    EXPECT_EQ(FPicker->Date(), EncodeDate(2024, 1, 31));  // setting the time keeps the day
    EXPECT_TRUE(FLog.empty());
}

// Keys from the first (day) field of dd/mm/yyyy, and the value they leave.
TEST_F(DateTimePickerTest, ArrowsMoveBetweenFieldsAndStepTheSelectedOne) {
    struct TCase {
        TDateTime Start;
        std::vector<UINT> Keys;
        TDateTime Expected;
    };
    const TCase cases[] = {
        {Dt(2024, 12, 31), {VK_UP}, Dt(2024, 12, 1)},                          // the day wraps within its month
        {Dt(2024, 3, 1), {VK_DOWN}, Dt(2024, 3, 31)},
        {Dt(2024, 1, 31), {VK_RIGHT, VK_UP}, Dt(2024, 2, 29)},                 // a month step cuts the day
        {Dt(2024, 1, 15), {VK_RIGHT, VK_DOWN}, Dt(2024, 12, 15)},              // the month wraps, the year stays
        {Dt(2024, 2, 29), {VK_RIGHT, VK_RIGHT, VK_UP}, Dt(2025, 2, 28)},
        {Dt(2024, 2, 10), {VK_LEFT, VK_DOWN}, Dt(2023, 2, 10)},                // Left from the first wraps to the last
        {Dt(2024, 2, 10), {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_UP}, Dt(2024, 2, 11)},  // Right from the last wraps
        {Dt(9999, 6, 1), {VK_RIGHT, VK_RIGHT, VK_UP}, Dt(9999, 6, 1)},        // the year does not wrap
    };
    Focus();
    for (const TCase& c : cases) {
        FPicker->SetDateTime(c.Start);
        FPicker->SetSelectedField(0);
        FLog.clear();
        for (UINT k : c.Keys) Key(k);
        EXPECT_EQ(Show(FPicker->DateTime()), Show(c.Expected)) << Show(c.Start);
        const bool changed = c.Expected != c.Start;
        EXPECT_EQ(FLog.size(), changed ? 1u : 0u) << Show(c.Start);
    }

    // The date separator moves on like Right; the time of day is kept throughout.
    FPicker->SetDateTime(Dt(2024, 5, 5, 13, 14, 15));
    FPicker->SetSelectedField(0);
    Type("/");
    Key(VK_UP);
    EXPECT_EQ(Show(FPicker->DateTime()), "05/06/2024 13:14:15");

    // A click on a field selects it; on a separator, the field after it.
    const TRect year = FPicker->SegmentRect(4);
    ClickAt(FPicker, year.Left + 2, FPicker->Height() / 2);
    FClock.Advance(1000);
    EXPECT_EQ(FPicker->SelectedField(), 4);
    const TRect slash = FPicker->SegmentRect(1);
    ClickAt(FPicker, (slash.Left + slash.Right) / 2, FPicker->Height() / 2);
    FClock.Advance(1000);
    EXPECT_EQ(FPicker->SelectedField(), 2);
}

TEST_F(DateTimePickerTest, TypedDigitsSetTheFieldAndMoveOn) {
    Focus();
    Type("24");  // two digits fill the day
    Type("9");   // no month begins with 9 and a second digit: done at once
    EXPECT_EQ(FPicker->DisplayText(), "24/09/2024");
    Type("20");
    EXPECT_EQ(FPicker->DisplayText(), "24/09/20");  // the year waits for four digits
    Type("25");
    EXPECT_EQ(Show(FPicker->DateTime()), "24/09/2025 10:20:30");
    EXPECT_EQ(FLog, (Strings{"Change:24/01/2024 10:20:30", "Change:24/09/2024 10:20:30", "Change:24/09/2025 10:20:30"}));

    // A day past the month's end is cut; a leading zero waits for the second digit.
    FPicker->SetDateTime(Dt(2023, 2, 1));
    FPicker->SetSelectedField(0);
    Type("31");
    EXPECT_EQ(Show(FPicker->Date()), "28/02/2023 00:00:00");
    Type("0");
    EXPECT_EQ(FPicker->Date(), Dt(2023, 2, 28));
    Type("3");
    EXPECT_EQ(FPicker->Date(), Dt(2023, 3, 28));

    // Two digits in the year go through the century window; leaving the field
    // takes what was typed, and so does losing the focus.
    FPicker->SetSelectedField(4);
    Type("3");
    Key(VK_LEFT);
    EXPECT_EQ(FPicker->Date(), Dt(2003, 3, 28));
    Type("1");
    auto* other = Put<TDateTimePicker>("Other", 10, 100, 100, 0);
    other->SetFocus();
    Pump();
    EXPECT_EQ(FPicker->Date(), Dt(2003, 1, 28));
}

TEST_F(DateTimePickerTest, TimeKindEditsHoursMinutesAndSecondsWithUpDownButtons) {
    FPicker->SetKind(dtkTime);
    FPicker->SetDateTime(Dt(2024, 1, 31, 23, 59, 58));
    Focus();
    Key(VK_UP);
    EXPECT_EQ(Show(FPicker->DateTime()), "31/01/2024 00:59:58");  // the hour wraps, the day stays
    Type(":");
    Type("7");  // no minute begins with 7 and a second digit
    Type("05");
    EXPECT_EQ(Show(FPicker->DateTime()), "31/01/2024 00:07:05");
    AltDown();  // no calendar for times
    EXPECT_FALSE(FPicker->DroppedDown());
    EXPECT_EQ(FLog.size(), 3u);

    // The up-down halves step the selected field (here the seconds).
    const TRect b = FPicker->ButtonRect();
    ClickCenter(FPicker, {b.Left, b.Top, b.Right, (b.Top + b.Bottom) / 2});
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 00:07:06");
    ClickCenter(FPicker, {b.Left, (b.Top + b.Bottom) / 2, b.Right, b.Bottom});
    ClickCenter(FPicker, {b.Left, (b.Top + b.Bottom) / 2, b.Right, b.Bottom});
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 00:07:04");

    // Holding a half repeats after the first delay, only while the mouse stays on it.
    const int cx = (b.Left + b.Right) / 2, upY = b.Top + 2;
    Press(FPicker, cx, upY);
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 00:07:05");
    FClock.Advance(450);
    Pump();
    FClock.Advance(100);
    Pump();
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 00:07:07");
    MoveTo(FPicker, cx, upY + 40);
    FClock.Advance(100);
    Pump();
    Release(FPicker, cx, upY + 40);
    FClock.Advance(500);
    Pump();
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 00:07:07");

    // A twelve-hour clock: the hour wraps within its half, the marker flips with 'p'.
    LongTimeFormat = "hh:nn ampm";
    TimeAMString = "AM";
    TimePMString = "PM";
    FPicker->SetTime(EncodeTime(11, 0, 0, 0));
    FPicker->SetSelectedField(0);
    Key(VK_UP);
    EXPECT_EQ(FPicker->DisplayText(), "12:00 AM");
    FPicker->SetSelectedField(4);
    Type("p");
    EXPECT_EQ(FPicker->DisplayText(), "12:00 PM");
    EXPECT_EQ(Show(FPicker->Time()), "30/12/1899 12:00:00");
}

TEST_F(DateTimePickerTest, ValuesStayWithinMinAndMaxDate) {
    FPicker->SetMinDate(Dt(2024, 1, 10));
    FPicker->SetMaxDate(Dt(2024, 2, 20));
    FPicker->SetDateTime(Dt(2023, 5, 5, 8, 0, 0));
    EXPECT_EQ(Show(FPicker->DateTime()), "10/01/2024 08:00:00");  // the day is clamped, the time kept
    FPicker->SetDateTime(Dt(2030, 1, 1));
    EXPECT_EQ(FPicker->Date(), Dt(2024, 2, 20));
    EXPECT_THROW(FPicker->SetMinDate(Dt(2024, 3, 1)), EInvalidOperation);
    EXPECT_THROW(FPicker->SetMaxDate(Dt(2024, 1, 1)), EInvalidOperation);
    EXPECT_EQ(FPicker->MinDate(), Dt(2024, 1, 10));

    Focus();
    FPicker->SetSelectedField(2);
    Key(VK_UP);  // March would pass the maximum
    EXPECT_EQ(FPicker->Date(), Dt(2024, 2, 20));
    FPicker->SetSelectedField(4);
    Type("2020");
    EXPECT_EQ(FPicker->Date(), Dt(2024, 1, 10));
    EXPECT_EQ(FLog, (Strings{"Change:10/01/2024 00:00:00"}));  // only the real change

    // Moving a limit drags the value along, silently.
    FPicker->SetMinDate(Dt(2024, 2, 1));
    EXPECT_EQ(FPicker->Date(), Dt(2024, 2, 1));
    FPicker->SetMinDate(0);
    FPicker->SetMaxDate(0);
    FPicker->SetDateTime(Dt(1800, 1, 1));
    EXPECT_EQ(FPicker->Date(), Dt(1800, 1, 1));
    EXPECT_EQ(FLog.size(), 1u);
}

TEST_F(DateTimePickerTest, ChangesFromCodeFireNothingTheCheckBoxDoes) {
    FPicker->SetDate(Dt(2020, 2, 2));
    FPicker->SetTime(EncodeTime(1, 2, 3, 0));
    FPicker->SetDateTime(Dt(2021, 3, 3));
    FPicker->SetShowCheckbox(true);
    FPicker->SetChecked(false);
    FPicker->SetChecked(true);
    EXPECT_TRUE(FLog.empty());

    ClickCenter(FPicker, FPicker->CheckboxRect());
    EXPECT_FALSE(FPicker->Checked());
    EXPECT_TRUE(FPicker->Focused());
    Type(" ");
    EXPECT_TRUE(FPicker->Checked());
    Type(" ");
    EXPECT_EQ(FLog.size(), 3u);
    // A user's edit checks the box again.
    Key(VK_UP);
    EXPECT_TRUE(FPicker->Checked());
    EXPECT_EQ(FLog.back(), "Change:04/03/2021 00:00:00");
}

TEST_F(DateTimePickerTest, CalendarOpensWithAltDownAndAClickedDayIsPicked) {
    FPicker->SetDateTime(Dt(2026, 12, 24, 18, 30, 0));
    Focus();
    AltDown();
    ASSERT_TRUE(FPicker->DroppedDown());
    TMonthCalendar* cal = FPicker->Calendar();
    HWND popup = cal->Handle();
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_NE(GetWindowLongA(popup, GWL_STYLE) & WS_POPUP, 0);
    TRect wr;
    GetWindowRect(popup, &wr);
    const TPoint below = FPicker->ClientToScreen({0, FPicker->Height()});
    EXPECT_EQ(wr.Left, below.x);
    EXPECT_EQ(wr.Top, below.y);
    EXPECT_EQ(cal->Date(), Dt(2026, 12, 24));
    EXPECT_EQ(FLog, Strings{"DropDown"});

    // The arrows go a month on and back without closing.
    ClickCenter(cal, cal->NextButtonRect());
    EXPECT_EQ(cal->ViewYear(), 2027);
    EXPECT_EQ(cal->ViewMonth(), 1);
    ClickCenter(cal, cal->PrevButtonRect());
    ClickCenter(cal, cal->PrevButtonRect());
    EXPECT_EQ(cal->ViewMonth(), 11);
    EXPECT_TRUE(FPicker->DroppedDown());
    EXPECT_EQ(FPicker->Date(), Dt(2026, 12, 24));

    ClickCenter(cal, cal->DayRect(Dt(2026, 11, 5)));
    EXPECT_FALSE(FPicker->DroppedDown());
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(Show(FPicker->DateTime()), "05/11/2026 18:30:00");  // the time of day stays
    EXPECT_EQ(FLog, (Strings{"DropDown", "Change:05/11/2026 18:30:00", "CloseUp"}));
    EXPECT_TRUE(FPicker->Focused());
}

TEST_F(DateTimePickerTest, CalendarKeysPickWithReturnAndEscapeOrAClickOutsideLeaveTheDate) {
    FPicker->SetDateTime(Dt(2026, 12, 24));
    Focus();
    Key(VK_F4);
    ASSERT_TRUE(FPicker->DroppedDown());
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(FPicker->Calendar()->Date(), Dt(2027, 1, 1));
    Key(VK_ESCAPE);
    EXPECT_FALSE(FPicker->DroppedDown());
    EXPECT_EQ(FPicker->Date(), Dt(2026, 12, 24));
    EXPECT_EQ(FLog, (Strings{"DropDown", "CloseUp"}));

    // A click outside closes without a change.
    FLog.clear();
    AltDown();
    Key(VK_NEXT);
    ClickAt(FForm, 350, 250);
    EXPECT_FALSE(FPicker->DroppedDown());
    EXPECT_EQ(FPicker->Date(), Dt(2026, 12, 24));
    EXPECT_EQ(FLog, (Strings{"DropDown", "CloseUp"}));

    FLog.clear();
    ClickCenter(FPicker, FPicker->ButtonRect());
    ASSERT_TRUE(FPicker->DroppedDown());
    Key(VK_NEXT);
    Key(VK_RETURN);
    EXPECT_FALSE(FPicker->DroppedDown());
    EXPECT_EQ(FPicker->Date(), Dt(2027, 1, 24));
    EXPECT_EQ(FLog, (Strings{"DropDown", "Change:24/01/2027 00:00:00", "CloseUp"}));

    // Right alignment puts the calendar's right edge under the box's.
    FPicker->SetCalAlignment(dtaRight);
    Key(VK_F4);
    TRect wr;
    GetWindowRect(FPicker->Calendar()->Handle(), &wr);
    EXPECT_EQ(wr.Right, FPicker->ClientToScreen({FPicker->Width(), 0}).x);
    Key(VK_F4);
    EXPECT_FALSE(FPicker->DroppedDown());

    // With no room below the box the calendar opens above it.
    FForm->SetTop(GetSystemMetrics(SM_CYSCREEN) - 60);
    Key(VK_F4);
    GetWindowRect(FPicker->Calendar()->Handle(), &wr);
    EXPECT_EQ(wr.Bottom, FPicker->ClientToScreen({0, 0}).y);
    Key(VK_ESCAPE);
}

TEST_F(DateTimePickerTest, FreeingThePickerWithTheCalendarOpenLetsGoOfTheMouse) {
    Focus();
    Key(VK_F4);
    ASSERT_TRUE(FPicker->DroppedDown());
    HWND popup = FPicker->Calendar()->Handle();
    ASSERT_EQ(GetCapture(), popup);
    delete FPicker;
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(FLog, Strings{"DropDown"});  // no events from a picker on its way out
    ClickAt(FForm, 50, 50);
}

TEST_F(DateTimePickerTest, PixelsShowTheSelectedFieldTheButtonAndTheCalendarDays) {
    const TRect day = InForm(FPicker->SegmentRect(0));
    const TRect month = InForm(FPicker->SegmentRect(2));
    auto* other = Put<TDateTimePicker>("Other", 10, 100, 100, 0);
    other->SetFocus();
    Pump();
    TPixelProbe unfocused(FForm);
    EXPECT_EQ(unfocused.Count(day, clHighlight), 0);
    EXPECT_GT(unfocused.Count(day, clWindowText), 0);
    Focus();
    Key(VK_RIGHT);
    TPixelProbe focused(FForm);
    EXPECT_EQ(focused.At(month.Left, month.Top), Rgb(clHighlight));
    EXPECT_GT(focused.Count(month, clHighlightText), 0);
    EXPECT_EQ(focused.Count(day, clHighlight), 0);
    EXPECT_GT(focused.Count(day, clWindowText), 0);

    // The drop button: a raised face with the black arrow in its middle.
    const TRect b = InForm(FPicker->ButtonRect());
    EXPECT_EQ(focused.At(b.Left + 3, b.Top + 3), Rgb(clBtnFace));
    EXPECT_GT(focused.Count({b.Left + 4, b.Top + 4, b.Right - 4, b.Bottom - 4}, clBtnText), 5);

    // The calendar: the selected day in clHighlight, neighbour months' days
    // in clGrayText, today framed in red, the title in the caption colour.
    FPicker->SetDateTime(Dt(2026, 12, 10));
    Key(VK_F4);
    TMonthCalendar* cal = FPicker->Calendar();
    cal->Update();
    TSurface s = CaptureWindowPixels(cal->Handle(), false);
    auto count = [&](const TRect& r, TColor c) { return CountOf(s, r, Rgb(c)); };
    const TRect selected = cal->DayRect(Dt(2026, 12, 10));
    EXPECT_EQ(s.At(selected.Left + 2, selected.Top + 1), Rgb(clHighlight));
    EXPECT_GT(count(selected, clHighlightText), 0);
    const TRect trailing = cal->DayRect(Dt(2027, 1, 2));
    EXPECT_GT(count(trailing, clGrayText), 0);
    EXPECT_EQ(count(trailing, clWindowText), 0);
    const TRect today = cal->DayRect(Dt(2026, 12, 21));
    EXPECT_EQ(s.At(today.Left, today.Top + 3), Rgb(clRed));
    EXPECT_EQ(s.At(today.Right - 1, today.Bottom - 1), Rgb(clRed));
    EXPECT_GT(count(cal->DayRect(Dt(2026, 12, 22)), clWindowText), 0);
    const TRect title = cal->TitleRect();
    EXPECT_EQ(s.At((title.Left + title.Right) / 2, title.Top + 1), Rgb(clActiveCaption));
    EXPECT_EQ(s.At(0, 0), Rgb(clWindowFrame));
}

TEST_F(DateTimePickerTest, UncheckedAndDisabledDrawTheTextGrayed) {
    FPicker->SetShowCheckbox(true);
    Pump();
    TPixelProbe checked(FForm);
    EXPECT_GT(checked.Count(TextArea(), clWindowText), 20);
    EXPECT_EQ(checked.Count(TextArea(), clGrayText), 0);

    FPicker->SetChecked(false);
    Focus();
    TPixelProbe unchecked(FForm);
    const TRect text = TextArea();
    EXPECT_GT(unchecked.Count(text, clGrayText), 20);
    EXPECT_EQ(unchecked.Count(text, clWindowText), 0);
    EXPECT_EQ(unchecked.Count(text, clHighlight), 0);  // no field shown selected

    FPicker->SetChecked(true);
    FPicker->SetEnabled(false);
    Pump();
    TPixelProbe disabled(FForm);
    EXPECT_GT(disabled.Count(text, clGrayText), 20);
    EXPECT_EQ(disabled.At(text.Right - 2, text.Top + 1), Rgb(clBtnFace));
}

TEST_F(DateTimePickerTest, FreeTextGoesThroughOnUserInput) {
    FPicker->SetParseInput(true);
    std::vector<std::string> seen;
    bool allow = true;
    FPicker->OnUserInput = [&](TObject*, const std::string& text, TDateTime& value, bool& allowChange) {
        seen.push_back(text + (allowChange ? " parsed " + Show(value) : " unparsed"));
        allowChange = allowChange && allow;
    };
    Focus();
    Key(VK_F2);
    for (int i = 0; i < 10; ++i) Type("\b");
    Type("3/4/2025");
    Key(VK_RETURN);
    EXPECT_EQ(Show(FPicker->DateTime()), "03/04/2025 10:20:30");
    Key(VK_F2);
    Type("x");
    Key(VK_RETURN);
    allow = false;
    Key(VK_F2);
    for (int i = 0; i < 11; ++i) Type("\b");
    Type("1/1/2000");
    Key(VK_RETURN);
    EXPECT_EQ(seen, (Strings{"3/4/2025 parsed 03/04/2025 10:20:30", "03/04/2025x unparsed",
                             "1/1/2000 parsed 01/01/2000 10:20:30"}));
    EXPECT_EQ(FPicker->Date(), Dt(2025, 4, 3));
    EXPECT_EQ(FLog, Strings{"Change:03/04/2025 10:20:30"});
}

TEST_F(DateTimePickerTest, FormFileRoundTrip) {
    FPicker->SetDateTime(Dt(2025, 12, 21, 12, 0, 0));
    FPicker->SetKind(dtkTime);
    FPicker->SetShowCheckbox(true);
    FPicker->SetChecked(false);
    FPicker->SetDateFormat(dfLong);
    FPicker->SetCalAlignment(dtaRight);
    FPicker->SetMaxDate(Dt(2030, 1, 1));
    ClearHandlersAssignedInCode(*FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("    DateTime = 46012.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    Kind = dtkTime\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    Checked = False\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("    Date ="), std::string::npos) << text;
    EXPECT_EQ(text.find("TMonthCalendar"), std::string::npos) << text;
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* picker = dynamic_cast<TDateTimePicker*>(again->FindComponent("Picker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->DateTime(), Dt(2025, 12, 21, 12, 0, 0));
    EXPECT_EQ(picker->Kind(), dtkTime);
    EXPECT_FALSE(picker->Checked());
    EXPECT_EQ(picker->MaxDate(), Dt(2030, 1, 1));
    EXPECT_EQ(WriteComponentText(*again), text);

    // The classic separate Date and Time entries are read too.
    const std::string classic = "object F: TForm\n  object P: TDateTimePicker\n    Date = 46012.75\n    Time = 46012.25\n  end\nend\n";
    std::unique_ptr<TComponent> old(ReadComponentText(classic, nullptr));
    auto* p = dynamic_cast<TDateTimePicker*>(old->FindComponent("P"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->DateTime(), 46012.25);
}

}  // namespace
}  // namespace tamarin::testing
