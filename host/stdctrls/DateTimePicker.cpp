/*
 * Implements a date or time edit box whose text is a row of fields cut from the current format
 * string, each selected, stepped or typed over on its own. One TDateTime holds the value, the
 * segment list is cached against the format, and a field index names the segment that keys act on.
 * Typed digits wait in a buffer until they are committed, so moving, stepping, dropping the
 * calendar and losing focus commit first. User edits of the date or time go through ChangeByUser,
 * which clamps, checks the box and fires OnChange, while the property setters clamp without an
 * event. While the calendar is down or free text is open, keys go there instead of to the fields.
 */
#include "host/stdctrls/DateTimePicker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "host/core/StrUtils.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Edges.h"
#include "host/gdi/Text.h"
#include "host/user/Frame.h"
#include "host/user/Geometry.h"
#include "host/user/Input.h"
#include "host/user/Timers.h"
#include "host/user/Windows.h"
#include "host/stdctrls/StdButtons.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

using TFieldKind = TDateTimePicker::TFieldKind;
using TSegment = TDateTimePicker::TSegment;

// Side of the square in pixels. TextLeft builds on it too, so a larger box also moves the text to
// the right.
constexpr int kCheckSize = 13;
// Holding an up-down half steps again after the first delay, then at the interval.
constexpr UINT_PTR kRepeatTimer = 0x7D71;
// Both times are in milliseconds, as SetTimer takes them. RepeatTimer changes from the first to
// the second on its first tick.
constexpr UINT kFirstRepeatDelay = 400;
constexpr UINT kRepeatInterval = 100;

// A canvas on a memory DC in a given font, for measuring outside painting.
class TMeasureCanvas {
public:
    // CreateCompatibleDC(nullptr) gives a memory DC that matches the screen, so text can be
    // measured before the control has a window.
    explicit TMeasureCanvas(TFont* font) : FDC(CreateCompatibleDC(nullptr)) {
        FCanvas.SetHandle(FDC);
        FCanvas.Font()->Assign(font);
    }
    ~TMeasureCanvas() {
        // Detach before DeleteDC, so that the canvas does not hold a deleted handle when its own
        // destructor runs.
        FCanvas.SetHandle(nullptr);
        DeleteDC(FDC);
    }
    TCanvas& operator*() { return FCanvas; }
    TCanvas* operator->() { return &FCanvas; }

private:
    HDC FDC;
    TCanvas FCanvas;
};

// Pads with leading zeros and never cuts: 7 at width 2 gives "07", 2024 at width 2 stays "2024".
std::string Padded(int value, int width) {
    std::string s = std::to_string(value);
    if (int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), '0');
    return s;
}

// Lowers the case of s alone, so the prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Literal text that follows literal text joins the same segment, so two literals never stand side
// by side in the list.
void AddLiteral(std::vector<TSegment>& out, std::string_view text) {
    if (!out.empty() && out.back().Kind == TFieldKind::Literal) out.back().Text += text;
    else out.push_back({TFieldKind::Literal, 0, std::string(text)});
}

// The format of FormatDateTime split into fields and literal text.
void Tokenise(std::string_view f, std::vector<TSegment>& out, bool& afterHour, int depth) {
    // A format may name another one, which is split in place into the same list. The top call has
    // depth 0 and the deepest depth 3; past that the specifier adds nothing, which ends the
    // recursion when ShortDateFormat itself contains ddddd.
    auto expand = [&](std::string_view inner) {
        if (depth < 3) Tokenise(inner, out, afterHour, depth + 1);
    };
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        const char lc = char(std::tolower(static_cast<unsigned char>(c)));
        // Quoted text runs to the next quote of the same kind, so "o'clock" in double quotes keeps
        // its apostrophe. Without a closing quote the rest of the format is literal.
        if (c == '\'' || c == '"') {
            const std::size_t end = f.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? f.size() : end;
            AddLiteral(out, f.substr(i + 1, stop - i - 1));
            i = stop == f.size() ? stop : stop + 1;
            continue;
        }
        if (lc == 'a') {
            constexpr std::string_view markers[] = {"am/pm", "ampm", "a/p"};
            const auto* marker = std::ranges::find_if(markers, [&](std::string_view m) { return StartsWithNoCase(f.substr(i), m); });
            if (marker == std::end(markers)) {
                // An a that starts none of the markers is plain text.
                AddLiteral(out, f.substr(i, 1));
                ++i;
            } else {
                // Length also tells SegmentText which marker this is: 5 for am/pm, 4 for ampm, 3
                // for a/p. Text keeps the letter case of the format.
                out.push_back({TFieldKind::AmPm, int(marker->size()), std::string(f.substr(i, marker->size()))});
                i += marker->size();
            }
            continue;
        }
        if (std::string_view("dmyhnszct").find(lc) != std::string_view::npos) {
            // A run of one letter, in either case, is a single specifier, and its length picks the
            // form.
            std::size_t n = 1;
            while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == lc) ++n;
            i += n;
            const int len = int(n);
            switch (lc) {
                case 'd':
                    // One or two letters give the day number, three or four the day name, five the
                    // short date format and six or more the long one.
                    if (len <= 2) out.push_back({TFieldKind::Day, len, {}});
                    else if (len <= 4) out.push_back({TFieldKind::Weekday, len, {}});
                    else expand(len == 5 ? ShortDateFormat : LongDateFormat);
                    afterHour = false;
                    break;
                case 'm':
                    // An m directly after an hour field means minutes, so hh:mm is hour and minute
                    // while dd/mm is day and month. Literal text between them leaves the flag
                    // alone, and the first m clears it, so a later m is a month again.
                    if (afterHour && len <= 2) out.push_back({TFieldKind::Minute, len, {}});
                    else out.push_back({TFieldKind::Month, std::min(len, 4), {}});
                    afterHour = false;
                    break;
                case 'y':
                    // One or two letters show a two-digit year, three or more the full year.
                    out.push_back({TFieldKind::Year, len <= 2 ? 2 : 4, {}});
                    afterHour = false;
                    break;
                case 'h':
                    out.push_back({TFieldKind::Hour, std::min(len, 2), {}});
                    afterHour = true;
                    break;
                case 'n':
                    out.push_back({TFieldKind::Minute, std::min(len, 2), {}});
                    afterHour = false;
                    break;
                case 's':
                    out.push_back({TFieldKind::Second, std::min(len, 2), {}});
                    afterHour = false;
                    break;
                case 'z': out.push_back({TFieldKind::Millisecond, len >= 3 ? 3 : 1, {}}); break;
                case 't': expand(len == 1 ? ShortTimeFormat : LongTimeFormat); break;
                case 'c':
                    expand(ShortDateFormat);
                    AddLiteral(out, " ");
                    expand(LongTimeFormat);
                    break;
                default: break;
            }
            continue;
        }
        // The slash and colon stand for the configured separators. Segments puts both separators
        // in its cache key because their values end up in the literals here.
        if (c == '/') AddLiteral(out, std::string(1, DateSeparator));
        else if (c == ':') AddLiteral(out, std::string(1, TimeSeparator));
        else AddLiteral(out, f.substr(i, 1));
        ++i;
    }
}

