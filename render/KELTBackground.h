#pragma once
// TKELBackground: a non-visual component that many controls of a form
// paint behind themselves. It owns a gradient, a texture and a brush fill,
// paints the one BackgroundStyle chooses (or a solid colour) into any
// device context, behind a picture with a transparent colour, or into the
// letters of a text, and repaints every control in its client list when
// any of its settings or its painters' settings change.
#include <memory>
#include <string>
#include <vector>

#include "foundation/KELClasses.h"
#include "render/KELFont3D.h"
#include "render/KELGradient.h"
#include "render/KELTexture.h"

namespace tamarin {

TAMARIN_ENUM(TKELBackStyle, bGradient, bTexture, bSolidcolor, bBrushFillUseCurrent, bBrushFillSolidColor)

class TKELBackground : public TKELComponent {
    TAMARIN_CLASS(TKELBackground, TKELComponent)
public:
    explicit TKELBackground(TComponent* AOwner);
    ~TKELBackground() override;

    // The owned painters; the setters copy Value's settings into them.
    TKELTexture* Texture() const { return FTexture.get(); }
    void SetTexture(TKELTexture* Value);
    TKELGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(TKELGradient* Value);
    TKELBrushFill* BrushFill() const { return FBrushFill.get(); }
    void SetBrushFill(TKELBrushFill* Value);
    // Solid fill; also the ground of the bBrushFillSolidColor pattern and
    // the colour of a monochrome centred texture's zero bits.
    TColor SolidColor() const { return FSolidColor; }
    void SetSolidColor(TColor Value);
    TKELBackStyle BackgroundStyle() const { return FBackgroundStyle; }
    void SetBackgroundStyle(TKELBackStyle Value);

    // Fired after every change, once the clients are invalidated.
    TNotifyEvent OnChanged;

    // The client list: the controls that paint this background, in the
    // order they came; a control may be in it more than once. AddItem asks
    // for a free notification, so a client freed while still in the list
    // leaves it (every entry) on its removal notice. RemoveItem takes out
    // the first entry of client only.
    void AddItem(TComponent* client);
    void RemoveItem(TComponent* client);
    const std::vector<TComponent*>& Clients() const { return FClients; }

    // Invalidates every client, in list order, then fires OnChanged.
    void NotifyClients();

    // Paints (0, 0)-(W, H) of DC with the chosen fill; Forward runs the
    // gradient from BeginColor to EndColor.
    void Draw(HDC DC, int W, int H, bool Forward);
    // Puts this background behind the picture on (0, 0)-(W, H) of Canvas:
    // its pixels of TransparentColor (system colours allowed) show the
    // background, the others stay.
    void DrawTrans(TCanvas* Canvas, int W, int H, bool Forward, TColor TransparentColor);
    // Writes Text into Rect of Canvas with DrawTextExA and Format: first the
    // three-dimensional copies of Font3D (when ThreeDimensional is set),
    // then the letters themselves filled with this background, which is
    // anchored at the canvas's origin and spans (0, 0)-(Rect.Right,
    // Rect.Bottom). Font3D may be null (letters only).
    void Write(TKELFont3D* Font3D, TFont* Font, TCanvas* Canvas, const TRect& Rect, const std::string& Text,
               unsigned Format);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Runs action with change notices held back, then notifies once.
    template <class F>
    void ChangeOnce(F action);
    void DrawBrushFill(HDC DC, int W, int H);
    // The letter fill of Write: the pixels of Text in Canvas's picture P
    // (W x H) become this background's.
    void FillText(TBitmap& P, TFont* Font, const TRect& Rect, const std::string& Text, unsigned Format);

    std::unique_ptr<TKELTexture> FTexture;
    std::unique_ptr<TKELBrushFill> FBrushFill;
    TKELBackStyle FBackgroundStyle = bGradient;
    TColor FSolidColor = clBtnFace;
    std::unique_ptr<TKELGradient> FGradient;
    std::vector<TComponent*> FClients;
    int FHeldNotices = 0;
};

}  // namespace tamarin
