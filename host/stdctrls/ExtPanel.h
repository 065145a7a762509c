#pragma once
// Containers and frames: TCustomPanel/TPanel (a face with up to two bevel
// rings around a border and a centred caption; aligned children stay inside
// the bevels), TCustomGroupBox/TGroupBox (an etched frame with the caption
// in its top edge) and TBevel (a windowless box, frame or line that looks
// lowered or raised).

#include "host/vcl/CustomControl.h"
#include "host/vcl/Forms.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

// One bevel ring of a panel: none, lowered (clBtnShadow top-left,
// clBtnHighlight bottom-right), raised (the other way round) or plain space
// in the panel's colour.
TAMARIN_ENUM(TPanelBevel, bvNone, bvLowered, bvRaised, bvSpace)
using TBevelCut = TPanelBevel;

// The border of a panel is bsNone or bsSingle of the form border styles
// (a sunken client edge); the other values are refused.
using TBorderStyle = TFormBorderStyle;

class TCustomPanel : public TCustomControl {
    TAMARIN_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel value);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    // Width of each bevel ring (at least 1).
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    // Face-coloured space between the outer and the inner bevel (>= 0).
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Whether a resize repaints the whole panel. The window layer repaints a
    // resized window in full, so this is kept for form files and
    // descendants that invalidate for themselves.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool value) { FFullRepaint = value; }
    // Kept for form files: a locked panel stays in place when an embedded
    // object would take over its container, which this host has no use for.
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; }

    void AlignControls(TControl* AControl, TRect& rect) override;
    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    // Shrinks rect to the area inside the border and the bevels.
    virtual void AdjustClientRect(TRect& rect);
    void Paint() override;
    // Draws one bevel ring of the given cut, shrinking rect by BevelWidth.
    void DrawBevel(TRect& rect, TPanelBevel bevel);

private:
    TAlignment FAlignment = taCenter;
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FFullRepaint = true;
    bool FLocked = false;
};

class TPanel : public TCustomPanel {
    TAMARIN_CLASS(TPanel, TCustomPanel)
public:
    using TCustomPanel::TCustomPanel;
};

class TCustomGroupBox : public TCustomControl {
    TAMARIN_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* AOwner);
    void AlignControls(TControl* AControl, TRect& rect) override;
    void Dispatch(TMessage& Message) override;

protected:
    // Below the caption line and inside the two-pixel frame.
    virtual void AdjustClientRect(TRect& rect);
    void Paint() override;
    int CaptionHeight();
};

class TGroupBox : public TCustomGroupBox {
    TAMARIN_CLASS(TGroupBox, TCustomGroupBox)
public:
    using TCustomGroupBox::TCustomGroupBox;
};

TAMARIN_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
TAMARIN_ENUM(TBevelStyle, bsLowered, bsRaised)

class TBevel : public TGraphicControl {
    TAMARIN_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* AOwner);
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;
    // The colours of the light and the dark edges.
    virtual TColor HighlightColor() const { return clBtnHighlight; }
    virtual TColor ShadowColor() const { return clBtnShadow; }

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

}  // namespace tamarin
