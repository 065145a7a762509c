#pragma once
// TCustomControl: a windowed control that paints itself on a canvas of its
// own, in its virtual Paint.
#include <memory>

#include "host/vcl/ControlCanvas.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

class TCustomControl : public TWinControl {
    TAMARIN_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    void PaintWindow(HDC dc) override;
    void DestroyWnd() override;
    virtual void Paint() {}

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

}  // namespace tamarin
