#pragma once
// TScrollBarPart: a scroll bar drawn and driven by the control that holds it
// (no window of its own). The control places it (SetBounds, in its client
// coordinates), paints it from its Paint, and hands it the left-button mouse
// messages, the wheel and its timer; the bar calls OnScroll with the new
// position whenever the user moves it.
//
// Positions run from 0 to Max() = max(0, Range - Page): Range is the size of
// the whole content, Page the part that is visible, both in the holder's
// units (lines, pixels). A bar whose Page covers the whole Range is
// disabled: grey arrows and no thumb.
//
// Mouse: a press on an arrow steps one line, on the track one page toward
// the press, both repeating while the button is held (after 400 ms, then
// every 50 ms, through a window timer of the holder); a press on the thumb
// drags it. The wheel scrolls three lines per notch.
#include <cstdint>
#include <functional>

#include "host/gdi/Canvas.h"
#include "host/user/Messages.h"
#include "host/user/UserTypes.h"

namespace tamarin {

enum class TScrollBarOrientation { Horizontal, Vertical };

class TScrollBarPart {
public:
    enum class THit { None, LineUp, PageUp, Thumb, PageDown, LineDown };
    // The timer id a bar asks its holder's window for while a button repeats.
    static constexpr UINT_PTR RepeatTimerId = 0x5C01;

    explicit TScrollBarPart(TScrollBarOrientation orientation);

    TScrollBarOrientation Orientation() const { return FOrientation; }
    // The standard thickness of a bar (SM_CXVSCROLL / SM_CYHSCROLL).
    static int Thickness(TScrollBarOrientation orientation);

    const TRect& Bounds() const { return FBounds; }
    void SetBounds(const TRect& r) { FBounds = r; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }

    int Range() const { return FRange; }
    int Page() const { return FPage; }
    int Position() const { return FPosition; }
    int Max() const { return FRange > FPage ? FRange - FPage : 0; }
    bool Enabled() const { return FRange > FPage && FPage > 0; }
    // Sets range and page, keeping the position inside; does not call OnScroll.
    void SetParams(int range, int page);
    // Clamps and stores; does not call OnScroll.
    void SetPosition(int value);
    // Whether dragging the thumb scrolls as it goes (True) or moves the
    // thumb alone and scrolls once, on release (False).
    bool TrackThumb() const { return FTrackThumb; }
    void SetTrackThumb(bool value) { FTrackThumb = value; }
    int LineSize() const { return FLineSize; }
    void SetLineSize(int value) { FLineSize = value > 0 ? value : 1; }

    // Geometry, in the holder's client coordinates.
    TRect ArrowRect(bool first) const;
    TRect TrackRect() const;
    TRect ThumbRect() const;  // empty when disabled
    THit HitTest(TPoint p) const;

    void Paint(TCanvas* canvas) const;

    // Mouse from the holder: true when the press was on the bar (the holder
    // should then capture the mouse and send the moves and the release here).
    bool MouseDown(TPoint p, HWND timerWindow);
    void MouseMove(TPoint p);
    void MouseUp(TPoint p);
    bool Tracking() const { return FPressed != THit::None; }
    // The holder's WM_TIMER with RepeatTimerId.
    void Timer();
    // Scrolls by the wheel (delta in WHEEL_DELTA units, positive away from
    // the user); true when the position changed.
    bool Wheel(int delta);
    // Scrolls by n lines or pages as the user would; true when it moved.
    bool ScrollBy(std::int64_t amount);

    std::function<void(int position)> OnScroll;
    // Asks the holder to repaint the bar (pressed states change).
    std::function<void()> OnInvalidate;

private:
    int Length() const;  // along the bar
    int ArrowLength() const;
    int ThumbLength() const;
    int ThumbOffset() const;  // from the track start
    void Step(THit part);
    void ChangeTo(int position);
    void StopRepeat();
    void PaintArrow(TCanvas* canvas, bool first) const;
    void PaintTrack(TCanvas* canvas, const TRect& r, bool pressed) const;

    TScrollBarOrientation FOrientation;
    TRect FBounds{};
    bool FVisible = true;
    int FRange = 0, FPage = 0, FPosition = 0, FLineSize = 1;
    THit FPressed = THit::None;
    bool FPressedInside = false;  // the mouse is still over the pressed part
    TPoint FLastMouse{};
    int FDragGrab = 0;  // the press's offset into the thumb
    HWND FTimerWindow = nullptr;
    bool FRepeating = false;
    bool FTrackThumb = true;
    int FPositionAtPress = 0;
};

// The two bars of a control that scrolls both ways, along its right and
// bottom edges, and the mouse handed to them: a press on a bar makes that
// bar track the moves and the release (the holder captures the mouse while
// Tracking()), its WM_TIMER repeats the press, a cancel ends it.
class TScrollBarPair {
public:
    TScrollBarPart Vert{TScrollBarOrientation::Vertical};
    TScrollBarPart Horz{TScrollBarOrientation::Horizontal};

    // Shows the bars that content of the given extent needs inside inner
    // (one bar taking room can make the other one needed) and places them.
    void Layout(const TRect& inner, long long contentWidth, long long contentHeight, bool allowVert = true,
                bool allowHorz = true);
    // inner less the room of the visible bars.
    TRect Inside(TRect inner) const;
    // Both bars and the face-coloured corner between them.
    void Paint(TCanvas* canvas) const;

    // True when the press was on a bar (it may then track).
    bool MouseDown(TPoint p, HWND timerWindow);
    bool Tracking() const { return FTracking != nullptr; }
    // True when a tracking bar took the message.
    bool MouseMove(TPoint p);
    bool MouseUp(TPoint p);
    // The holder's WM_TIMER: true when it was the bars' repeat timer.
    bool Timer(WPARAM id, HWND window);
    // Capture lost or the mode cancelled: the tracking bar lets go.
    void Cancel();
    // The vertical bar scrolls by the wheel when it shows.
    bool Wheel(int delta);
    // The holder's messages the bars take care of: the wheel and their
    // repeat timer (true: handled), and a cancel or lost capture, which ends
    // the tracking and leaves the message to the holder (false).
    bool Dispatch(TMessage& message, HWND window);

private:
    TScrollBarPart* FTracking = nullptr;
};

}  // namespace tamarin
