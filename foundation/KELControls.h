#pragma once
// The visual base classes: TKELGraphicControl (windowless, with About) and
// TKELCustomControl (windowed, with About, a canvas of its own and a Paint
// that lays down the base before descendants draw).
#include <memory>

#include "foundation/KELClasses.h"
#include "host/vcl/ControlCanvas.h"
#include "host/vcl/GraphicControl.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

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

// Descendants publish About and, where they offer it, Background. The
// background link (FBackground, SetBack, the client list and the free
// notification) joins here once the background component exists; until then
// Paint fills the base with clBtnFace.
class TKELCustomControl : public TWinControl {
    TAMARIN_CLASS(TKELCustomControl, TWinControl)
public:
    explicit TKELCustomControl(TComponent* AOwner);
    ~TKELCustomControl() override;
    TKELAbout* About() const { return FAbout.get(); }
    TCanvas* Canvas() const { return FCanvas.get(); }
    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Locks the canvas, hands it dc, calls Paint and takes the DC back and
    // unlocks, also when Paint raises.
    void PaintWindow(HDC dc) override;
    void DestroyWnd() override;
    virtual void Paint();

private:
    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TControlCanvas> FCanvas;
};

}  // namespace tamarin
