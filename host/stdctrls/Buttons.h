#pragma once
// Buttons with pictures: TSpeedButton (windowless, for tool bars; grouped
// buttons that stay down, flat buttons raised only under the mouse) and
// TBitBtn (a TButton with a glyph and stock kinds: OK, Cancel, ...).
// TGlyphFace is the part they share: the glyph bitmap with its cells and
// the layout of glyph and caption on the face.
#include <functional>
#include <memory>

#include "host/gdi/Bitmap.h"
#include "host/vcl/GraphicControl.h"
#include "host/stdctrls/StdButtons.h"

namespace tamarin {

TAMARIN_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
TAMARIN_ENUM(TButtonState, bsUp, bsDisabled, bsDown, bsExclusive)
TAMARIN_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll)

// The glyph face of a button: the glyph bitmap holding NumGlyphs cells of
// equal width side by side, for the up, disabled, clicked and down looks,
// and the layout of glyph and caption. A look without its own cell uses the
// up cell (disabled: the up cell embossed). The colour of the bitmap's
// bottom-left pixel is transparent.
class TGlyphFace {
public:
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies value (nullptr empties the glyph). A bitmap that is a whole
    // number (1..4) of squares wide sets NumGlyphs to that number.
    void SetGlyph(TBitmap* value);
    int NumGlyphs() const { return FNumGlyphs; }
    // Raises ERangeError outside 1..4.
    void SetNumGlyphs(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // -1 centres glyph and caption together; otherwise the pixels between
    // the edge on the glyph's side and the glyph.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // The pixels between glyph and caption; -1 spreads the free room evenly
    // (between the edges and the pair too when Margin is -1).
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    bool HasGlyph() const { return !FGlyph->Empty(); }
    // The size of one cell (0 x 0 without a glyph).
    TSize CellSize() const;

    struct TLayout {
        TPoint GlyphPos;
        TRect TextBounds;
    };
    // Where glyph and caption go inside client.
    TLayout CalcLayout(TCanvas* canvas, const TRect& client, const std::string& caption) const;

protected:
    // changed is called on every change of the face.
    explicit TGlyphFace(std::function<void()> changed);
    ~TGlyphFace();
    // Draws the cell of state and the caption (embossed when state is
    // bsDisabled) inside client, everything moved by offset.
    void DrawFace(TCanvas* canvas, const TRect& client, TPoint offset, const std::string& caption,
                  TButtonState state) const;
    // Called after the program set a glyph through SetGlyph.
    virtual void GlyphAssigned() {}
    // Replaces the glyph without calling GlyphAssigned.
    void ReplaceGlyph(const TBitmap* glyph, int numGlyphs);

private:
    void DrawCell(TCanvas* canvas, TPoint at, TButtonState state) const;
    void Changed() const;
    std::function<void()> FChanged;
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
};

class TSpeedButton : public TGraphicControl, public TGlyphFace {
    TAMARIN_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* AOwner);

    // Buttons of one parent with the same non-zero GroupIndex form a group:
    // at most one of them is Down, and a click on the down one raises it
    // only when AllowAllUp (shared by the group). GroupIndex 0: Down stays
    // false and the button springs back after a click.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    // A flat button shows its edge only while the mouse is over it (or it is down).
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    bool IsGlyphStored() const { return HasGlyph(); }

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void ClickAsReleased();
    // Raises the other buttons of the group when this one is down and gives
    // them its AllowAllUp.
    void UpdateExclusive();
    void SetState(TButtonState value);
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    bool FDragging = false;
    bool FMouseInControl = false;
    TButtonState FState = bsUp;
};

class TBitBtn : public TButton, public TGlyphFace {
    TAMARIN_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* AOwner);

    // A stock kind sets the caption, ModalResult, Default (bkOK, bkYes),
    // Cancel (bkCancel, bkNo) and the kind's built-in glyph. The kind reads
    // back as bkCustom once one of these no longer matches it (a glyph set
    // by the program counts as a change).
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind value);
    // A bkClose button closes its form after OnClick.
    void Click() override;

    bool IsCustom() const { return Kind() == bkCustom; }
    bool IsCustomCaption() const;
    bool IsGlyphStored() const { return IsCustom() && !Glyph()->Empty(); }

protected:
    void PaintFace(TRect face, bool pressed) override;
    void GlyphAssigned() override { FModifiedGlyph = true; }

private:
    TBitBtnKind FKind = bkCustom;
    bool FModifiedGlyph = false;
};

// The caption and modal result of a stock kind.
const char* BitBtnCaption(TBitBtnKind kind);
TModalResult BitBtnModalResult(TBitBtnKind kind);
// A new 16x16 built-in glyph of a stock kind, drawn by code on clOlive (the
// transparent colour); empty for bkCustom:
//   bkOK, bkYes: a green check; bkAll: two green checks; bkCancel: a red
//   cross; bkNo: a red no-entry ring; bkAbort: a red disc with a white bar;
//   bkHelp: a navy question mark; bkClose: a teal door in a maroon frame;
//   bkRetry: a green circular arrow; bkIgnore: a blue arrow to the right.
std::unique_ptr<TBitmap> MakeBitBtnGlyph(TBitBtnKind kind);

}  // namespace tamarin
