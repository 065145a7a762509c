/*
 * Draws a percentage gauge from single-pixel lines, with the percentage as text on top. Paint
 * works from the outside in: background, picture, outer bevel, inner bevel, and DrawProgress last
 * for the bar. SetPercentage goes through UpdateProgress and may redraw the bar alone, while the
 * other setters store their value and invalidate. Both routes take their geometry from Margins and
 * the bevel widths, so Paint and ComputeBarRect must stay in step.
 */
#include "controls/KELTGauge.h"

#include <algorithm>
#include <string>

#include "controls/KELInitialFrames.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Text.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELGauge) {
    // The defaults repeat what a new gauge holds. A value equal to its default is not stored, so
    // changing an initialiser without its Default here would make saved gauges load with another
    // value.
    published.add("Percentage", &TKELGauge::Percentage, &TKELGauge::SetPercentage).Default(0);
    published.add("Kind", &TKELGauge::Kind, &TKELGauge::SetKind).Default(kHorizontal);
    published.add("SegmentWidth", &TKELGauge::SegmentWidth, &TKELGauge::SetSegmentWidth).Default(8);
    published.add("SegmentGap", &TKELGauge::SegmentGap, &TKELGauge::SetSegmentGap).Default(2);
    published.add("SegmentColor", &TKELGauge::SegmentColor, &TKELGauge::SetSegmentColor).Default(clNavy);
    published.add("InsideBackColor", &TKELGauge::InsideBackColor, &TKELGauge::SetInsideBackColor).Default(clWhite);
    published.add("Borderwidth", &TKELGauge::Borderwidth, &TKELGauge::SetBorderwidth).Default(6);
    published.add("Picture", &TKELGauge::Picture, &TKELGauge::SetPicture);
    published.add("PicturePosition", &TKELGauge::PicturePosition, &TKELGauge::SetPicturePosition).Default(pLeft);
    published.add("BevelOuter", &TKELGauge::BevelOuter, &TKELGauge::SetBevelOuter);
    published.add("BevelInner", &TKELGauge::BevelInner, &TKELGauge::SetBevelInner);
    published.add("Font3D", &TKELGauge::Font3D, &TKELGauge::SetFont3D);
    published.add("Background", &TKELGauge::Background, &TKELGauge::SetBackground);
    // Stored unless they are the size a new gauge has.
    published.redeclare("Width").Default(140);
    published.redeclare("Height").Default(36);
    published.promote({"Align", "Font", "ParentShowhint", "Showhint", "OnClick", "OnDblClick", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp"});
    published.add("About", &TKELGauge::About);
}

TKELGauge::TKELGauge(TComponent* AOwner)
    : TKELGraphicControl(AOwner),
      FPicture(std::make_unique<TBitmap>()),
      FBevelOuter(std::make_unique<TKELFrame>(this)),
      FBevelInner(std::make_unique<TKELLoweredFrame>(this)),
      FFont3D(std::make_unique<TKELFont3D>(this)) {
    FPicture->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(Left(), Top(), 140, 36);
    FBarRect = {0, 0, Width(), Height()};
}

TKELGauge::~TKELGauge() {
    BeginDestroy();
    // FPicture is a member and is destroyed after this body has run, so the handler that captures
    // the gauge comes off first.
    FPicture->OnChange = nullptr;
    FBackground.Set(nullptr);
}

void TKELGauge::SetPercentage(int Value) {
    FPercentage = std::clamp(Value, 0, 100);
    UpdateProgress();
}

void TKELGauge::SetKind(TKELKind Value) {
    FKind = Value;
    Invalidate();
}

void TKELGauge::SetSegmentWidth(int Value) {
    if (Value < 1) return;
    FSegmentWidth = Value;
    Invalidate();
}

void TKELGauge::SetSegmentGap(int Value) {
    if (Value < 0) return;
    FSegmentGap = Value;
    Invalidate();
}

void TKELGauge::SetSegmentColor(TColor Value) {
    FSegmentColor = Value;
    Invalidate();
}

void TKELGauge::SetInsideBackColor(TColor Value) {
    FInsideBackColor = Value;
    Invalidate();
}

void TKELGauge::SetBorderwidth(int Value) {
    if (Value < 1) return;
    FBorderwidth = Value;
    Invalidate();
}

void TKELGauge::SetPicture(TBitmap* Value) {
    FPicture->Assign(Value);
    Invalidate();
}

void TKELGauge::SetPicturePosition(TKELPosition Value) {
    FPicturePosition = Value;
    Invalidate();
}

void TKELGauge::SetBevelOuter(TKELFrame* Value) {
    FBevelOuter->Assign(Value);
    Invalidate();
}

void TKELGauge::SetBevelInner(TKELFrame* Value) {
    FBevelInner->Assign(Value);
    Invalidate();
}

void TKELGauge::SetFont3D(TKELFont3D* Value) {
    FFont3D->Assign(Value);
    Invalidate();
}

void TKELGauge::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELGauge::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Other components going away need no repaint; the link is cleared only for the gauge's own
    // background.
    if (!FBackground.Removed(AComponent, Operation)) return;
    FBackground.Set(nullptr);
    if (!Destroying()) Invalidate();
}

// The picture's side gets room for the picture: its width beside the bar,
// its height above or below it.
TKELGauge::TMargins TKELGauge::Margins() const {
    // With a border of 6 and a picture 16 wide at pLeft, the left margin is 22 and the others stay
    // 6.
    TMargins m{FBorderwidth, FBorderwidth, FBorderwidth, FBorderwidth};
    if (!FPicture->Empty()) {
        switch (FPicturePosition) {
            case pLeft: m.Left += FPicture->Width(); break;
            case pRight: m.Right += FPicture->Width(); break;
            case pTop: m.Top += FPicture->Height(); break;
            case pBottom: m.Bottom += FPicture->Height(); break;
        }
    }
    return m;
}