// A TDateTime taken apart so that one part can change while the others stay. StepField and
// CommitTyped both go through Decode, an edit and Encode.
struct TParts {
    std::uint16_t Year, Month, Day, Hour, Min, Sec, MSec;
};

TParts Decode(TDateTime value) {
    TParts p{};
    DecodeDateTime(value, p.Year, p.Month, p.Day, p.Hour, p.Min, p.Sec, p.MSec);
    return p;
}

// The day is cut to the length of the month, since a change of month or year can leave it too
// large: 31 January stepped to February becomes 28 or 29 February.
TDateTime Encode(const TParts& p) {
    const int day = std::min<int>(p.Day, DaysInAMonth(p.Year, p.Month));
    return EncodeDateTime(p.Year, p.Month, day, p.Hour, p.Min, p.Sec, p.MSec);
}

// The remainder in C++ takes the sign of the dividend, so count is added before a second
// remainder: -1 with count 12 gives -1, then 11. The result is in 0 to count - 1, for a count
// above zero.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

// A two-digit year in the window of years the format settings name.
int WindowedYear(int twoDigits) {
    std::uint16_t y, m, d;
    DecodeDate(tamarin::Date(), y, m, d);
    // Without a window the year falls in the current century.
    if (TwoDigitYearCenturyWindow <= 0) return y / 100 * 100 + twoDigits;
    const int start = y - TwoDigitYearCenturyWindow;
    // With the current year 2024 and a window of 50, start is 1974. Typing 80 gives 1980, which
    // stands; typing 30 gives 1930, which is before start and becomes 2030.
    int year = start / 100 * 100 + twoDigits;
    if (year < start) year += 100;
    return std::clamp(year, MinDateTimeYear, MaxDateTimeYear);
}

// A triangle pointing up or down, rows of 2 * rows - 1 ... 1 pixels.
void DrawArrow(TCanvas* canvas, const TRect& r, bool up, int rows, bool pressed, bool enabled) {
    const int shift = pressed ? 1 : 0;
    // An odd width has a true middle pixel; with an even width the arrow sits half a pixel to the
    // left.
    const int cx = r.Left + (r.Right - r.Left - 1) / 2 + shift;
    const int cy = r.Top + (r.Bottom - r.Top - rows) / 2 + shift;
    auto glyph = [&](int d, TColor color) {
        canvas->Brush()->SetColor(color);
        for (int i = 0; i < rows; ++i) {
            // Half the row width without the middle pixel. For a down arrow of 4 rows it runs 3,
            // 2, 1, 0, giving rows of 7, 5, 3 and 1 pixels.
            const int half = up ? i : rows - 1 - i;
            canvas->FillRect({cx - half + d, cy + i + d, cx + half + 1 + d, cy + i + 1 + d});
        }
    };
    if (enabled) glyph(0, clBtnText);
    else {
        // The highlight copy lies one pixel down and right and is drawn first, so that the shadow
        // copy covers it and the arrow looks etched.
        glyph(1, clBtnHighlight);
        glyph(0, clBtnShadow);
    }
}

// The edge is drawn on a copy of r because DrawEdge takes a rectangle it may modify.
void DrawButtonFace(TCanvas* canvas, const TRect& r, bool pressed) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    TRect edge = r;
    DrawEdge(canvas->Handle(), &edge, EDGE_RAISED, pressed ? BF_RECT | BF_FLAT : BF_RECT);
}

}  // namespace

// ---- construction ------------------------------------------------------------

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csClickEvents, csDoubleClicks, csOpaque, csFixedHeight};
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    FDateTime = Now();
    // The picker is the owner, so the calendar is freed with the owned components and needs no
    // delete of its own.
    FCalendar = new TMonthCalendar(this);
    FCalendar->SetVisible(false);
    FCalendar->SetTabStop(false);
    FCalendar->SetPopup(true);
    FCalendar->SetParentFont(false);
    FCalendar->OnCloseRequest = [this](bool picked) { CloseCalendar(picked); };
    // The height of 0 is ignored; SetBounds works it out from the font.
    SetBounds(0, 0, 186, 0);
    FField = FirstEditable();
}

