#pragma once
// TKELFrame: the painter of the bevelled, solid or panelled border that
// labels, panels, gauges and displays draw around their content.
#include "host/gdi/Graphics.h"

namespace tamarin {

TAMARIN_ENUM(TKELFrameStyle, frameSolid, frameRaised, frameLowered, frameNone, frameFramedUp, frameFramedDown,
             framePanelUp, framePanelDown, frameLightBordered)

class TKELFrame : public TGraphicsObject {
    TAMARIN_CLASS(TKELFrame, TGraphicsObject)
public:
    // AOwner is the control repainted on every change (a reference only).
    explicit TKELFrame(TComponent* AOwner);
    ~TKELFrame() override;

    TKELFrameStyle FrameStyle() const { return FFrameStyle; }
    void SetFrameStyle(TKELFrameStyle Value);
    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor Value);
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor Value);
    // The gap between the two bevels of frameFramedUp and frameFramedDown;
    // a negative value is ignored.
    int Offset() const { return FOffset; }
    void SetOffset(int Value);
    TColor Solid() const { return FSolid; }
    void SetSolid(TColor Value);
    // One-pixel rings per bevel; a value below 1 is ignored.
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value);
    // The pixels the border takes on each side.
    int TotalWidth() const { return FTotalWidth; }
    TComponent* Owner() const { return FOwner; }

    void Calcwidth();
    // Paints the border into Rect and shrinks Rect to the area inside it.
    void Draw(HDC DC, TRect& Rect);
    // The fixed two-ring button border with the canvas's pen, sunken when
    // Down; Rect comes back shrunk by 2 on every side.
    void Drawbutton(TCanvas* Canvas, TRect& Rect, bool Down);
    // The OnChange handler set by the constructor.
    void InvalidateOwner(TObject* Sender);

    void Assign(TPersistent* Source) override;

private:
    void DrawEdges(HDC DC, TPen& Pen, TRect& Rect, TColor TopLeft, TColor BottomRight);

    TKELFrameStyle FFrameStyle = frameRaised;
    TColor FHighlight = clBtnHighlight;
    TColor FShadow = clBtnShadow;
    TColor FSolid = clBlack;
    TComponent* FOwner;
    int FTotalWidth = 0;
    int FOffset = 0;
    int FFrameWidth = 1;
};

}  // namespace tamarin
