#pragma once
// TScrollingWinControl and TScrollBox: a windowed container whose children
// may reach beyond its client area, with a horizontal and a vertical scroll
// bar (TControlScrollBar) that move the children.
//
// Coordinates: a child's Left/Top are in the container's client area as it
// is shown now, so a child scrolled out of view has a negative or large
// Left. Its place in the content is Left + HorzScrollBar.Position.
//
// The bars live in the non-client area, inside the border (bsSingle: a
// sunken 3D edge), so that the children's windows never cover them: the
// client area shrinks by a bar's thickness while that bar shows. A bar shows
// when it is Visible and its Range exceeds the client extent along it; its
// Position runs from 0 to Range - client extent.
//
// AutoScroll (default) computes each Range from the children: the farthest
// right/bottom edge in content coordinates of the visible children that
// are not aligned against the far side, plus the sizes of those aligned to
// the right/bottom, plus Margin. It is recomputed when children move,
// resize, show, hide, come or go, and when the container resizes; a
// Position that no longer fits is clamped and the children follow.
#include <memory>

#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/ScrollBars.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

class TScrollingWinControl;

TAMARIN_ENUM(TScrollBarKind, sbHorizontal, sbVertical)

class TControlScrollBar : public TPersistent {
    TAMARIN_CLASS(TControlScrollBar, TPersistent)
public:
    TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind);

    TScrollBarKind Kind() const { return FKind; }
    // Pixels per arrow click (and per wheel line); the page is the client extent.
    int Increment() const { return FIncrement; }
    void SetIncrement(int value);
    // Extra space kept beyond the farthest child by AutoScroll, and around a
    // control ScrollInView brings into view.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // Setting it scrolls the children (clamped to 0 .. Range - page).
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // The content extent. Setting it turns the control's AutoScroll off.
    int Range() const { return FRange; }
    void SetRange(int value);
    // Without Tracking, dragging the thumb scrolls once, on release.
    bool Tracking() const { return FTracking; }
    void SetTracking(bool value) { FTracking = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    // Shown now: Visible and the range exceeds the page.
    bool IsScrollBarVisible() const { return FShowing; }
    // The client extent along the bar (the page).
    int PageSize() const;
    int MaxPosition() const;
    // The drawn part, in window coordinates of the control.
    const TScrollBarPart& Part() const { return FPart; }

    void Assign(TPersistent* Source) override;
    TPersistent* GetOwner() const override;
    bool IsRangeStored() const;

private:
    friend class TScrollingWinControl;
    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    int FIncrement = 8;
    int FMargin = 0;
    int FPosition = 0;
    int FRange = 0;
    bool FTracking = false;
    bool FVisible = true;
    bool FShowing = false;
    TScrollBarPart FPart;
};

class TScrollingWinControl : public TWinControl {
    TAMARIN_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    void SetHorzScrollBar(TControlScrollBar* value) { FHorzScrollBar->Assign(value); }
    void SetVertScrollBar(TControlScrollBar* value) { FVertScrollBar->Assign(value); }
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);

    // Moves every child by (DeltaX, DeltaY) pixels; the bars' positions are
    // the caller's business (TControlScrollBar::SetPosition calls this).
    void ScrollBy(int DeltaX, int DeltaY);
    // Scrolls so that the control (a descendant at any depth) is in view,
    // with the bars' margins around it when they fit.
    void ScrollInView(TControl* AControl);
    // Recomputes the ranges (AutoScroll) and which bars show.
    void UpdateScrollBars();

    void Dispatch(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& rect) override;
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    // Whether a sunken edge surrounds the client area and the bars.
    virtual bool HasBorder() const { return false; }

private:
    friend class TControlScrollBar;
    void CalcAutoRange();
    TRect BarsArea() const;  // window coordinates, inside the border
    void LayoutBars();
    void PaintScrollBars();
    TControlScrollBar* BarAt(TPoint windowPoint) const;
    TPoint WindowPointOfScreen(TPoint screen) const;
    TPoint WindowPointOfClient(TPoint client) const;
    void BeginTrack(TControlScrollBar* bar, TPoint windowPoint);
    void EndTrack(TPoint windowPoint);
    void BarScrolled(TControlScrollBar* bar, int position);
    bool IsInsideLoading() const;

    std::unique_ptr<TControlScrollBar> FHorzScrollBar;
    std::unique_ptr<TControlScrollBar> FVertScrollBar;
    bool FAutoScroll = true;
    bool FUpdatingBars = false;
    TControlScrollBar* FTrackingBar = nullptr;
};

class TScrollBox : public TScrollingWinControl {
    TAMARIN_CLASS(TScrollBox, TScrollingWinControl)
public:
    explicit TScrollBox(TComponent* AOwner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    bool HasBorder() const override { return FBorderStyle == bsSingle; }

private:
    TBorderStyle FBorderStyle = bsSingle;
};

}  // namespace tamarin
