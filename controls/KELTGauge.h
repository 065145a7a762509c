#pragma once
// TKELGauge: a windowless progress bar of coloured segments that fills from
// the left (kHorizontal) or from the bottom (kVertical) in proportion to
// Percentage, with the percentage written over it in three-dimensional text,
// two bevels around it, an optional shared background behind everything and
// an optional picture on one side of the bar.
#include <memory>

#include "foundation/KELControls.h"
#include "render/KELFont3D.h"
#include "render/KELFrame.h"

namespace tamarin {

class TKELGauge : public TKELGraphicControl {
    TAMARIN_CLASS(TKELGauge, TKELGraphicControl)
public:
    explicit TKELGauge(TComponent* AOwner);
    ~TKELGauge() override;

    int Percentage() const { return FPercentage; }
    // Clamped to 0..100; the bar shows the new value at once when it can.
    void SetPercentage(int Value);
    TKELKind Kind() const { return FKind; }
    void SetKind(TKELKind Value);
    // Values below 1 are ignored.
    int SegmentWidth() const { return FSegmentWidth; }
    void SetSegmentWidth(int Value);
    // Negative values are ignored.
    int SegmentGap() const { return FSegmentGap; }
    void SetSegmentGap(int Value);
    TColor SegmentColor() const { return FSegmentColor; }
    void SetSegmentColor(TColor Value);
    TColor InsideBackColor() const { return FInsideBackColor; }
    void SetInsideBackColor(TColor Value);
    // The margin around the bar; values below 1 are ignored.
    int Borderwidth() const { return FBorderwidth; }
    void SetBorderwidth(int Value);
    TBitmap* Picture() const { return FPicture.get(); }
    void SetPicture(TBitmap* Value);
    TKELPosition PicturePosition() const { return FPicturePosition; }
    void SetPicturePosition(TKELPosition Value);
    TKELFrame* BevelOuter() const { return FBevelOuter.get(); }
    void SetBevelOuter(TKELFrame* Value);
    TKELFrame* BevelInner() const { return FBevelInner.get(); }
    void SetBevelInner(TKELFrame* Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    // The segment bar (control coordinates) as the last paint or progress
    // update computed it.
    TRect BarRect() const { return FBarRect; }

    // Repaints only the bar for the current Percentage and writes the
    // percentage over it, at once when the gauge can draw now (it has a
    // parent, is showing and is not being loaded); otherwise invalidates.
    void UpdateProgress();

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    struct TMargins {
        int Left, Top, Right, Bottom;
    };
    TMargins Margins() const;
    // The bar inside the margins and both bevels.
    TRect ComputeBarRect() const;
    void DrawProgress();
    void DrawPicture(const TMargins& m, int outer);
    // Draws one line of the bar at coordinate c in the colour of its place
    // in the segment pattern.
    void DrawBarLine(int c, TPoint from, TPoint to);

    int FPercentage = 0;
    TKELKind FKind = kHorizontal;
    int FSegmentWidth = 8;
    int FSegmentGap = 2;
    TColor FSegmentColor = clNavy;
    TColor FInsideBackColor = clWhite;
    int FBorderwidth = 6;
    std::unique_ptr<TBitmap> FPicture;
    TKELPosition FPicturePosition = pLeft;
    std::unique_ptr<TKELFrame> FBevelOuter;
    std::unique_ptr<TKELFrame> FBevelInner;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELBackgroundLink FBackground{this};
    TRect FBarRect;
};

}  // namespace tamarin
