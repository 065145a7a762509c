#pragma once
// TGraphicControl: a windowless control. It paints on its parent's DC
// during the parent's paint, through a canvas whose origin is the control's
// top-left corner and which is clipped to the control.
#include <memory>

#include "host/vcl/ControlCanvas.h"
#include "host/vcl/Controls.h"

namespace tamarin {

class TGraphicControl : public TControl {
    TAMARIN_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

// Runs paint on canvas with dc as its handle, locked; the handle is taken
// back and the lock released also when paint raises.
void PaintOnCanvas(TCanvas* canvas, HDC dc, const std::function<void()>& paint);

}  // namespace tamarin
