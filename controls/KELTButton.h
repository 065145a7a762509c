#pragma once
// TKELButton: a windowed, focusable push button with the classic raised
// border, an optional glyph left of the caption (or centred without one),
// a caption drawn by its three-dimensional text painter and the base taken
// from a shared background component. It pushes with the left mouse button
// or the space bar.
#include <memory>
#include <string>

#include "foundation/KELControls.h"
#include "render/KELFont3D.h"

namespace tamarin {

class TKELButton : public TKELCustomControl {
    TAMARIN_CLASS(TKELButton, TKELCustomControl)
public:
    explicit TKELButton(TComponent* AOwner);
    ~TKELButton() override;

    std::string Caption() const { return Text(); }
    // Stores a new text; repaints in every case.
    void SetCaption(const std::string& Value);
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value into the owned glyph.
    void SetBitmap(TBitmap* Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    // The button's own flag, not the window's: a disabled button keeps its
    // input and the focus, ignores left presses and the space bar, and draws
    // its caption and glyph embossed.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) override;
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    bool Pressed() const { return FPressed; }
    // The DrawText flags of the caption.
    unsigned TextFormat() const { return FTextFormat; }

    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;

private:
    void SetPressed(bool Value);

    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TKELFont3D> FFont3D;
    bool FEnabled = true;
    bool FWordWrap = false;
    bool FPressed = false;
    unsigned FTextFormat;
};

}  // namespace tamarin
