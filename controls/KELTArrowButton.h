#pragma once
// TKELArrowButton: a windowless triangular arrow pointing up, right, left or
// down, with a drop-shadow outline, a white or background-filled face, a
// glyph near its base and a bevel of adjustable thickness. Only the
// triangle takes a left press; the triangle is the region of its last
// paint, so before the first paint the button takes none.
#include <memory>

#include "foundation/KELControls.h"
#include "host/gdi/Regions.h"

namespace tamarin {

class TKELArrowButton : public TKELGraphicControl {
    TAMARIN_CLASS(TKELArrowButton, TKELGraphicControl)
public:
    explicit TKELArrowButton(TComponent* AOwner);
    ~TKELArrowButton() override;

    // The direction the arrow points.
    TKELDirection ButtonType() const { return FButtonType; }
    void SetButtonType(TKELDirection Value);
    // The bevel's pen width, 1 to 4; other values are ignored.
    int ButtonRaise() const { return FButtonRaise; }
    void SetButtonRaise(int Value);
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value into the owned glyph.
    void SetBitmap(TBitmap* Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    bool Pressed() const { return FPressed; }
    // The triangle of the last paint, or nullptr before the first.
    HRGN Region() const { return FRegion; }
    // The triangle's corners for the current size and direction.
    TPoint P1() const { return FP1; }
    TPoint P2() const { return FP2; }
    TPoint P3() const { return FP3; }

    void Dispatch(TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    virtual void DrawUpArrow();
    virtual void DrawRightArrow();
    virtual void DrawDownArrow();
    virtual void DrawLeftArrow();
    // The triangle's bevel alone.
    virtual void MoveButton();

private:
    // Stores the corners, makes the region and paints the arrow with the
    // glyph at (gx, gy).
    void DrawArrow(TPoint p1, TPoint p2, TPoint p3, int gx, int gy);
    void DeleteRegion();
    void ShowBevel();

    std::unique_ptr<TBitmap> FBitmap;
    TKELBackgroundLink FBackground{this};
    TKELDirection FButtonType = dUp;
    int FButtonRaise = 1;
    bool FPressed = false;
    TPoint FP1{}, FP2{}, FP3{};
    HRGN FRegion = nullptr;
};

}  // namespace tamarin
