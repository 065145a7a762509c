/*
 * Draws a calendar of one month as a grid of six weeks and lets keys and mouse choose a day,
 * either embedded in a form or as a popup window. The selected date and the month in view are
 * separate state: setting the date moves the view to its month, while the title buttons move the
 * view alone. Painting and hit testing share one set of rectangle methods built on cached font
 * metrics. User choices pass through SelectByUser, which reports a change when embedded; a popup
 * instead asks its owner to close, saying whether a day was picked.
 */
#include "host/stdctrls/MonthCalendar.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/user/Windows.h"
#include "host/vcl/ControlMessages.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

// Gives the first day of the week as 0 for Sunday to 6 for Saturday, the numbering used to index
// ShortDayNames. Whatever cannot be read ends as Sunday.
int ReadLocaleFirstDayOfWeek() {
#ifdef _NL_TIME_FIRST_WEEKDAY
    // glibc: the week's first day counts (1 = the first) from the weekday of
    // the date _NL_TIME_WEEK_1STDAY names (YYYYMMDD).
    locale_t loc = newlocale(LC_TIME_MASK, "", nullptr);
    if (!loc) return 0;
    // The item is a byte holding the number itself, not a digit character. Both items are copied
    // out as plain numbers before freelocale, since the pointers belong to the locale.
    const int first = nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, loc)[0];
    // For this item glibc returns the number in the pointer itself, so the pointer is converted
    // and not followed.
    const auto base = static_cast<long>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, loc)));
    freelocale(loc);
    TDateTime baseDay;
    if (first < 1 || first > 7 || !TryEncodeDate(int(base / 10000), int(base / 100 % 100), int(base % 100), baseDay))
        return 0;
    // With base 19971130, a Sunday, and first 2, this is (1 - 1 + 2 - 1) % 7 = 1, Monday. Base
    // 19971201, a Monday, with first 1 gives 1 as well.
    return (DayOfWeek(baseDay) - 1 + first - 1) % 7;
#else
    return 0;
#endif
}

}  // namespace

// Read once: the layout asks for it on every hit test and paint.
int LocaleFirstDayOfWeek() {
    // The value stays for the life of the process; a later change of the locale settings is not
    // noticed.
    static const int first = ReadLocaleFirstDayOfWeek();
    return first;
}

namespace {

// Measures on a memory device context, so it works before the control has a window. Returns the
// line height and hands back the widest of the day names and a two-digit number.
int FontHeightOf(TFont* font, int& textWidthOfWidest, const std::array<std::string, 7>& dayNames) {
    HDC dc = CreateCompatibleDC(nullptr);
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Font()->Assign(font);
    const int h = std::max(1, canvas.TextHeight("Wg"));
    int w = canvas.TextWidth("30");
    for (const std::string& n : dayNames) w = std::max(w, canvas.TextWidth(n));
    textWidthOfWidest = w;
    // The canvas lets go of the context before it is deleted, so that it does not hold a dead
    // handle.
    canvas.SetHandle(nullptr);
    DeleteDC(dc);
    return h;
}

// A TDateTime counts days with the time of day as the fraction. Dropping the fraction is what lets
// days be compared with == further down.
TDateTime WholeDay(TDateTime v) { return std::trunc(v); }

}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csClickEvents, csOpaque, csDoubleClicks};
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    // Gives the view a valid year and month as well, which the layout methods need for their date
    // arithmetic.
    SetDate(tamarin::Date());
    const TSize s = NaturalSize();
    SetBounds(0, 0, s.cx, s.cy);
}

TMonthCalendar::~TMonthCalendar() {
    BeginDestroy();
    // HandleAllocated comes first so that Handle() is asked of an existing window only.
    if (HandleAllocated() && GetCapture() == Handle()) ReleaseCapture();
}

// ---- properties --------------------------------------------------------------

