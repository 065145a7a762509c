/*
 * Turns a range, a page and a position into the rectangles of a scroll bar, paints them, and turns
 * mouse, wheel and timer input back into positions. Arrows, track and thumb are computed afresh
 * from the bounds, so painting and hit testing agree. Moves by the user pass through ChangeTo,
 * which clamps, asks for a repaint and reports the position, while SetParams and SetPosition
 * change it silently. The pair places two such bars, remembers the one being pressed and sends it
 * moves, release and timer ticks until the press ends.
 */
#include "host/vcl/ScrollBars.h"

#include <algorithm>
#include <utility>

#include "host/gdi/Edges.h"
#include "host/gdi/Shapes.h"
#include "host/user/Frame.h"
#include "host/user/Geometry.h"
#include "host/user/Messages.h"
#include "host/user/Timers.h"

namespace tamarin {

namespace {
constexpr UINT FirstRepeatDelay = 400;
constexpr UINT RepeatInterval = 50;
// Serves twice: as the least length of a thumb, and as the least track that gets a thumb at all.
constexpr int MinThumbLength = 8;
constexpr int WheelLines = 3;
}  // namespace

TScrollBarPart::TScrollBarPart(TScrollBarOrientation orientation) : FOrientation(orientation) {}

int TScrollBarPart::Thickness(TScrollBarOrientation orientation) {
    return GetSystemMetrics(orientation == TScrollBarOrientation::Vertical ? SM_CXVSCROLL : SM_CYHSCROLL);
}

void TScrollBarPart::SetParams(int range, int page) {
    FRange = std::max(0, range);
    FPage = std::max(0, page);
    // Must come after the two assignments, since Max() reads them. With range 100, page 30 and
    // position 90 the position drops to 70.
    FPosition = std::clamp(FPosition, 0, Max());
}

void TScrollBarPart::SetPosition(int value) { FPosition = std::clamp(value, 0, Max()); }

// ---- geometry ----------------------------------------------------------

int TScrollBarPart::Length() const {
    return FOrientation == TScrollBarOrientation::Vertical ? FBounds.Bottom - FBounds.Top
                                                           : FBounds.Right - FBounds.Left;
}

// Arrows are square, and share a bar too short for two squares.
int TScrollBarPart::ArrowLength() const {
    const int thick = FOrientation == TScrollBarOrientation::Vertical ? FBounds.Right - FBounds.Left
                                                                      : FBounds.Bottom - FBounds.Top;
    // A bar 16 thick and 20 long gets two arrows of 10 and no track between them.
    return std::min(thick, Length() / 2);
}

TRect TScrollBarPart::ArrowRect(bool first) const {
    const int a = ArrowLength();
    TRect r = FBounds;
    if (FOrientation == TScrollBarOrientation::Vertical) {
        if (first) r.Bottom = r.Top + a;
        else r.Top = r.Bottom - a;
    } else {
        if (first) r.Right = r.Left + a;
        else r.Left = r.Right - a;
    }
    return r;
}

TRect TScrollBarPart::TrackRect() const {
    TRect r = FBounds;
    const int a = ArrowLength();
    if (FOrientation == TScrollBarOrientation::Vertical) {
        r.Top += a;
        r.Bottom -= a;
    } else {
        r.Left += a;
        r.Right -= a;
    }
    return r;
}

int TScrollBarPart::ThumbLength() const {
    const TRect t = TrackRect();
    const int track = FOrientation == TScrollBarOrientation::Vertical ? t.Bottom - t.Top : t.Right - t.Left;
    // Enabled() implies a range above 0, so the division below is sound, and the track test keeps
    // the clamp's lower bound from passing its upper one.
    if (!Enabled() || track < MinThumbLength) return 0;
    // The thumb takes the share of the track that the page takes of the range: track 100, page 100
    // and range 400 give 25. A range of 10000 gives 1, which is raised to 8. The product is formed
    // in 64 bits because it can exceed an int.
    const long long len = (long long)track * FPage / FRange;
    return int(std::clamp<long long>(len, MinThumbLength, track));
}

int TScrollBarPart::ThumbOffset() const {
    const TRect t = TrackRect();
    const int track = FOrientation == TScrollBarOrientation::Vertical ? t.Bottom - t.Top : t.Right - t.Left;
    const int free = track - ThumbLength();
    const int max = Max();
    if (max <= 0 || free <= 0) return 0;
    // Adding max / 2 rounds to the nearest pixel: with 75 free pixels and Max() 300, position 150
    // gives 37.5 and so 38. Position 0 maps to 0 and Max() exactly to the free length, so the
    // thumb reaches both ends.
    return int(((long long)free * FPosition + max / 2) / max);
}

TRect TScrollBarPart::ThumbRect() const {
    const int len = ThumbLength();
    if (len == 0) return {};
    TRect r = TrackRect();
    const int off = ThumbOffset();
    if (FOrientation == TScrollBarOrientation::Vertical) {
        r.Top += off;
        r.Bottom = r.Top + len;
    } else {
        r.Left += off;
        r.Right = r.Left + len;
    }
    return r;
}

TScrollBarPart::THit TScrollBarPart::HitTest(TPoint p) const {
    if (!FVisible || !RectContains(FBounds, p)) return THit::None;
    if (RectContains(ArrowRect(true), p)) return THit::LineUp;
    if (RectContains(ArrowRect(false), p)) return THit::LineDown;
    const TRect thumb = ThumbRect();
    // Without a thumb the track has no page parts, so a press there hits nothing, while the arrows
    // were already tested above.
    if (IsRectEmpty(thumb)) return THit::None;
    if (RectContains(thumb, p)) return THit::Thumb;
    const bool before = FOrientation == TScrollBarOrientation::Vertical ? p.y < thumb.Top : p.x < thumb.Left;
    return before ? THit::PageUp : THit::PageDown;
}

// ---- painting ----------------------------------------------------------

void TScrollBarPart::PaintArrow(TCanvas* canvas, bool first) const {
    TRect r = ArrowRect(first);
    // The arrow looks pressed only while the mouse is over it, although the press itself lasts
    // until the release.
    const bool pressed = FPressedInside && FPressed == (first ? THit::LineUp : THit::LineDown);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    TRect edge = r;
    DrawEdge(canvas->Handle(), &edge, EDGE_RAISED, pressed ? BF_RECT | BF_FLAT : BF_RECT);
    // The classic glyph: a triangle of four rows 1, 3, 5, 7 pixels wide.
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    int cx = r.Left + (w - 1) / 2, cy = r.Top + (h - 4) / 2;
    if (pressed) ++cx, ++cy;
    auto glyph = [&](int dx, int dy, TColor color) {
        canvas->Brush()->SetColor(color);
        for (int i = 0; i < 4; ++i) {
            // The first arrow widens from 1 to 7 pixels as i grows, so it points up or left; the
            // other runs the widths backwards and points down or right.
            const int k = first ? i : 3 - i;  // row or column k holds 2k + 1 pixels
            if (FOrientation == TScrollBarOrientation::Vertical)
                canvas->FillRect({cx - k + dx, cy + i + dy, cx + k + 1 + dx, cy + i + 1 + dy});
            else {
                const int gx = r.Left + (w - 4) / 2 + (pressed ? 1 : 0), gy = r.Top + (h - 1) / 2 + (pressed ? 1 : 0);
                canvas->FillRect({gx + i + dx, gy - k + dy, gx + i + 1 + dx, gy + k + 1 + dy});
            }
        }
    };
    if (Enabled()) glyph(0, 0, clBtnText);
    else {
        // A disabled arrow looks engraved: the highlight copy, one pixel down and right, must be
        // drawn first so that the shadow copy covers it where they overlap.
        glyph(1, 1, clBtnHighlight);
        glyph(0, 0, clBtnShadow);
    }
}

void TScrollBarPart::PaintTrack(TCanvas* canvas, const TRect& r, bool pressed) const {
    if (IsRectEmpty(r)) return;
    // The classic dither of highlight and face; a held page part darkens.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    const COLORREF dot = ColorToRGB(pressed ? cl3DDkShadow : clBtnHighlight);
    HDC dc = canvas->Handle();
    // Dots only where they can show: a track may be far longer than the view.
    TRect clip;
    if (GetClipBox(dc, &clip) == NULLREGION) return;
    const TRect dots = RectIntersection(r, clip);
    // The first dot of a row is moved to an x where x + y is even, so the pattern does not shift
    // when the clip cuts the track elsewhere. From Left 10, row 3 starts at 11 and row 4 at 10.
    for (int y = dots.Top; y < dots.Bottom; ++y)
        for (int x = dots.Left + ((dots.Left + y) & 1); x < dots.Right; x += 2) SetPixelV(dc, x, y, dot);
}

void TScrollBarPart::Paint(TCanvas* canvas) const {
    if (!FVisible || IsRectEmpty(FBounds)) return;
    PaintArrow(canvas, true);
    PaintArrow(canvas, false);
    const TRect track = TrackRect();
    const TRect thumb = ThumbRect();
    if (IsRectEmpty(thumb)) {
        PaintTrack(canvas, track, false);
        return;
    }
    // The track is painted as two pieces around the thumb so that the held page part can darken
    // alone.
    TRect before = track, after = track;
    if (FOrientation == TScrollBarOrientation::Vertical) {
        before.Bottom = thumb.Top;
        after.Top = thumb.Bottom;
    } else {
        before.Right = thumb.Left;
        after.Left = thumb.Right;
    }
    PaintTrack(canvas, before, FPressedInside && FPressed == THit::PageUp);
    PaintTrack(canvas, after, FPressedInside && FPressed == THit::PageDown);
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(thumb);
    TRect edge = thumb;
    DrawEdge(canvas->Handle(), &edge, EDGE_RAISED, BF_RECT);
}

// ---- input -------------------------------------------------------------

void TScrollBarPart::ChangeTo(int position) {
    position = std::clamp(position, 0, Max());
    // Leaving here keeps the callbacks to real changes; a step against the end of the range
    // neither repaints nor reports.
    if (position == FPosition) return;
    FPosition = position;
    if (OnInvalidate) OnInvalidate();
    if (FPressed == THit::Thumb && !FTrackThumb) return;  // scrolls on release
    if (OnScroll) OnScroll(FPosition);
}

bool TScrollBarPart::ScrollBy(std::int64_t amount) {
    const int old = FPosition;
    // The sum is formed in 64 bits and clamped before it is narrowed, so a huge amount stops at an
    // end of the range instead of wrapping.
    ChangeTo(int(std::clamp<std::int64_t>(FPosition + amount, 0, Max())));
    return FPosition != old;
}

void TScrollBarPart::Step(THit part) {
    const int page = std::max(1, FPage);
    switch (part) {
        case THit::LineUp: ScrollBy(-FLineSize); break;
        case THit::LineDown: ScrollBy(FLineSize); break;
        case THit::PageUp: ScrollBy(-page); break;
        case THit::PageDown: ScrollBy(page); break;
        default: break;
    }
}

// True for a press within a visible bar's bounds, even when nothing moves, so the holder does not
// pass the press on to its content. Whether a press is in progress is told by Tracking().
bool TScrollBarPart::MouseDown(TPoint p, HWND timerWindow) {
    if (!FVisible || !RectContains(FBounds, p)) return false;
    const THit hit = HitTest(p);
    if (hit == THit::None) return true;  // on a disabled bar: swallowed, nothing moves
    if (!Enabled() && hit != THit::Thumb) return true;
    FPressed = hit;
    FPressedInside = true;
    FLastMouse = p;
    if (hit == THit::Thumb) {
        const TRect thumb = ThumbRect();
        // Remembering where the thumb was gripped keeps it from jumping: a press at 45 on a thumb
        // starting at 40 stores 5, and MouseMove takes that off again.
        FDragGrab = FOrientation == TScrollBarOrientation::Vertical ? p.y - thumb.Top : p.x - thumb.Left;
        FPositionAtPress = FPosition;
    } else {
        // The first step happens at once; the timer adds the repeats after the longer first delay.
        Step(hit);
        FTimerWindow = timerWindow;
        FRepeating = false;
        if (FTimerWindow) SetTimer(FTimerWindow, RepeatTimerId, FirstRepeatDelay, nullptr);
    }
    if (OnInvalidate) OnInvalidate();
    return true;
}

void TScrollBarPart::MouseMove(TPoint p) {
    if (FPressed == THit::None) return;
    FLastMouse = p;
    if (FPressed == THit::Thumb) {
        const TRect t = TrackRect();
        const int track = FOrientation == TScrollBarOrientation::Vertical ? t.Bottom - t.Top : t.Right - t.Left;
        const int free = track - ThumbLength();
        // A thumb that fills the track cannot be dragged, and the division below needs a free
        // length above 0.
        if (free <= 0) return;
        const int start = (FOrientation == TScrollBarOrientation::Vertical ? p.y - t.Top : p.x - t.Left) - FDragGrab;
        const int clamped = std::clamp(start, 0, free);
        // The inverse of ThumbOffset, also rounded to nearest: with 75 free pixels and Max() 300,
        // an offset of 40 gives position 160 and an offset of 75 gives 300.
        ChangeTo(int(((long long)clamped * Max() + free / 2) / free));
        return;
    }
    // A held arrow or page part pauses while the mouse is off it.
    const bool inside = HitTest(p) == FPressed;
    if (inside != FPressedInside) {
        FPressedInside = inside;
        if (OnInvalidate) OnInvalidate();
    }
}

void TScrollBarPart::MouseUp(TPoint) {
    if (FPressed == THit::None) return;
    StopRepeat();
    // Read before FPressed is cleared, because it decides whether the scroll held back by ChangeTo
    // is still owed.
    const bool heldThumb = FPressed == THit::Thumb && !FTrackThumb;
    // The press is ended before the callbacks run, so they see the bar as no longer tracking.
    FPressed = THit::None;
    FPressedInside = false;
    if (OnInvalidate) OnInvalidate();
    // A thumb dragged away and back to its starting position reports nothing.
    if (heldThumb && FPosition != FPositionAtPress && OnScroll) OnScroll(FPosition);
}

void TScrollBarPart::StopRepeat() {
    if (FTimerWindow) KillTimer(FTimerWindow, RepeatTimerId);
    FTimerWindow = nullptr;
    FRepeating = false;
}

void TScrollBarPart::Timer() {
    // A tick can still arrive when no arrow or page part is held; it must not scroll.
    if (FPressed == THit::None || FPressed == THit::Thumb) {
        StopRepeat();
        return;
    }
    // The first tick replaces the 400 ms timer by the 50 ms one; setting a timer with the same
    // window and id changes its interval.
    if (!FRepeating && FTimerWindow) {
        FRepeating = true;
        SetTimer(FTimerWindow, RepeatTimerId, RepeatInterval, nullptr);
    }
    // A page part stops once the thumb has reached the mouse.
    if (FPressedInside && HitTest(FLastMouse) == FPressed) Step(FPressed);
}

bool TScrollBarPart::Wheel(int delta) {
    if (!Enabled()) return false;
    // The sign turns because a positive delta, away from the user, scrolls toward the start. A
    // notch of 120 gives -3 lines; a delta of 30 gives 0 by integer division and reports no
    // movement.
    const int lines = -delta * WheelLines / WHEEL_DELTA;
    return lines != 0 && ScrollBy(std::int64_t(lines) * FLineSize);
}

// ---- TScrollBarPair ---------------------------------------------------------

void TScrollBarPair::Layout(const TRect& inner, long long contentWidth, long long contentHeight, bool allowVert,
                            bool allowHorz) {
    const int vw = TScrollBarPart::Thickness(TScrollBarOrientation::Vertical);
    const int hh = TScrollBarPart::Thickness(TScrollBarOrientation::Horizontal);
    bool needV = false, needH = false;
    // The second pass sees the room the first pass's bars take. With inner 100 by 100, bars 16
    // thick and content 90 by 120, pass one needs the vertical bar only; pass two has 84 pixels of
    // width and needs the horizontal one too. Needs can only grow, so two passes settle it.
    for (int pass = 0; pass < 2; ++pass) {
        const int w = inner.Right - inner.Left - (needV ? vw : 0);
        const int h = inner.Bottom - inner.Top - (needH ? hh : 0);
        needV = allowVert && contentHeight > h;
        needH = allowHorz && contentWidth > w;
    }
    Vert.SetVisible(needV);
    Horz.SetVisible(needH);
    Vert.SetBounds({inner.Right - vw, inner.Top, inner.Right, inner.Bottom - (needH ? hh : 0)});
    Horz.SetBounds({inner.Left, inner.Bottom - hh, inner.Right - (needV ? vw : 0), inner.Bottom});
}

TRect TScrollBarPair::Inside(TRect r) const {
    if (Vert.Visible()) r.Right = Vert.Bounds().Left;
    if (Horz.Visible()) r.Bottom = Horz.Bounds().Top;
    // When the bars are wider than the rectangle, the result becomes empty rather than inverted.
    r.Right = std::max(r.Right, r.Left);
    r.Bottom = std::max(r.Bottom, r.Top);
    return r;
}

void TScrollBarPair::Paint(TCanvas* canvas) const {
    Vert.Paint(canvas);
    Horz.Paint(canvas);
    if (Vert.Visible() && Horz.Visible()) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect({Vert.Bounds().Left, Horz.Bounds().Top, Vert.Bounds().Right, Horz.Bounds().Bottom});
    }
}