TDateTimePicker::~TDateTimePicker() {
    // The calendar goes with the owned components in BeginDestroy; it must
    // not call back into a picker that is being destroyed. A descendant
    // that began the destruction has freed it already.
    if (!Destroying()) {
        FCalendar->OnCloseRequest = nullptr;
        if (FDropped && FCalendar->HandleAllocated() && GetCapture() == FCalendar->Handle()) ReleaseCapture();
    }
    // CloseCalendar and the message handlers test FDropped, so it has to be false before messages
    // from the teardown can lead them to the calendar.
    FDropped = false;
    BeginDestroy();
}

// Zero marks a height not yet measured, so the result is kept at 1 or more; a measured zero would
// be taken again on each call. CM_FONTCHANGED resets the cache.
int TDateTimePicker::FontHeight() const {
    if (FFontHeight == 0) FFontHeight = std::max(1, TMeasureCanvas(Font())->TextHeight("Wg"));
    return FFontHeight;
}

// The requested height is ignored, since the font alone decides it. A font height of 13 gives a
// control of 21 pixels, with 4 above and below the text.
void TDateTimePicker::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    (void)AHeight;
    TCustomControl::SetBounds(ALeft, ATop, AWidth, FontHeight() + 8);
}

// ---- the value -----------------------------------------------------------------

TDateTime TDateTimePicker::Clamp(TDateTime value) const {
    // NaN and infinity cannot be clamped to a date, so the present value stays.
    if (!std::isfinite(value)) return FDateTime;
    value = std::clamp(value, MinDateTime, MaxDateTime);
    const TDateTime day = std::trunc(value);
    // In a TDateTime before day zero the fraction still counts forward from midnight: -1.25 is day
    // -1 at 06:00. Hence the day is truncated and the time is the absolute difference.
    const TDateTime time = std::fabs(value - day);
    // Limits compare whole days, zero means no limit, and the time of day is kept. With a minimum
    // of day 45000, the value 44990.75 moves to day 45000 at 18:00.
    if (FMinDate != 0 && day < std::trunc(FMinDate)) return ComposeDateTime(std::trunc(FMinDate), time);
    if (FMaxDate != 0 && day > std::trunc(FMaxDate)) return ComposeDateTime(std::trunc(FMaxDate), time);
    return value;
}

// Setting the value from code drops half-typed digits, so that they are not committed over the new
// value later. It fires no OnChange and leaves the check box as it is.
void TDateTimePicker::SetDateTime(TDateTime value) {
    FTyped.clear();
    FDateTime = Clamp(value);
    Invalidate();
}

TDateTime TDateTimePicker::Date() const { return std::trunc(FDateTime); }

TDateTime TDateTimePicker::Time() const { return std::fabs(FDateTime - std::trunc(FDateTime)); }

void TDateTimePicker::SetDate(TDateTime value) { SetDateTime(ComposeDateTime(value, Time())); }

void TDateTimePicker::SetTime(TDateTime value) { SetDateTime(ComposeDateTime(Date(), value)); }

// Zero removes the limit. A minimum after the maximum throws before anything is stored; otherwise
// the current value is clamped again, since it may now lie out of range.
void TDateTimePicker::SetMinDate(TDateTime value) {
    if (value != 0 && FMaxDate != 0 && std::trunc(value) > std::trunc(FMaxDate))
        throw EInvalidOperation("Date exceeds maximum of " + DateToStr(FMaxDate));
    FMinDate = value;
    SetDateTime(FDateTime);
}

// Holds the same rule as SetMinDate from the other end. To move both limits past the old range,
// set the maximum first when going later and the minimum first when going earlier.
void TDateTimePicker::SetMaxDate(TDateTime value) {
    if (value != 0 && FMinDate != 0 && std::trunc(value) < std::trunc(FMinDate))
        throw EInvalidOperation("Date is less than minimum of " + DateToStr(FMinDate));
    FMaxDate = value;
    SetDateTime(FDateTime);
}

// Fires no OnChange, unlike ToggleChecked, which serves the user's clicks and the space bar.
void TDateTimePicker::SetChecked(bool value) {
    FChecked = value;
    Invalidate();
}

void TDateTimePicker::SetShowCheckbox(bool value) {
    FShowCheckbox = value;
    Invalidate();
}

void TDateTimePicker::SetKind(TDateTimeKind value) {
    if (value == FKind) return;
    if (FDropped) CloseCalendar(false);
    FKind = value;
    FTyped.clear();
    // The old index and typed digits belong to the segments of the previous format, where the same
    // index could be another kind of field.
    FField = FirstEditable();
    Invalidate();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat value) {
    FDateFormat = value;
    FTyped.clear();
    FField = FirstEditable();
    Invalidate();
}

void TDateTimePicker::SetDateMode(TDTDateMode value) {
    if (FDropped) CloseCalendar(false);
    FDateMode = value;
    Invalidate();
}

// The comparison comes after clamping, so a step that a limit takes back raises no event. Editing
// an unchecked picker checks it, and that counts as a change even with an equal value. The state
// is stored before Change, so a handler reads the new one.
void TDateTimePicker::ChangeByUser(TDateTime value) {
    value = Clamp(value);
    const bool changed = value != FDateTime || !FChecked;
    FDateTime = value;
    FChecked = true;
    Invalidate();
    if (changed) Change();
}

void TDateTimePicker::ToggleChecked() {
    FChecked = !FChecked;
    Invalidate();
    Change();
}

// ---- fields --------------------------------------------------------------------

std::string TDateTimePicker::FormatString() const {
    if (FKind == dtkTime) return LongTimeFormat;
    return FDateFormat == dfLong ? LongDateFormat : ShortDateFormat;
}

// The format settings are global and can change without notice, so each call builds a key from the
// format and both separators and splits the format again if it differs. References to the list and
// its segments last until that rebuild.
const std::vector<TSegment>& TDateTimePicker::Segments() const {
    const std::string key = FormatString() + '\n' + DateSeparator + TimeSeparator;
    if (key != FSegmentsFormat || FSegments.empty()) {
        FSegments.clear();
        bool afterHour = false;
        Tokenise(FormatString(), FSegments, afterHour, 0);
        // The list is never left empty, so index 0 always exists and the emptiness test above does
        // not force a rebuild on each call.
        if (FSegments.empty()) AddLiteral(FSegments, " ");
        FSegmentsFormat = key;
    }
    return FSegments;
}