TDateTime TMonthCalendar::Clamp(TDateTime value) const {
    // A limit of 0 means no limit. The upper limit is applied last, so it wins should the lower
    // one lie beyond it.
    value = WholeDay(value);
    if (FMinDate != 0 && value < WholeDay(FMinDate)) value = WholeDay(FMinDate);
    if (FMaxDate != 0 && value > WholeDay(FMaxDate)) value = WholeDay(FMaxDate);
    return value;
}

// Raises no OnChange, so code may set the date freely; SelectByUser is the path that reports. The
// view follows to the month of the date as clamped.
void TMonthCalendar::SetDate(TDateTime value) {
    FDate = Clamp(value);
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    SetView(y, m);
    Invalidate();
}

// The limit is stored first, then the date is set again to pull it inside. This also brings the
// view back to the month of the date.
void TMonthCalendar::SetMinDate(TDateTime value) {
    FMinDate = value;
    SetDate(FDate);
}

void TMonthCalendar::SetMaxDate(TDateTime value) {
    FMaxDate = value;
    SetDate(FDate);
}

// A repaint is enough, because FirstVisibleDay works out the grid's start anew whenever it is
// asked.
void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek value) {
    FFirstDayOfWeek = value;
    Invalidate();
}

// Turns a count that starts at Monday into one that starts at Sunday: 0 becomes 1 and 6 becomes 0.
// The locale value names no weekday and has to be handled before the sum.
int TMonthCalendar::FirstWeekday() const {
    if (FFirstDayOfWeek == dowLocaleDefault) return LocaleFirstDayOfWeek();
    return (int(FFirstDayOfWeek) + 1) % 7;  // dowMonday is 0
}

// The control keeps its bounds; NaturalSize gives the height with or without the Today line.
void TMonthCalendar::SetShowToday(bool value) {
    FShowToday = value;
    Invalidate();
}

void TMonthCalendar::SetShowTodayCircle(bool value) {
    FShowTodayCircle = value;
    Invalidate();
}

void TMonthCalendar::SetView(int year, int month) {
    // Months outside years 1..9999 cannot be shown.
    const int index = std::clamp(year * 12 + month - 1, MinDateTimeYear * 12, MaxDateTimeYear * 12 + 11);
    // Counting in months carries over the year, so callers may pass a month outside 1 to 12: 2024
    // with month 13 is index 24300, January 2025, and month 0 is 24287, December 2023. StepView
    // relies on this.
    FViewYear = index / 12;
    FViewMonth = index % 12 + 1;
    Invalidate();
}

void TMonthCalendar::StepView(int months) { SetView(FViewYear, FViewMonth + months); }

// lead is how many days of the month before fill the first row, 0 to 6. For a 1st on a Wednesday
// with weeks from Monday it is (4 - 1 - 1 + 7) % 7 = 2. The added 7 keeps the sum from going
// negative. In January of year 1 the result can lie before MinDateTime, so DayAt and PaintDays
// test for that.
TDateTime TMonthCalendar::FirstVisibleDay() const {
    const TDateTime first = EncodeDate(FViewYear, FViewMonth, 1);
    const int lead = (DayOfWeek(first) - 1 - FirstWeekday() + 7) % 7;
    return first - lead;
}

// The style is fixed when the window is made, so an existing window is made anew. FPopup is set
// before that because CreateParams reads it.
void TMonthCalendar::SetPopup(bool value) {
    if (value == FPopup) return;
    FPopup = value;
    if (HandleAllocated()) RecreateWnd();
}

void TMonthCalendar::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    if (!FPopup) return;
    // Assigned rather than added to, so the child style from the inherited call is gone.
    // WS_EX_NOACTIVATE keeps a click on the popup from activating it.
    Params.Style = WS_POPUP | WS_CLIPSIBLINGS;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    Params.WndParent = FPopupParent;
}

// ---- layout ------------------------------------------------------------------

TMonthCalendar::TMetrics TMonthCalendar::Metrics() const {
    // Measuring takes a device context, so the result is kept until CM_FONTCHANGED clears
    // FMetricsValid.
    if (!FMetricsValid) {
        int widest = 0;
        const int fh = FontHeightOf(Font(), widest, ShortDayNames);
        FMetrics = {FPopup ? 1 : 2, 4, widest + 8, fh + 3, fh + 10};
        FMetricsValid = true;
    }
    return FMetrics;
}

