#pragma once
// The visual base classes: TKELGraphicControl (windowless, with About) and
// TKELCustomControl (windowed, with About, a canvas of its own, an optional
// shared background and a Paint that lays down the base before descendants
// draw).
#include <functional>
#include <memory>

#include "foundation/KELClasses.h"
#include "host/vcl/ControlCanvas.h"
#include "host/vcl/GraphicControl.h"
#include "host/vcl/WinControl.h"
#include "render/KELTBackground.h"

namespace tamarin {


// Whether a control may draw at once, outside a paint message: it has a
// parent, is showing and is not being read from a form file.
bool KELCanPaintAtOnce(const TControl* control);

// Shows a new look of control at once: runs paint on canvas (which then
// asks the control for a DC of its own), locked, and gives the DC back
// afterwards; when the control may not draw now it is only invalidated.
void KELPaintAtOnce(TControl* control, TControlCanvas* canvas, const std::function<void()>& paint);

// A control's reference to a background component, with the client
// protocol: Set leaves the old background's client list (one entry), joins
// the new one's and asks it for a free notification; Removed tells whether
// a removal notice is the background's (the owner then sets nullptr). The
// link leaves the list when it goes. The owner invalidates itself.
class TKELBackgroundLink {
public:
    explicit TKELBackgroundLink(TComponent* client) : FClient(client) {}
    ~TKELBackgroundLink();
    TKELBackgroundLink(const TKELBackgroundLink&) = delete;
    TKELBackgroundLink& operator=(const TKELBackgroundLink&) = delete;
    TKELBackground* Get() const { return FBackground; }
    void Set(TKELBackground* Value);
    bool Removed(TComponent* AComponent, TOperation Operation) const {
        return Operation == opRemove && AComponent && AComponent == FBackground;
    }

private:
    TComponent* FClient;
    TKELBackground* FBackground = nullptr;
};

class TKELGraphicControl : public TGraphicControl {
    TAMARIN_CLASS(TKELGraphicControl, TGraphicControl)
public:
    explicit TKELGraphicControl(TComponent* AOwner);
    ~TKELGraphicControl() override;
    TKELAbout* About() const { return FAbout.get(); }
    void Loaded() override;

private:
    std::unique_ptr<TKELAbout> FAbout;
};

// Descendants publish About and, where they offer it, Background.
class TKELCustomControl : public TWinControl {
    TAMARIN_CLASS(TKELCustomControl, TWinControl)
public:
    explicit TKELCustomControl(TComponent* AOwner);
    ~TKELCustomControl() override;
    TKELAbout* About() const { return FAbout.get(); }
    TCanvas* Canvas() const { return FCanvas.get(); }
    void Loaded() override;

    // The background component painted behind the control (a reference to
    // a component on the form, never owned). SetBackground leaves the old
    // one's client list (one entry), joins the new one's, asks it for a free
    // notification and invalidates; the control drops the reference when
    // the background is freed.
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Locks the canvas, hands it dc, calls Paint and takes the DC back and
    // unlocks, also when Paint raises.
    void PaintWindow(HDC dc) override;
    void DestroyWnd() override;
    // The base: the background's Draw over (0, 0)-(Width, Height) in its
    // normal colour order, or a clBtnFace fill without a background.
    virtual void Paint();
    // Paint at once outside a paint message (KELPaintAtOnce).
    void PaintAtOnce();

private:
    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TControlCanvas> FCanvas;
    TKELBackgroundLink FBackground{this};
};

}  // namespace tamarin
