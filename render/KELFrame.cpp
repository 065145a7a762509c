#include "render/KELFrame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "foundation/KELOwner.h"
#include "host/user/Geometry.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFrame) {
    published.add("FrameStyle", &TKELFrame::FrameStyle, &TKELFrame::SetFrameStyle).Default(frameRaised);
    published.add("Highlight", &TKELFrame::Highlight, &TKELFrame::SetHighlight).Default(clBtnHighlight);
    published.add("Shadow", &TKELFrame::Shadow, &TKELFrame::SetShadow).Default(clBtnShadow);
    published.add("Offset", &TKELFrame::Offset, &TKELFrame::SetOffset).Default(0);
    published.add("Solid", &TKELFrame::Solid, &TKELFrame::SetSolid).Default(clBlack);
    published.add("FrameWidth", &TKELFrame::FrameWidth, &TKELFrame::SetFrameWidth).Default(1);
}

namespace {

// The two three-point paths of one ring on inclusive coordinates r: the
// top-left path runs up the left edge and along the top, the bottom-right
// path down the right edge and back along the bottom. Lines leave out
// their end point, so the top-left corner pixel belongs to the first path
// and the other three corners to the second.
struct TRingPaths {
    std::array<TPoint, 3> TopLeft, BottomRight;
};

TRingPaths RingPaths(const TRect& r) {
    return {{TPoint{r.Left, r.Bottom}, TPoint{r.Left, r.Top}, TPoint{r.Right, r.Top}},
            {TPoint{r.Right, r.Top}, TPoint{r.Right, r.Bottom}, TPoint{r.Left - 1, r.Bottom}}};
}

// Rectangles stay within the range of int, however large a width a form
// file gives.
TRect Shrunk(const TRect& rect, std::int64_t by) {
    return ClampedRect(rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by);
}

// For rings that are always drawn whole.
constexpr TRect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// Walks rings from the outside in: calls ring(index, inclusive rect) for
// each, and leaves rect shrunk by rings on every side. Ring k paints only
// on the columns Left + k and Right - k and the rows Top + k and Bottom - k;
// once all four lie outside the clip box (logical coordinates), so do
// those of every later ring, which are not drawn.
template <class F>
void WalkRings(TRect& rect, int rings, const TRect& clip, F&& ring) {
    const std::int64_t l = rect.Left, t = rect.Top, r = std::int64_t(rect.Right) - 1, b = std::int64_t(rect.Bottom) - 1;
    const std::int64_t reach = std::max({clip.Right - l, r - clip.Left + 1, clip.Bottom - t, b - clip.Top + 1,
                                         std::int64_t(0)});
    const std::int64_t all = std::max(rings, 0), drawn = std::min(all, reach);
    for (std::int64_t k = 0; k < drawn; ++k) ring(int(k), ClampedRect(l + k, t + k, r - k, b - k));
    rect = ClampedRect(l + all, t + all, r + 1 - all, b + 1 - all);
}

// The DC's clip box, or nothing for a DC that has none.
TRect ClipBoxOf(HDC DC) {
    TRect clip;
    if (GetClipBox(DC, &clip) == ERROR) return {};
    return clip;
}

}  // namespace

TKELFrame::TKELFrame(TComponent* AOwner) : FOwner(AOwner) {
    OnChange = [this](TObject* Sender) { InvalidateOwner(Sender); };
    Calcwidth();
}

TKELFrame::~TKELFrame() {
    OnChange = nullptr;
    FOwner = nullptr;
}

void TKELFrame::InvalidateOwner(TObject*) { KELInvalidateOwner(FOwner); }

void TKELFrame::SetFrameStyle(TKELFrameStyle Value) {
    FFrameStyle = Value;
    Calcwidth();
    Changed();
}

void TKELFrame::SetHighlight(TColor Value) {
    FHighlight = Value;
    Changed();
}

void TKELFrame::SetShadow(TColor Value) {
    FShadow = Value;
    Changed();
}

void TKELFrame::SetOffset(int Value) {
    if (Value < 0) return;
    FOffset = ClampSize(Value);
    Calcwidth();
    Changed();
}

void TKELFrame::SetSolid(TColor Value) {
    FSolid = Value;
    Changed();
}

void TKELFrame::SetFrameWidth(int Value) {
    if (Value < 1) return;
    FFrameWidth = ClampSize(Value);
    Calcwidth();
    Changed();
}