// An AM/PM marker anywhere in the format puts the hour field on the 12-hour clock, even when the
// marker comes before the hour.
bool TDateTimePicker::TwelveHour() const {
    return std::ranges::any_of(Segments(), [](const TSegment& s) { return s.Kind == TFieldKind::AmPm; });
}

// With no editable segment the result is 0.
int TDateTimePicker::FirstEditable() const {
    const auto& segs = Segments();
    for (int i = 0; i < int(segs.size()); ++i)
        if (segs[std::size_t(i)].Editable()) return i;
    return 0;
}

std::string TDateTimePicker::SegmentText(const TSegment& s) const {
    const auto& segs = Segments();
    // The field being typed in is found by address, so s has to be an element of Segments and not
    // a copy. Its digits appear as typed, without padding. The size test is there because changed
    // format settings can leave FField past the end.
    if (!FTyped.empty() && FField < int(segs.size()) && &segs[std::size_t(FField)] == &s) return FTyped;
    const TParts p = Decode(FDateTime);
    switch (s.Kind) {
        case TFieldKind::Literal: return s.Text;
        case TFieldKind::Weekday: {
            // DayOfWeek counts from 1, the name arrays from 0.
            const std::size_t dow = std::size_t(DayOfWeek(FDateTime) - 1);
            return s.Length == 3 ? ShortDayNames[dow] : LongDayNames[dow];
        }
        case TFieldKind::Day: return Padded(p.Day, s.Length);
        case TFieldKind::Month:
            if (s.Length == 3) return ShortMonthNames[p.Month - 1u];
            if (s.Length == 4) return LongMonthNames[p.Month - 1u];
            return Padded(p.Month, s.Length);
        case TFieldKind::Year: return s.Length == 2 ? Padded(p.Year % 100, 2) : Padded(p.Year, 4);
        case TFieldKind::Hour: {
            int h = p.Hour;
            // Hours 0 and 12 both read 12, and 13 reads 1.
            if (TwelveHour()) h = h % 12 == 0 ? 12 : h % 12;
            return Padded(h, s.Length);
        }
        case TFieldKind::Minute: return Padded(p.Min, s.Length);
        case TFieldKind::Second: return Padded(p.Sec, s.Length);
        case TFieldKind::Millisecond: return Padded(p.MSec, s.Length);
        case TFieldKind::AmPm: {
            const bool pm = p.Hour >= 12;
            // The ampm form uses the configured strings and falls back to AM and PM where they are
            // empty.
            if (s.Length == 4) {
                const std::string& marker = pm ? TimePMString : TimeAMString;
                return marker.empty() ? (pm ? "PM" : "AM") : marker;
            }
            // The other two forms cut their half out of the format's own text: in AM/PM the second
            // half starts at index 3, in a/p at index 2.
            if (s.Length == 5) return s.Text.substr(pm ? 3 : 0, 2);
            return s.Text.substr(pm ? 2 : 0, 1);
        }
    }
    return {};
}

std::string TDateTimePicker::DisplayText() const {
    std::string text;
    for (const TSegment& s : Segments()) text += SegmentText(s);
    return text;
}

void TDateTimePicker::SetSelectedField(int segment) {
    const auto& segs = Segments();
    if (segment < 0 || segment >= int(segs.size()) || !segs[std::size_t(segment)].Editable()) return;
    // Commit while FField still names the field in which the digits were typed.
    CommitTyped();
    FField = segment;
    Invalidate();
}

void TDateTimePicker::MoveField(int delta, bool wrap) {
    CommitTyped();
    const auto& segs = Segments();
    const int count = int(segs.size());
    int i = FField;
    // At most one round of the list, so the loop ends even when nothing is editable. Without wrap,
    // running off either end keeps the current field.
    for (int step = 0; step < count; ++step) {
        i += delta;
        if (i < 0 || i >= count) {
            if (!wrap) return;
            // In dd/mm/yyyy the segments are 0 to 4 with literals at 1 and 3. Going right from the
            // year at 4 gives 5, which wraps to the day at 0.
            i = Wrap(i, count);
        }
        if (segs[std::size_t(i)].Editable()) {
            FField = i;
            Invalidate();
            return;
        }
    }
}

// Changes the selected field alone, with no carry: minute 59 stepped up becomes 0 and the hour
// stays. Pending digits are committed first, so the step starts from what the user sees.
void TDateTimePicker::StepField(int delta) {
    CommitTyped();
    const auto& segs = Segments();
    if (FField >= int(segs.size())) return;
    TParts p = Decode(FDateTime);
    switch (segs[std::size_t(FField)].Kind) {
        // Days count from 1, so they are shifted to 0 for Wrap and back: 31 January plus 1 wraps
        // 31 over 31 to 0, which is day 1.
        case TFieldKind::Day: p.Day = std::uint16_t(Wrap(p.Day - 1 + delta, DaysInAMonth(p.Year, p.Month)) + 1); break;
        case TFieldKind::Month: p.Month = std::uint16_t(Wrap(p.Month - 1 + delta, 12) + 1); break;
        // The year stops at its limits instead of wrapping round.
        case TFieldKind::Year: p.Year = std::uint16_t(std::clamp(p.Year + delta, MinDateTimeYear, MaxDateTimeYear)); break;
        case TFieldKind::Hour:
            // On the 12-hour clock the half of the day is kept: 23 plus 1 is 12 + Wrap(12, 12), so
            // 11 PM goes to 12 PM and not to midnight.
            if (TwelveHour()) p.Hour = std::uint16_t(p.Hour / 12 * 12 + Wrap(p.Hour % 12 + delta, 12));
            else p.Hour = std::uint16_t(Wrap(p.Hour + delta, 24));
            break;
        case TFieldKind::Minute: p.Min = std::uint16_t(Wrap(p.Min + delta, 60)); break;
        case TFieldKind::Second: p.Sec = std::uint16_t(Wrap(p.Sec + delta, 60)); break;
        // With two halves, both directions do the same, so delta is not used.
        case TFieldKind::AmPm: p.Hour = std::uint16_t((p.Hour + 12) % 24); break;
        default: return;
    }
    ChangeByUser(Encode(p));
}