bool TScrollBarPair::MouseDown(TPoint p, HWND timerWindow) {
    for (TScrollBarPart* bar : {&Vert, &Horz}) {
        if (!bar->MouseDown(p, timerWindow)) continue;
        // A disabled bar takes the press without tracking, so the holder should ask Tracking()
        // before it captures the mouse.
        FTracking = bar->Tracking() ? bar : nullptr;
        return true;
    }
    return false;
}

bool TScrollBarPair::MouseMove(TPoint p) {
    if (!FTracking) return false;
    FTracking->MouseMove(p);
    return true;
}

bool TScrollBarPair::MouseUp(TPoint p) {
    // Cleared before the bar is told, so a Cancel that arrives from its callbacks finds nothing to
    // end.
    TScrollBarPart* bar = std::exchange(FTracking, nullptr);
    if (!bar) return false;
    bar->MouseUp(p);
    return true;
}

bool TScrollBarPair::Timer(WPARAM id, HWND window) {
    if (id != TScrollBarPart::RepeatTimerId) return false;
    // A tick without a tracking bar comes from a timer left running, which is then killed through
    // the window given.
    if (FTracking) FTracking->Timer();
    else KillTimer(window, TScrollBarPart::RepeatTimerId);
    return true;
}

void TScrollBarPair::Cancel() {
    // The release point is not used by the bar, so an empty one will do. The position reached is
    // kept, and a thumb that scrolls on release reports it now.
    if (TScrollBarPart* bar = std::exchange(FTracking, nullptr)) bar->MouseUp({});
}

bool TScrollBarPair::Wheel(int delta) { return Vert.Visible() && Vert.Wheel(delta); }

bool TScrollBarPair::Dispatch(TMessage& message, HWND window) {
    switch (message.Msg) {
        case WM_MOUSEWHEEL:
            Wheel(GET_WHEEL_DELTA_WPARAM(message.WParam));
            message.Result = 0;
            return true;
        case WM_TIMER: return Timer(message.WParam, window);
        case WM_CANCELMODE:
        // Returning false after the cancel lets the holder handle the message as well.
        case WM_CAPTURECHANGED: Cancel(); return false;
        default: return false;
    }
}

}  // namespace tamarin