void TKELFrame::Calcwidth() {
    switch (FFrameStyle) {
        case frameNone: FTotalWidth = 0; break;
        case frameFramedUp:
        case frameFramedDown: FTotalWidth = int(std::min<std::int64_t>(2 * std::int64_t(FFrameWidth) + FOffset, INT_MAX)); break;
        case framePanelUp:
        case framePanelDown:
        case frameLightBordered: FTotalWidth = int(std::min<std::int64_t>(2 * std::int64_t(FFrameWidth), INT_MAX)); break;
        case frameSolid:
        case frameRaised:
        case frameLowered: FTotalWidth = FFrameWidth; break;
    }
}

void TKELFrame::DrawEdges(HDC DC, TPen& Pen, TRect& Rect, TColor TopLeft, TColor BottomRight) {
    auto stroke = [&](TColor color, const std::array<TPoint, 3>& path) {
        if (color == clNone) return;
        Pen.SetColor(color);
        SelectObject(DC, Pen.Handle());
        MoveToEx(DC, path[0].x, path[0].y, nullptr);
        LineTo(DC, path[1].x, path[1].y);
        LineTo(DC, path[2].x, path[2].y);
    };
    WalkRings(Rect, FFrameWidth, ClipBoxOf(DC), [&](int, const TRect& r) {
        SetROP2(DC, PenModeToRop2(Pen.Mode()));
        TRingPaths paths = RingPaths(r);
        stroke(TopLeft, paths.TopLeft);
        stroke(BottomRight, paths.BottomRight);
    });
}

void TKELFrame::Draw(HDC DC, TRect& Rect) {
    if (FFrameStyle == frameNone) return;
    TPen pen;
    pen.SetWidth(1);
    HGDIOBJ oldPen = SelectObject(DC, pen.Handle());
    switch (FFrameStyle) {
        case frameSolid: DrawEdges(DC, pen, Rect, FSolid, FSolid); break;
        case frameRaised: DrawEdges(DC, pen, Rect, FHighlight, FShadow); break;
        case frameLowered: DrawEdges(DC, pen, Rect, FShadow, FHighlight); break;
        case frameFramedUp:
            DrawEdges(DC, pen, Rect, FHighlight, FShadow);
            Rect = Shrunk(Rect, FOffset);
            DrawEdges(DC, pen, Rect, FShadow, FHighlight);
            break;
        case frameFramedDown:
            DrawEdges(DC, pen, Rect, FShadow, FHighlight);
            Rect = Shrunk(Rect, FOffset);
            DrawEdges(DC, pen, Rect, FHighlight, FShadow);
            break;
        case framePanelUp:
            DrawEdges(DC, pen, Rect, FHighlight, clBlack);
            DrawEdges(DC, pen, Rect, clNone, FShadow);
            break;
        case framePanelDown:
            DrawEdges(DC, pen, Rect, FShadow, clNone);
            DrawEdges(DC, pen, Rect, clBlack, FHighlight);
            break;
        case frameLightBordered:
            DrawEdges(DC, pen, Rect, clNone, FShadow);
            DrawEdges(DC, pen, Rect, FHighlight, FHighlight);
            break;
        case frameNone: break;
    }
    // The previous pen goes back before the temporary pen is freed.
    if (oldPen) SelectObject(DC, oldPen);
}

void TKELFrame::Drawbutton(TCanvas* Canvas, TRect& Rect, bool Down) {
    if (!Canvas) return;
    struct TRingColors {
        TColor TopLeft, BottomRight;
    };
    const std::array<TRingColors, 2> rings =
        Down ? std::array<TRingColors, 2>{{{FShadow, FHighlight}, {clBlack, clWhite}}}
             : std::array<TRingColors, 2>{{{clWhite, clBlack}, {FHighlight, FShadow}}};
    TPen* pen = Canvas->Pen();
    pen->SetWidth(1);
    auto stroke = [&](TColor color, const std::array<TPoint, 3>& path) {
        if (color == clNone) return;
        pen->SetColor(color);
        Canvas->Polyline({path.begin(), path.end()});
    };
    WalkRings(Rect, 2, kNoClip, [&](int k, const TRect& r) {
        TRingPaths paths = RingPaths(r);
        stroke(rings[std::size_t(k)].TopLeft, paths.TopLeft);
        stroke(rings[std::size_t(k)].BottomRight, paths.BottomRight);
    });
}

void TKELFrame::Assign(TPersistent* Source) {
    if (auto* frame = dynamic_cast<TKELFrame*>(Source)) {
        FFrameStyle = frame->FFrameStyle;
        FHighlight = frame->FHighlight;
        FShadow = frame->FShadow;
        FOffset = frame->FOffset;
        FSolid = frame->FSolid;
        FFrameWidth = frame->FFrameWidth;
        Calcwidth();
        Changed();
        return;
    }
    inherited::Assign(Source);
}

}  // namespace tamarin