void TDateTimePicker::TypeDigit(int digit) {
    const auto& segs = Segments();
    if (FField >= int(segs.size())) return;
    const TSegment& s = segs[std::size_t(FField)];
    // digits is how many the field takes at most, most the largest value that makes sense in it.
    int digits = 2, most = 0;
    switch (s.Kind) {
        case TFieldKind::Day: most = 31; break;
        case TFieldKind::Month: most = 12; break;
        case TFieldKind::Year:
            digits = s.Length == 2 ? 2 : 4;
            most = s.Length == 2 ? 99 : MaxDateTimeYear;
            break;
        case TFieldKind::Hour: most = TwelveHour() ? 12 : 23; break;
        case TFieldKind::Minute:
        case TFieldKind::Second: most = 59; break;
        default: return;
    }
    FTyped += char('0' + digit);
    const int n = std::stoi(FTyped);
    Invalidate();
    // The field is finished when it is full or when one more digit could not fit. For a day, 4 is
    // committed at once because 40 is over 31, while 3 waits for a second digit. This also keeps
    // the buffer to four digits at most, well inside the range of stoi.
    if (int(FTyped.size()) >= digits || n * 10 > most) {
        CommitTyped();
        MoveField(1, false);
    }
}

void TDateTimePicker::CommitTyped() {
    if (FTyped.empty()) return;
    // The buffer is emptied before the value changes, because an OnChange handler may lead back
    // here and would otherwise commit the same digits twice.
    const std::string typed = std::exchange(FTyped, {});
    Invalidate();
    const auto& segs = Segments();
    if (FField >= int(segs.size())) return;
    const int n = std::stoi(typed);
    TParts p = Decode(FDateTime);
    switch (segs[std::size_t(FField)].Kind) {
        case TFieldKind::Day:
            // A zero names no day, so the typed digits are dropped and the old value shows again.
            if (n < 1) return;
            // Cut to the month now shown: 31 typed in April gives 30.
            p.Day = std::uint16_t(std::min(n, DaysInAMonth(p.Year, p.Month)));
            break;
        case TFieldKind::Month:
            if (n < 1) return;
            p.Month = std::uint16_t(std::min(n, 12));
            break;
        case TFieldKind::Year:
            // One or two digits go through the century window even in a four-digit field; three or
            // four are taken as they stand.
            if (typed.size() <= 2) p.Year = std::uint16_t(WindowedYear(n));
            else if (n < MinDateTimeYear) return;
            else p.Year = std::uint16_t(n);
            break;
        case TFieldKind::Hour:
            if (TwelveHour()) {
                if (n < 1 || n > 12) return;
                // The typed hour stays in the present half of the day: 3 gives 15 in the
                // afternoon, and 12 gives 0 in the morning or 12 in the afternoon.
                p.Hour = std::uint16_t(n % 12 + (p.Hour >= 12 ? 12 : 0));
            } else {
                p.Hour = std::uint16_t(std::min(n, 23));
            }
            break;
        case TFieldKind::Minute: p.Min = std::uint16_t(std::min(n, 59)); break;
        case TFieldKind::Second: p.Sec = std::uint16_t(std::min(n, 59)); break;
        default: return;
    }
    ChangeByUser(Encode(p));
}

// ---- events --------------------------------------------------------------------

void TDateTimePicker::Change() {
    if (OnChange) OnChange(this);
}

void TDateTimePicker::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TDateTimePicker::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

// ---- the drop-down calendar ----------------------------------------------------