// Right and Bottom are exclusive. A 140 by 36 gauge with a border of 6, no picture and bevels 3
// wide in total gives {8, 8, 131, 27}.
TRect TKELGauge::ComputeBarRect() const {
    const TMargins m = Margins();
    const int frames = FBevelInner->TotalWidth() + FBevelOuter->TotalWidth();
    return {m.Left + frames - 1, m.Top + frames - 1, Width() - m.Right - frames, Height() - m.Bottom - frames};
}

void TKELGauge::Paint() {
    TCanvas* canvas = Canvas();
    if (TKELBackground* back = FBackground.Get()) back->Draw(canvas->Handle(), Width(), Height(), true);
    const TMargins m = Margins();
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetColor(FInsideBackColor);
    canvas->Brush()->SetStyle(bsSolid);
    const int outer = FBevelOuter->TotalWidth();
    if (!FPicture->Empty()) DrawPicture(m, outer);
    TRect r{0, 0, Width(), Height()};
    FBevelOuter->Draw(canvas->Handle(), r);
    // The margins go between the two bevels, with the same one-pixel shift at the left and top as
    // in ComputeBarRect.
    r = {r.Left + m.Left - 1, r.Top + m.Top - 1, r.Right - m.Right, r.Bottom - m.Bottom};
    FBevelInner->Draw(canvas->Handle(), r);
    canvas->Brush()->SetColor(FInsideBackColor);
    canvas->FillRect(r);
    DrawProgress();
}

// m already includes the picture's size. With width 140, outer 1, border 6 and a picture 16 wide
// at pRight, m.Right is 22, half is 3 and x is 140 - 1 - 22 + 3 + 1 = 121. On the other axis the
// picture is centred.
void TKELGauge::DrawPicture(const TMargins& m, int outer) {
    const int b = FBorderwidth, pw = FPicture->Width(), ph = FPicture->Height();
    const int half = int(Round(b * 0.5));
    const int midX = int(Round(Width() * 0.5 - pw * 0.5)), midY = int(Round(Height() * 0.5 - ph * 0.5));
    TPoint at{};
    switch (FPicturePosition) {
        case pLeft: at = {half + outer + 1, midY}; break;
        case pRight: at = {Width() - outer - m.Right + half + 1, midY}; break;
        case pTop: at = {midX, half + outer + 1}; break;
        case pBottom: at = {midX + 1, Height() - outer - m.Bottom + half}; break;
    }
    Canvas()->Draw(at.x, at.y, FPicture.get());
}

void TKELGauge::UpdateProgress() {
    // Drawing the bar alone is enough, because its lines and the fill of the rest cover the whole
    // bar rectangle and so wipe the old text.
    if (KELCanPaintAtOnce(this)) DrawProgress();
    else Invalidate();
}

// The pattern repeats every FSegmentWidth + FSegmentGap lines. With 8 and 2, remainders 0 to 8 of
// c % 10 take the segment colour and 9 the inside colour. c is a control coordinate, not an offset
// into the bar, so the segments stay in place while the bar grows. The lower bound of 1 keeps the
// modulus from being zero.
void TKELGauge::DrawBarLine(int c, TPoint from, TPoint to) {
    const int period = std::max(1, FSegmentWidth + FSegmentGap);
    TCanvas* canvas = Canvas();
    canvas->Pen()->SetColor(c % period <= FSegmentWidth ? FSegmentColor : FInsideBackColor);
    canvas->MoveTo(from.x, from.y);
    canvas->LineTo(to.x, to.y);
}

void TKELGauge::DrawProgress() {
    TCanvas* canvas = Canvas();
    FBarRect = ComputeBarRect();
    const TRect textRect = FBarRect;
    canvas->Pen()->SetColor(FSegmentColor);
    canvas->Brush()->SetColor(FSegmentColor);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(FInsideBackColor);
    TRect rest = FBarRect;
    if (FKind == kHorizontal) {
        const int left = FBarRect.Left, len = FBarRect.Right - left - 1;
        // With left 10 and Right 111, len is 100, so 50 percent gives end 60 and 100 percent gives
        // 110, the last column inside the bar. At 0 percent end equals left, and the check below
        // keeps that one line from being drawn.
        const int end = left + int(Round(len * double(FPercentage) / 100));
        if (FPercentage > 0)
            for (int x = left; x <= end; ++x) DrawBarLine(x, {x, FBarRect.Top}, {x, FBarRect.Bottom});
        // The fill starts on column end itself and covers the line just drawn there. At 100
        // percent end is Right - 1 and nothing is left to fill.
        if (end < FBarRect.Right - 1) {
            rest.Left = end;
            canvas->Brush()->SetColor(FInsideBackColor);
            canvas->FillRect(rest);
        }
    } else {
        const int bottom = FBarRect.Bottom - 1, len = bottom - FBarRect.Top;
        const int start = bottom - int(Round(len * double(FPercentage) / 100));
        if (FPercentage > 0)
            for (int y = start; y <= bottom; ++y) DrawBarLine(y, {FBarRect.Left, y}, {FBarRect.Right, y});
        // Bottom is exclusive, so row start keeps its bar line. At 0 percent no line was drawn and
        // start is the bottom row, which the extra 1 takes into the fill.
        rest.Bottom = FPercentage == 0 ? start + 1 : start;
        canvas->Brush()->SetColor(FInsideBackColor);
        canvas->FillRect(rest);
    }
    FFont3D->Write(Font(), canvas->Handle(), textRect, std::to_string(FPercentage) + " %",
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace tamarin