// The size at which the layout fits exactly. With border 2, margin 4, cells of 28 by 16 and a
// title of 23 the width is 4 + 8 + 196 = 208, and the height with the Today line is 167. The gaps
// of 2 are the same ones WeekdayRect, GridTop and TodayRect add, and have to change with them.
TSize TMonthCalendar::NaturalSize() const {
    const TMetrics m = Metrics();
    const int width = 2 * m.Border + 2 * m.Margin + 7 * m.CellW;
    const int today = FShowToday ? m.CellH + 4 : 0;
    return {width, 2 * m.Border + m.TitleH + 2 + m.CellH + 2 + 6 * m.CellH + 2 + today + 2};
}

TRect TMonthCalendar::TitleRect() const {
    const TMetrics m = Metrics();
    return {m.Border, m.Border, Width() - m.Border, m.Border + m.TitleH};
}

// Leaves 3 pixels above and below and is 4 wider than high: a title 23 high gives a button of 21
// by 17. NextButtonRect mirrors it at the right edge.
TRect TMonthCalendar::PrevButtonRect() const {
    const TRect t = TitleRect();
    const int side = t.Bottom - t.Top - 6;
    return {t.Left + 4, t.Top + 3, t.Left + 4 + side + 4, t.Top + 3 + side};
}

TRect TMonthCalendar::NextButtonRect() const {
    const TRect p = PrevButtonRect();
    const TRect t = TitleRect();
    return {t.Right - 4 - (p.Right - p.Left), p.Top, t.Right - 4, p.Bottom};
}

TRect TMonthCalendar::WeekdayRect(int column) const {
    const TMetrics m = Metrics();
    const int left = m.Border + m.Margin + column * m.CellW;
    const int top = m.Border + m.TitleH + 2;
    return {left, top, left + m.CellW, top + m.CellH};
}

int TMonthCalendar::GridTop() const { return WeekdayRect(0).Bottom + 2; }

// Gives an empty rectangle for a day outside the 42 shown, which Paint tests for. Otherwise the
// index splits into row and column: 16 is row 2, column 2.
TRect TMonthCalendar::DayRect(TDateTime day) const {
    const int index = int(WholeDay(day) - FirstVisibleDay());
    if (index < 0 || index >= 42) return {};
    const TMetrics m = Metrics();
    const int left = m.Border + m.Margin + (index % 7) * m.CellW;
    const int top = GridTop() + (index / 7) * m.CellH;
    return {left, top, left + m.CellW, top + m.CellH};
}

TRect TMonthCalendar::TodayRect() const {
    if (!FShowToday) return {};
    const TMetrics m = Metrics();
    const int top = GridTop() + 6 * m.CellH + 2;
    return {m.Border + m.Margin, top, Width() - m.Border - m.Margin, top + m.CellH + 2};
}

// The reverse of DayRect. Days of the neighbouring months in the grid count as hits, and day may
// have been written even when the result is false.
bool TMonthCalendar::DayAt(TPoint p, TDateTime& day) const {
    const TMetrics m = Metrics();
    const int x = p.x - (m.Border + m.Margin), y = p.y - GridTop();
    // Negative offsets have to be refused before the division, which rounds toward zero and would
    // count a point just above the grid as row 0.
    if (x < 0 || y < 0 || x >= 7 * m.CellW || y >= 6 * m.CellH) return false;
    day = FirstVisibleDay() + (y / m.CellH) * 7 + x / m.CellW;
    return day >= MinDateTime && day <= MaxDateTime;
}

// ---- painting ------------------------------------------------------------------