void TDateTimePicker::SetDroppedDown(bool value) {
    if (!value) {
        CloseCalendar(false);
        return;
    }
    if (FDropped || !HasDropButton() || !Enabled()) return;
    // Digits still pending have to reach FDateTime now, since the calendar opens on that value
    // below.
    CommitTyped();
    DropDown();
    // The OnDropDown handler may have begun destroying the picker, and then nothing must be
    // opened.
    if (Destroying()) return;
    TCustomForm* form = GetParentForm(this);
    FCalendar->SetPopupParent(form ? form->Handle() : nullptr);
    FCalendar->Font()->Assign(Font());
    FCalendar->SetMinDate(FMinDate);
    FCalendar->SetMaxDate(FMaxDate);
    FCalendar->SetDate(FDateTime);
    const TSize size = FCalendar->NaturalSize();
    TPoint at = ClientToScreen({0, Height()});
    // Right alignment puts the calendar's right edge on the picker's right edge.
    if (FCalAlignment == dtaRight) at.x = ClientToScreen({Width(), 0}).x - size.cx;
    // If the calendar would pass the bottom of the screen, it goes above the picker. With a top of
    // 700, a height of 160 and a screen of 768, 860 is too far down.
    if (at.y + size.cy > GetSystemMetrics(SM_CYSCREEN)) at.y = ClientToScreen({0, -size.cy}).y;
    // The maximum with 0 is applied last, so a calendar wider than the screen keeps its left edge
    // visible.
    at.x = std::max(0, std::min(at.x, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    HWND h = FCalendar->Handle();
    FCalendar->SetBounds(at.x, at.y, size.cx, size.cy);
    // Set before SetCapture, because a WM_CAPTURECHANGED that reaches the picker with FDropped
    // false runs StopRepeat, which would show the button released.
    FDropped = true;
    // SWP_NOACTIVATE leaves the focus on the picker. It passes keys on to the calendar, and losing
    // the focus would close the calendar again.
    SetWindowPos(h, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    FCalendar->Invalidate();
    // The capture lets the calendar receive mouse input outside its own window as well.
    SetCapture(h);
    Invalidate();
}

void TDateTimePicker::CloseCalendar(bool picked) {
    if (!FDropped) return;
    // Cleared first, since releasing the capture, hiding the window or an event handler can lead
    // back here; the second call then returns at once.
    FDropped = false;
    FButtonDown = 0;
    if (GetCapture() == FCalendar->Handle()) ReleaseCapture();
    ShowWindow(FCalendar->Handle(), SW_HIDE);
    Invalidate();
    // A picked day keeps the time of day. The value is stored and OnChange fired before OnCloseUp,
    // which also comes when nothing was picked.
    if (picked) ChangeByUser(ComposeDateTime(FCalendar->Date(), Time()));
    CloseUp();
}

// ---- free text -----------------------------------------------------------------

void TDateTimePicker::FinishFreeText(bool accept) {
    if (!FFreeText) return;
    // Cleared before the event below: if a handler moves the focus, WM_KILLFOCUS calls this method
    // again, and that call must find nothing to finish.
    FFreeText = false;
    const std::string text = std::exchange(FFreeTextBuffer, {});
    Invalidate();
    if (!accept) return;
    TDateTime parsed = 0;
    bool ok = FKind == dtkDate ? TryStrToDate(text, parsed) : TryStrToTime(text, parsed);
    // Text that cannot be parsed leaves value at the present date and time. A parsed date keeps
    // the current time, and a parsed time the current date.
    TDateTime value = !ok ? FDateTime : FKind == dtkDate ? ComposeDateTime(parsed, Time()) : ComposeDateTime(Date(), parsed);
    // The event comes for good and bad text alike, and ok is tested after it.
    if (OnUserInput) OnUserInput(this, text, value, ok);
    if (ok) ChangeByUser(value);
}

// ---- geometry and painting -------------------------------------------------------

TRect TDateTimePicker::CheckboxRect() const {
    // The empty rectangle of a hidden check box keeps MouseDown from finding a hit there.
    if (!FShowCheckbox) return {};
    const int top = (Height() - kCheckSize) / 2;
    return {4, top, 4 + kCheckSize, top + kCheckSize};
}

// As wide as a vertical scroll bar and 2 pixels inside the control, which leaves room for the
// sunken edge.
TRect TDateTimePicker::ButtonRect() const {
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    return {Width() - 2 - w, 2, Width() - 2, Height() - 2};
}

int TDateTimePicker::TextLeft() const { return FShowCheckbox ? CheckboxRect().Right + 4 : 4; }

// Adds up the widths of the segments to the left, as Paint does while drawing, so a click lands on
// the field seen there. Digits being typed count at their present width.
TRect TDateTimePicker::SegmentRect(int segment) const {
    const auto& segs = Segments();
    if (segment < 0 || segment >= int(segs.size())) return {};
    TMeasureCanvas canvas(Font());
    int x = TextLeft();
    for (int i = 0; i < segment; ++i) x += canvas->TextWidth(SegmentText(segs[std::size_t(i)]));
    const int top = (Height() - FontHeight()) / 2;
    return {x, top, x + canvas->TextWidth(SegmentText(segs[std::size_t(segment)])), top + FontHeight()};
}

// FButtonDown is 1 for the drop button or the upper half, -1 for the lower half and 0 when nothing
// is pressed.
void TDateTimePicker::PaintButtons(TCanvas* canvas) {
    const TRect r = ButtonRect();
    if (HasDropButton()) {
        DrawButtonFace(canvas, r, FButtonDown != 0);
        DrawArrow(canvas, r, false, 4, FButtonDown != 0, Enabled());
        return;
    }
    const TRect up = UpDownHalf(1), down = UpDownHalf(-1);
    DrawButtonFace(canvas, up, FButtonDown > 0);
    DrawArrow(canvas, up, true, 3, FButtonDown > 0, Enabled());
    DrawButtonFace(canvas, down, FButtonDown < 0);
    DrawArrow(canvas, down, false, 3, FButtonDown < 0, Enabled());
}

void TDateTimePicker::Paint() {
    TCanvas* canvas = Canvas();
    TRect box{0, 0, Width(), Height()};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    canvas->FillRect(box);
    TRect edge = box;
    DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);

    if (FShowCheckbox) {
        DrawCheckBox(canvas, CheckboxRect(), FChecked, !Enabled(), !Enabled());
    }

    canvas->Font()->Assign(Font());
    // An unchecked box greys the text like a disabled control and also hides the field highlight.
    const bool gray = !Enabled() || (FShowCheckbox && !FChecked);
    const TColor textColor = gray ? clGrayText : Font()->Color();
    const int top = (Height() - FontHeight()) / 2;
    const TRect clip{2, 2, ButtonRect().Left, Height() - 2};
    int x = TextLeft();
    if (FFreeText) {
        canvas->Font()->SetColor(textColor);
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextRect(clip, x, top, FFreeTextBuffer);
        x += canvas->TextWidth(FFreeTextBuffer);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clWindowText);
        // A bar one pixel wide serves as the caret. It stands at the end because free text is
        // added and deleted there.
        canvas->FillRect({x, top, x + 1, top + FontHeight()});
    } else {
        const bool focused = Focused() && !gray;
        const auto& segs = Segments();
        for (int i = 0; i < int(segs.size()); ++i) {
            const std::string text = SegmentText(segs[std::size_t(i)]);
            const int w = canvas->TextWidth(text);
            const bool selected = focused && i == FField;
            if (selected) {
                canvas->Brush()->SetStyle(bsSolid);
                canvas->Brush()->SetColor(clHighlight);
                // FillRect is not given the clip rectangle that TextRect gets, so the highlight is
                // cut by hand to stay off the border and the buttons.
                canvas->FillRect({std::max(x, clip.Left), top, std::min(x + w, clip.Right), top + FontHeight()});
            }
            canvas->Font()->SetColor(selected ? clHighlightText : textColor);
            // With a clear brush the text does not paint over the highlight just filled.
            canvas->Brush()->SetStyle(bsClear);
            canvas->TextRect(clip, x, top, text);
            x += w;
        }
    }
    canvas->Brush()->SetStyle(bsSolid);
    PaintButtons(canvas);
}

// ---- input -----------------------------------------------------------------------

void TDateTimePicker::KeyDown(WORD& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call comes first, and a key that is 0 after it has been used up already.
    if (Key == 0 || !Enabled()) return;
    const bool alt = Shift.Contains(ssAlt);
    const bool dropKey = Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP));
    if (FFreeText) {
        if (Key == VK_RETURN || Key == VK_ESCAPE) {
            FinishFreeText(Key == VK_RETURN);
            Key = 0;
        }
        // Other keys stay unhandled here, so their characters still arrive in KeyPress.
        return;
    }
    if (FDropped) {
        if (dropKey) CloseCalendar(false);
        else FCalendar->HandleKey(Key);
        // The calendar has no focus of its own and gets its keys from here. While it is down each
        // key is used up, so none can edit a field behind it.
        Key = 0;
        return;
    }
    switch (Key) {
        case VK_LEFT: MoveField(-1, true); break;
        case VK_RIGHT: MoveField(1, true); break;
        case VK_UP:
        case VK_DOWN:
            if (alt) SetDroppedDown(true);
            else StepField(Key == VK_UP ? 1 : -1);
            break;
        case VK_F4: SetDroppedDown(true); break;
        case VK_F2:
            if (!FParseInput) return;
            // Commit first, so that the free text starts from the finished value and not from
            // half-typed digits.
            CommitTyped();
            FFreeText = true;
            FFreeTextBuffer = DisplayText();
            Invalidate();
            break;
        default: return;
    }
    // Zero marks the key as handled. Keys the switch does not know have returned before this and
    // keep their value.
    Key = 0;
}

