#pragma once
// TKELIEButton: a windowless flat toolbar button. At rest it shows only its
// glyph and caption over whatever its parent painted; a raised border comes
// when the mouse is over it and a sunken one while it is pressed or latched
// down. Buttons of one parent with the same GroupIndex behave like radio
// buttons; a button with a DropDownMenu opens it below itself on a press
// instead of clicking. The glyph can show in grey until the mouse comes.
#include <memory>
#include <string>

#include "foundation/KELControls.h"
#include "host/vcl/Menus.h"
#include "render/KELFont3D.h"

namespace tamarin {

// The border looks: one-pixel flat, two-pixel classic, three-pixel deep.
TAMARIN_ENUM(TKELButtonKind, bk97, bkNormal, bkDeep)
// The thresholds of the grey glyph.
TAMARIN_ENUM(TKELShading, sLight, sMedium, sDark)
TAMARIN_ENUM(TKELButtonOption, opMonoDisplay, opMenuArrow, opTextonly, opBitmapOnly)
TAMARIN_SET(TKELButtonOptions, TKELButtonOption)

// A grey glyph pixel whose red + green + blue is above White turns white,
// above Highlight clBtnHighlight, above Shadow clBtnShadow, else black.
struct TKELShadingThresholds {
    int White, Highlight, Shadow;
};
TKELShadingThresholds KELShadingThresholds(TKELShading Shading);

class TKELIEButton : public TKELGraphicControl {
    TAMARIN_CLASS(TKELIEButton, TKELGraphicControl)
public:
    explicit TKELIEButton(TComponent* AOwner);
    ~TKELIEButton() override;

    // Shared by the group: setting it on one member (GroupIndex not 0) sets
    // it on every other member, without repainting them.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    // The glyph; its pixel (0, 0) gives the transparent colour.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* Value);
    // A black outline of the button in the form designer.
    bool DesignTimeFrame() const { return FDesignTimeFrame; }
    void SetDesignTimeFrame(bool Value);
    // Setting 0 puts a down button up.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    // Ignored while GroupIndex is 0; going down puts the group's other
    // members up.
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    // Opened below the button on a press, which then does not click.
    TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TPopupMenu* Value);
    // The button's own flag, not the control's: a disabled button takes
    // no presses and draws embossed. Either change clears the hot and
    // pressed states (GetLost).
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) override;
    // Where the glyph sits relative to the caption.
    TKELPosition Layout() const { return FLayout; }
    void SetLayout(TKELPosition Value);
    TKELButtonOptions Options() const { return FOptions; }
    void SetOptions(TKELButtonOptions Value);
    TKELButtonKind BevelLooks() const { return FBevelLooks; }
    void SetBevelLooks(TKELButtonKind Value);
    TKELShading ShadingType() const { return FShadingType; }
    void SetShadingType(TKELShading Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    std::string Caption() const { return Text(); }
    // Stores a new text; repaints in every case.
    void SetCaption(const std::string& Value);

    // The left button went down on the button and has not come up.
    bool Pressed() const { return FPressed; }
    // The button is hot.
    bool MouseInside() const { return FMouseInside; }

    // Clears the hot and pressed states and, outside a group, Down.
    void GetLost();
    // Makes Destination a copy of Source with every pixel that is not of
    // the colour of Source's pixel (0, 0) in one of four greys, by the sum
    // of its red, green and blue against ShadingType's thresholds.
    void CreateGrayscaleBitmap(TBitmap* Destination, TBitmap* Source) const;

    void Dispatch(TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    // A downward triangle, seven pixels wide on row Y - 1, in the canvas
    // font colour.
    void DrawPopupMark(int X, int Y);

private:
    // The handlers of the left button, the mouse move and the accelerator.
    // Those that may free the button (a menu, the message loop, OnClick)
    // return false when it is gone, and then nothing touches it again.
    bool LeftButtonDown();
    bool LeftButtonUp();
    void MouseMoved(int X, int Y);
    void AcceleratorPressed();
    bool ProcessMessagesSurvived();
    template <class F>
    void ForEachGroupMember(F Action);
    void DrawCaption(TCanvas* Canvas, const TRect& Rect);
    void DrawBorders(TCanvas* Canvas);

    bool FAllowAllUp = false;
    std::unique_ptr<TBitmap> FBitmap;
    bool FDesignTimeFrame = false;
    int FGroupIndex = 0;
    bool FDown = false;
    TPopupMenu* FDropDownMenu = nullptr;
    bool FEnabled = true;
    TKELPosition FLayout = pTop;
    TKELButtonOptions FOptions{opMonoDisplay, opMenuArrow};
    TKELButtonKind FBevelLooks = bk97;
    TKELShading FShadingType = sMedium;
    std::unique_ptr<TKELFont3D> FFont3D;
    bool FPressed = false;
    bool FMouseInside = false;
    // False once the button is destroyed; held by handlers across calls
    // that may free it.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace tamarin