void TMonthCalendar::PaintArrowButton(TCanvas* canvas, const TRect& r, bool left, bool down) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    TRect edge = r;
    DrawEdge(canvas->Handle(), &edge, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A triangle of columns 7, 5, 3 and 1 pixels high pointing left or right.
    const int cy = (r.Top + r.Bottom) / 2 + (down ? 1 : 0);
    // A pressed button shows its triangle one pixel further right and down.
    const int cx = (r.Left + r.Right) / 2 + (down ? 1 : 0);
    canvas->Brush()->SetColor(Enabled() ? clBtnText : clGrayText);
    // Starts with the column 7 high and ends with the tip. For left the columns run from cx + 1
    // down to cx - 2, for right from cx - 2 up to cx + 1.
    for (int i = 0; i < 4; ++i) {
        const int x = left ? cx + 1 - i : cx - 2 + i;
        canvas->FillRect({x, cy - 3 + i, x + 1, cy + 4 - i});
    }
}

void TMonthCalendar::PaintTitle(TCanvas* canvas) {
    const TRect t = TitleRect();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clActiveCaption);
    canvas->FillRect(t);
    // FPressed is -1 while the back button is held, 1 for the forward button and 0 for neither.
    PaintArrowButton(canvas, PrevButtonRect(), true, FPressed < 0);
    PaintArrowButton(canvas, NextButtonRect(), false, FPressed > 0);
    canvas->Font()->Assign(Font());
    canvas->Font()->SetColor(clCaptionText);
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    TRect text = t;
    // With a clear brush the caption colour shows through behind the text. Solid brush and plain
    // font are put back below, since the painting steps share one canvas.
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(text, LongMonthNames[std::size_t(FViewMonth - 1)] + " " + std::to_string(FViewYear),
                     DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Font()->Assign(Font());
}