void TDateTimePicker::KeyPress(char32_t& Key) {
    TCustomControl::KeyPress(Key);
    if (Key == 0 || !Enabled() || FDropped) return;
    if (FFreeText) {
        if (Key == 8) {
            // Key 8 is backspace, and the buffer is UTF-8. Trailing bytes of the form 10xxxxxx go
            // first, then the lead byte, so one press removes a whole character: for C3 A9, first
            // A9 and then C3.
            while (!FFreeTextBuffer.empty() && (static_cast<unsigned char>(FFreeTextBuffer.back()) & 0xC0) == 0x80)
                FFreeTextBuffer.pop_back();
            if (!FFreeTextBuffer.empty()) FFreeTextBuffer.pop_back();
        } else if (Key >= 0x20 && Key != 0x7F) {
            FFreeTextBuffer += Utf8Encode(Key);
        }
        Invalidate();
        return;
    }
    if (Key >= U'0' && Key <= U'9') {
        TypeDigit(int(Key - U'0'));
        return;
    }
    // Both the usual separator and the configured one move on, so 1/2/2024 can be typed straight
    // through; MoveField commits the single digit before it moves.
    const bool separator = FKind == dtkDate ? (Key == U'/' || Key == char32_t(DateSeparator))
                                            : (Key == U':' || Key == char32_t(TimeSeparator));
    if (separator) {
        MoveField(1, false);
        return;
    }
    if (Key == U' ' && FShowCheckbox) {
        ToggleChecked();
        return;
    }
    if (Key == 8) {
        // Backspace discards all pending digits, and the field shows its stored value again.
        FTyped.clear();
        Invalidate();
        return;
    }
    // 'a' or 'p' (the first letters of the markers) on the AM/PM field.
    const auto& segs = Segments();
    // The test for a key below 0x80 keeps the argument within what tolower accepts.
    if (FField < int(segs.size()) && segs[std::size_t(FField)].Kind == TFieldKind::AmPm && Key < 0x80) {
        const char typed = char(std::tolower(int(Key)));
        const bool pm = Decode(FDateTime).Hour >= 12;
        // Stepping the marker switches the half of the day, so a letter for the half already shown
        // does nothing.
        if ((typed == 'a' && pm) || (typed == 'p' && !pm)) StepField(1);
    }
}

