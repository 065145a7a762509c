#pragma once
// TKELImageScroller: a windowless control that scrolls a tiled bitmap, or
// a line of three-dimensional text, endlessly across itself, one step per
// tick of its own thread timer. A set bitmap takes precedence over the text.
#include <cstdint>
#include <memory>

#include "foundation/KELControls.h"
#include "render/KELFont3D.h"
#include "routines/KELTimer32.h"

namespace tamarin {

class TKELImageScroller : public TKELGraphicControl {
    TAMARIN_CLASS(TKELImageScroller, TKELGraphicControl)
public:
    explicit TKELImageScroller(TComponent* AOwner);
    ~TKELImageScroller() override;

    // Runs or stops the timer.
    bool Scrolling() const { return FScrolling; }
    void SetScrolling(bool Value);
    // Copied; the tiles are laid out anew.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* Value);
    // With Align alNone the control takes the size of the bitmap (or the text picture).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // A new direction starts both offsets at 0.
    TKELKind ScrollDirection() const { return FScrollDirection; }
    void SetScrollDirection(TKELKind Value);
    // Milliseconds between steps, 0..65535 (ERangeError outside, nothing changed).
    int ScrollInterval() const { return FScrollInterval; }
    void SetScrollInterval(int Value);
    // Pixels per tick; a negative step scrolls the other way.
    int ScrollStep() const { return FScrollStep; }
    void SetScrollStep(int Value) { FScrollStep = Value; }
    // Towards the left or upwards instead.
    bool ScrollInverse() const { return FScrollInverse; }
    void SetScrollInverse(bool Value) { FScrollInverse = Value; }
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    // Centres the control in its parent's client area when set.
    bool ParentCenter() const { return FParentCenter; }
    void SetParentCenter(bool Value);
    // Stops the timer while true; false starts it, even when Scrolling is false.
    bool Pause() const { return FPause; }
    void SetPause(bool Value);
    // Stored with the form; the text is always drawn centred. Values below 0
    // are ignored; a new value turns TextToCenter off (not while loading).
    int TextWindowLeft() const { return FTextWindowLeft; }
    void SetTextWindowLeft(int Value);
    int TextWindowTop() const { return FTextWindowTop; }
    void SetTextWindowTop(int Value);
    // When set, TextWindowLeft and TextWindowTop follow the text's centred place.
    bool TextToCenter() const { return FTextToCenter; }
    void SetTextToCenter(bool Value);

    // The strip's offsets, in 0 up to the wrap size (exclusive).
    int OffsetX() const { return FOffsetX; }
    int OffsetY() const { return FOffsetY; }
    // The size of the strip that scrolls: the tiled bitmap or the text picture.
    int WrapWidth() const { return FWrapWidth; }
    int WrapHeight() const { return FWrapHeight; }
    const TKELTimer32& Timer() const { return *FTimer; }
    // The timer's handler: moves the strip one step and shows it.
    void ScrollTick(TObject* Sender);

    void Loaded() override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;

private:
    bool HasContent() const { return !FBitmap->Empty() || !Text().empty(); }
    void BuildTextPicture();
    void BuildImageStrip();
    void CenterText();
    void SetTextWindow(int& field, int Value);
    void ShowChange();

    std::unique_ptr<TKELFont3D> FFont3D;
    int FTextWindowLeft = 10;
    int FTextWindowTop = 10;
    bool FTextToCenter = true;
    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TBitmap> FTextPicture;
    std::unique_ptr<TKELTimer32> FTimer;
    int FOffsetX = 0;
    int FOffsetY = 0;
    int FWrapWidth = 0;
    int FWrapHeight = 0;
    TKELKind FScrollDirection = kHorizontal;
    int FScrollInterval = 50;
    int FScrollStep = 1;
    bool FScrolling = false;
    bool FScrollInverse = false;
    std::unique_ptr<TBitmap> FStrip;
    bool FImageMode = false;
    bool FTextMode = false;
    bool FAutoSize = false;
    bool FParentCenter = false;
    bool FPause = false;
};

}  // namespace tamarin