void TMonthCalendar::PaintDays(TCanvas* canvas) {
    const int first = FirstWeekday();
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetStyle(bsClear);
    // Column c shows weekday (first + c) % 7; with weeks from Monday the last column wraps round
    // to 0, Sunday.
    for (int c = 0; c < 7; ++c) {
        TRect r = WeekdayRect(c);
        canvas->TextRect(r, ShortDayNames[std::size_t((first + c) % 7)], DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    }
    // The line under the weekday names.
    const TRect w0 = WeekdayRect(0), w6 = WeekdayRect(6);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FillRect({w0.Left, w0.Bottom, w6.Right, w0.Bottom + 1});

    const TDateTime start = FirstVisibleDay();
    const TDateTime today = WholeDay(tamarin::Date());
    // Six weeks hold any month: at most 6 leading days and 31 of its own make 37.
    for (int i = 0; i < 42; ++i) {
        const TDateTime day = start + i;
        if (day < MinDateTime || day > MaxDateTime) continue;
        std::uint16_t y, m, d;
        DecodeDate(day, y, m, d);
        TRect r = DayRect(day);
        const bool selected = day == FDate;
        // Clamp changes a day exactly when it lies beyond MinDate or MaxDate, so this agrees with
        // the test in MouseDown.
        const bool outOfRange = Clamp(day) != day;
        if (selected) {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(clHighlight);
            canvas->FillRect({r.Left + 1, r.Top, r.Right - 1, r.Bottom});
        }
        // Selection wins over gray, so the chosen day keeps its highlight colours on a disabled
        // control too.
        TColor color = Font()->Color();
        if (selected) color = clHighlightText;
        else if (m != FViewMonth || outOfRange || !Enabled()) color = clGrayText;
        canvas->Font()->SetColor(color);
        canvas->Brush()->SetStyle(bsClear);
        TRect text = r;
        canvas->TextRect(text, std::to_string(d), DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        // The frame comes after the highlight, so today stays marked when it is also the selected
        // day.
        if (day == today && FShowTodayCircle) {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(clRed);
            canvas->FrameRect(r);
        }
    }
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Font()->Assign(Font());
}

void TMonthCalendar::PaintToday(TCanvas* canvas) {
    if (!FShowToday) return;
    const TRect r = TodayRect();
    const TMetrics m = Metrics();
    int x = r.Left + 2;
    // A sample of the frame used in the grid stands before the text as its key, and the text moves
    // right by one cell to make room.
    if (FShowTodayCircle) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clRed);
        canvas->FrameRect({x, r.Top + 2, x + m.CellW - 4, r.Bottom - 2});
        x += m.CellW;
    }
    canvas->Font()->Assign(Font());
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    if (!Enabled()) canvas->Font()->SetColor(clGrayText);
    canvas->Brush()->SetStyle(bsClear);
    TRect text{x, r.Top, r.Right, r.Bottom};
    canvas->TextRect(text, "Today: " + DateToStr(tamarin::Date()), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Font()->Assign(Font());
}

void TMonthCalendar::Paint() {
    TCanvas* canvas = Canvas();
    TRect box{0, 0, Width(), Height()};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(box);
    if (FPopup) {
        canvas->Brush()->SetColor(clWindowFrame);
        canvas->FrameRect(box);
    } else {
        DrawEdge(canvas->Handle(), &box, EDGE_SUNKEN, BF_RECT);
    }
    PaintTitle(canvas);
    PaintDays(canvas);
    PaintToday(canvas);
    // A view stepped to another month may not hold the selected day; DayRect is then empty and no
    // focus rectangle is drawn. A popup does without one.
    if (Focused() && !FPopup) {
        TRect f = DayRect(FDate);
        if (!IsRectEmpty(f)) {
            InflateRect(f, -1, -1);
            canvas->DrawFocusRect(f);
        }
    }
}

// ---- input -------------------------------------------------------------------

void TMonthCalendar::Change() {
    if (OnChange) OnChange(this);
}

// Compares after SetDate because the clamp may have undone the move: Right on MaxDate changes
// nothing and raises no event. A popup stays silent here and reports through RequestClose.
void TMonthCalendar::SelectByUser(TDateTime day) {
    const TDateTime before = FDate;
    SetDate(day);
    if (FDate != before && !FPopup) Change();
}

// Merely asks: the owner behind OnCloseRequest has to close the popup, and take the date when
// picked is true.
void TMonthCalendar::RequestClose(bool picked) {
    if (OnCloseRequest) OnCloseRequest(picked);
}

// True means the key is used up, even when the date could not move.
bool TMonthCalendar::HandleKey(WORD key) {
    std::uint16_t y, m, d;
    DecodeDate(FDate, y, m, d);
    switch (key) {
        case VK_LEFT: SelectByUser(FDate - 1); return true;
        case VK_RIGHT: SelectByUser(FDate + 1); return true;
        case VK_UP: SelectByUser(FDate - 7); return true;
        case VK_DOWN: SelectByUser(FDate + 7); return true;
        case VK_PRIOR:
        case VK_NEXT: {
            // The same day a month back or on, the last of that month when shorter.
            int index = y * 12 + m - 1 + (key == VK_NEXT ? 1 : -1);
            // Month arithmetic over the turn of the year: January 2024 is index 24288, one back is
            // 24287, which is December 2023.
            const int ny = index / 12, nm = index % 12 + 1;
            if (ny < MinDateTimeYear || ny > MaxDateTimeYear) return true;
            // From 31 January one month on is 28 or 29 February; EncodeDate would have no 31
            // February to encode.
            SelectByUser(EncodeDate(ny, nm, std::min<int>(d, DaysInAMonth(ny, nm))));
            return true;
        }
        case VK_HOME: SelectByUser(EncodeDate(y, m, 1)); return true;
        case VK_END: SelectByUser(EncodeDate(y, m, DaysInAMonth(y, m))); return true;
        case VK_RETURN:
            // When embedded, Return and Escape are not used up and remain for others to act on.
            if (!FPopup) return false;
            RequestClose(true);
            return true;
        case VK_ESCAPE:
            if (!FPopup) return false;
            RequestClose(false);
            return true;
        default: return false;
    }
}

void TMonthCalendar::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call comes first, so a handler that sets Key to 0 keeps the calendar from
    // acting on it. Setting Key to 0 here marks it as used in turn.
    if (Key != 0 && Enabled() && HandleKey(Key)) Key = 0;
}

void TMonthCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && Enabled()) {
        const TPoint p{X, Y};
        // A press outside the popup gives it up without a choice, and the inherited handling is
        // skipped.
        if (FPopup && !RectContains(ClientRect(), p)) {
            RequestClose(false);
            return;
        }
        if (!FPopup && CanFocus() && !Focused()) SetFocus();
        TDateTime day;
        if (RectContains(PrevButtonRect(), p) || RectContains(NextButtonRect(), p)) {
            // The same value serves as the step in months and as the pressed state that PaintTitle
            // draws until MouseUp clears it.
            FPressed = RectContains(PrevButtonRect(), p) ? -1 : 1;
            StepView(FPressed);
        } else if (DayAt(p, day)) {
            // Days beyond the limits are shown grayed and cannot be chosen.
            if (Clamp(day) == day) {
                FDayPressed = true;
                SelectByUser(day);
            }
        } else if (RectContains(TodayRect(), p)) {
            // Today goes through the clamp like other dates, so when it lies beyond a limit the
            // limit's day is selected.
            FDayPressed = true;
            SelectByUser(tamarin::Date());
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TMonthCalendar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The flag is copied and cleared before the inherited call, so the press is finished by the
    // time handlers run.
    const bool picked = FDayPressed;
    FDayPressed = false;
    if (FPressed != 0) {
        FPressed = 0;
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !picked || !FPopup) return;
    // The release over the selected day (or Today) picks it.
    TDateTime day;
    const TPoint p{X, Y};
    // A release anywhere else leaves the popup open with the day selected.
    if ((DayAt(p, day) && day == FDate) || RectContains(TodayRect(), p)) RequestClose(true);
}

void TMonthCalendar::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        // Without this answer dialog navigation would take the arrow keys to move the focus. It
        // returns at once so that the inherited handling cannot replace the result.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate(); break;
        case WM_CAPTURECHANGED:
            // LParam is the window that gains the capture. When it goes elsewhere while the popup
            // is visible, the popup is given up; the visibility test keeps one that is already
            // hidden from asking again.
            if (FPopup && IsWindowVisible(Handle()) && reinterpret_cast<HWND>(Message.LParam) != Handle())
                RequestClose(false);
            break;
        case CM_FONTCHANGED:
            // The metrics are measured from the font and are taken anew at the next layout call;
            // the bounds stay as they are.
            FMetricsValid = false;
            Invalidate();
            break;
        case CM_ENABLEDCHANGED: Invalidate(); break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

// Date is given no default, since the constructor sets it to the current day. The 0.0 of MinDate
// and MaxDate stands for no limit, and the defaults of ParentColor and TabStop repeat what the
// constructor sets.
TAMARIN_REGISTER_CLASS(TMonthCalendar) {
    published.promote({"Align", "Color"});
    published.add("Date", &TMonthCalendar::Date, &TMonthCalendar::SetDate).Type("TDate");
    published.promote({"DragCursor", "DragMode", "Enabled"});
    published.add("FirstDayOfWeek", &TMonthCalendar::FirstDayOfWeek, &TMonthCalendar::SetFirstDayOfWeek)
        .Default(dowLocaleDefault);
    published.promote("Font");
    published.add("MaxDate", &TMonthCalendar::MaxDate, &TMonthCalendar::SetMaxDate).Type("TDate").Default(0.0);
    published.add("MinDate", &TMonthCalendar::MinDate, &TMonthCalendar::SetMinDate).Type("TDate").Default(0.0);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    published.add("ShowToday", &TMonthCalendar::ShowToday, &TMonthCalendar::SetShowToday).Default(true);
    published.add("ShowTodayCircle", &TMonthCalendar::ShowTodayCircle, &TMonthCalendar::SetShowTodayCircle)
        .Default(true);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote("Visible");
    published.event("OnChange", &TMonthCalendar::OnChange);
    published.promote({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                       "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"});
}

}  // namespace tamarin
