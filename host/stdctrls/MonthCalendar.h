#pragma once
// TMonthCalendar: one month as a grid of days, with a title row (month and
// year between two arrow buttons that go back and forward a month), the
// weekday names, six rows of days (the neighbour months' days in
// clGrayText), the selected day in clHighlight, today framed in red and a
// "Today: <date>" line at the bottom that selects today.
//
// Keys: Left/Right a day, Up/Down a week, Page Up/Page Down a month,
// Home/End the first/last day of the month.
//
// On its own the calendar is a child control; a user's change of the
// selection fires OnChange (never a change from code). The date-time picker
// uses one as its drop-down: a pop-up window that holds the mouse capture
// and asks its host to close it (with or without the picked day) on a
// click on a day, Return, Escape, a click outside or the loss of capture.
#include <functional>

#include "host/core/DateUtils.h"
#include "host/vcl/CustomControl.h"

namespace tamarin {

TAMARIN_ENUM(TCalDayOfWeek, dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday,
             dowLocaleDefault)

// The first day of the week of the environment's locale (as the program
// started), 0 = Sunday .. 6.
int LocaleFirstDayOfWeek();

class TMonthCalendar : public TCustomControl {
    TAMARIN_CLASS(TMonthCalendar, TCustomControl)
public:
    explicit TMonthCalendar(TComponent* AOwner);
    ~TMonthCalendar() override;

    // The selected day, a whole day; set values lose their time and are
    // kept within MinDate..MaxDate. Setting it shows its month.
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value);
    // 0 means no limit.
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime value);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime value);
    TCalDayOfWeek FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(TCalDayOfWeek value);
    // 0 = Sunday .. 6 = Saturday, after the locale default is resolved.
    int FirstWeekday() const;
    bool ShowToday() const { return FShowToday; }
    void SetShowToday(bool value);
    bool ShowTodayCircle() const { return FShowTodayCircle; }
    void SetShowTodayCircle(bool value);

    // The month shown.
    int ViewYear() const { return FViewYear; }
    int ViewMonth() const { return FViewMonth; }
    void SetView(int year, int month);
    void StepView(int months);
    // The first day of the grid (top left cell).
    TDateTime FirstVisibleDay() const;

    // Where the parts lie, in client coordinates (for hit tests and callers
    // that look at the calendar).
    TRect TitleRect() const;
    TRect PrevButtonRect() const;
    TRect NextButtonRect() const;
    TRect WeekdayRect(int column) const;
    // The cell of a day of the grid; empty when the day is not shown.
    TRect DayRect(TDateTime day) const;
    TRect TodayRect() const;
    // The size that holds the whole month in the current font.
    TSize NaturalSize() const;

    // The user's keys; true when the key was one of the calendar's.
    bool HandleKey(WORD key);

    TNotifyEvent OnChange;

    // Drop-down use: a pop-up window whose host closes it. The host learns
    // of a close request through OnCloseRequest(picked).
    bool Popup() const { return FPopup; }
    void SetPopup(bool value);
    void SetPopupParent(HWND parent) { FPopupParent = parent; }
    std::function<void(bool picked)> OnCloseRequest;

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    virtual void Change();

private:
    struct TMetrics {
        int Border, Margin, CellW, CellH, TitleH;
    };
    TMetrics Metrics() const;  // measured once per font
    mutable TMetrics FMetrics{};
    mutable bool FMetricsValid = false;
    int GridTop() const;
    TDateTime Clamp(TDateTime value) const;
    // A user's choice: moves the selection and tells OnChange (only on its own).
    void SelectByUser(TDateTime day);
    void RequestClose(bool picked);
    bool DayAt(TPoint p, TDateTime& day) const;
    void PaintTitle(TCanvas* canvas);
    void PaintArrowButton(TCanvas* canvas, const TRect& r, bool left, bool down);
    void PaintDays(TCanvas* canvas);
    void PaintToday(TCanvas* canvas);

    TDateTime FDate = 0;
    TDateTime FMinDate = 0, FMaxDate = 0;
    TCalDayOfWeek FFirstDayOfWeek = dowLocaleDefault;
    bool FShowToday = true;
    bool FShowTodayCircle = true;
    int FViewYear = 1899, FViewMonth = 12;
    bool FPopup = false;
    HWND FPopupParent = nullptr;
    int FPressed = 0;  // -1 / 1: the back / forward button is held
    bool FDayPressed = false;
};

}  // namespace tamarin