void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && Enabled()) {
        if (CanFocus() && !Focused()) SetFocus();
        const TPoint p{X, Y};
        // A click inside the control accepts the free text, while losing the focus discards it. It
        // comes before the hit test, because the click then acts on the fields.
        if (FFreeText) FinishFreeText(true);
        if (RectContains(CheckboxRect(), p)) {
            ToggleChecked();
        } else if (RectContains(ButtonRect(), p)) {
            if (HasDropButton()) {
                // Keeps the button drawn pressed while the calendar is down. CloseCalendar clears
                // it, or StopRepeat on mouse up if the calendar did not open.
                FButtonDown = 1;
                SetDroppedDown(true);
            } else {
                FButtonDown = RectContains(UpDownHalf(1), p) ? 1 : -1;
                // With the capture the release is seen even outside the control, and so the repeat
                // ends.
                SetMouseCapture(true);
                // One step at once, the next after the first delay, then one per interval.
                StepField(FButtonDown);
                FRepeating = false;
                SetTimer(Handle(), kRepeatTimer, kFirstRepeatDelay, nullptr);
            }
        } else {
            // The field under the mouse, or the nearest editable one after it.
            const auto& segs = Segments();
            for (int i = 0; i < int(segs.size()); ++i) {
                // A click to the right of the text counts as one on the last segment.
                if (X < SegmentRect(i).Right || i == int(segs.size()) - 1) {
                    for (int j = i; j < int(segs.size()); ++j)
                        if (segs[std::size_t(j)].Editable()) {
                            SetSelectedField(j);
                            break;
                        }
                    break;
                }
            }
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

// The middle row belongs to the lower half, so the halves meet without overlapping: for a button
// from 2 to 19 the upper one covers 2 to 10 and the lower one 10 to 19.
TRect TDateTimePicker::UpDownHalf(int direction) const {
    const TRect r = ButtonRect();
    const int mid = (r.Top + r.Bottom) / 2;
    return direction > 0 ? TRect{r.Left, r.Top, r.Right, mid} : TRect{r.Left, mid, r.Right, r.Bottom};
}

// Can run twice for one release, as giving up the capture in MouseUp brings WM_CAPTURECHANGED; the
// second run finds nothing pressed. With the calendar down the button stays pressed, and
// CloseCalendar resets it.
void TDateTimePicker::StopRepeat() {
    if (HandleAllocated()) KillTimer(Handle(), kRepeatTimer);
    FRepeating = false;
    if (FButtonDown != 0 && !FDropped) {
        FButtonDown = 0;
        Invalidate();
    }
}

void TDateTimePicker::RepeatTimer() {
    if (FButtonDown == 0 || FDropped) {
        StopRepeat();
        return;
    }
    if (!FRepeating) {
        FRepeating = true;
        // SetTimer with the same id replaces the running timer, so the first delay gives way to
        // the shorter interval.
        SetTimer(Handle(), kRepeatTimer, kRepeatInterval, nullptr);
    }
    // Only while the mouse stays on the half it pressed.
    TPoint cursor;
    GetCursorPos(&cursor);
    // Off the half the timer keeps running without stepping, so the steps resume when the mouse
    // comes back.
    if (RectContains(UpDownHalf(FButtonDown), ScreenToClient(cursor))) StepField(FButtonDown);
}

void TDateTimePicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (!FDropped) StopRepeat();
    if (MouseCapture()) SetMouseCapture(false);
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TDateTimePicker::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE:
            // Arrows and characters are kept from dialog navigation. With the calendar or free
            // text open all keys are claimed, so that Enter and Escape reach KeyDown instead of
            // the form's default buttons.
            Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (FDropped || FFreeText ? DLGC_WANTALLKEYS : LRESULT(0));
            return;
        case WM_KILLFOCUS:
            // Digits typed into a field are kept when the focus leaves, whereas open free text is
            // dropped.
            CommitTyped();
            FinishFreeText(false);
            if (FDropped) CloseCalendar(false);
            Invalidate();
            break;
        case WM_SETFOCUS: Invalidate(); break;
        case WM_TIMER:
            if (Message.WParam == kRepeatTimer) {
                RepeatTimer();
                return;
            }
            break;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the repeat. When the calendar is down, the
            // change of capture is expected.
            if (!FDropped) StopRepeat();
            break;
        case CM_FONTCHANGED:
            // The cached height must go before SetBounds, which measures the new font and sets the
            // control's height from it. The height passed there has no effect.
            FFontHeight = 0;
            TCustomControl::Dispatch(Message);
            SetBounds(Left(), Top(), Width(), Height());
            return;
        case CM_ENABLEDCHANGED:
            if (FDropped) CloseCalendar(false);
            Invalidate();
            break;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TDateTimePicker) {
    published.add("CalAlignment", &TDateTimePicker::CalAlignment, &TDateTimePicker::SetCalAlignment).Default(dtaLeft);
    published.add("DateTime", &TDateTimePicker::DateTime, &TDateTimePicker::SetDateTime).Type("TDateTime");
    // The parts of DateTime, for the inspector and for form files that hold them.
    published.add("Date", &TDateTimePicker::Date, &TDateTimePicker::SetDate).Type("TDate").Stored(false);
    published.add("Time", &TDateTimePicker::Time, &TDateTimePicker::SetTime).Type("TTime").Stored(false);
    published.add("ShowCheckbox", &TDateTimePicker::ShowCheckbox, &TDateTimePicker::SetShowCheckbox).Default(false);
    published.add("Checked", &TDateTimePicker::Checked, &TDateTimePicker::SetChecked).Default(true);
    published.promote("Color");
    published.add("DateFormat", &TDateTimePicker::DateFormat, &TDateTimePicker::SetDateFormat).Default(dfShort);
    published.add("DateMode", &TDateTimePicker::DateMode, &TDateTimePicker::SetDateMode).Default(dmComboBox);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font"});
    published.add("Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind).Default(dtkDate);
    // The default of zero means no limit, as in Clamp and the setters.
    published.add("MaxDate", &TDateTimePicker::MaxDate, &TDateTimePicker::SetMaxDate).Type("TDate").Default(0.0);
    published.add("MinDate", &TDateTimePicker::MinDate, &TDateTimePicker::SetMinDate).Type("TDate").Default(0.0);
    published.add("ParseInput", &TDateTimePicker::ParseInput, &TDateTimePicker::SetParseInput).Default(false);
    // This default and the one for TabStop agree with what the constructor sets; change them
    // together.
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick"});
    published.event("OnCloseUp", &TDateTimePicker::OnCloseUp);
    published.event("OnChange", &TDateTimePicker::OnChange);
    published.event("OnDropDown", &TDateTimePicker::OnDropDown);
    published.promote({"OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                       "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag"});
    published.event("OnUserInput", &TDateTimePicker::OnUserInput).Type("TDTParseInputEvent");
}

}  // namespace tamarin
