#pragma once
// TKELScreenCanvas: lends application code a canvas on the whole screen
// (the screen's DC), held from the first GetCanvas or BeginPaint until
// EndPaint. With AutoRestore, EndPaint has every window repaint over what
// was drawn.
#include <memory>

#include "foundation/KELClasses.h"

namespace tamarin {

class TCanvas;

class TKELScreenCanvas : public TKELComponent {
    TAMARIN_CLASS(TKELScreenCanvas, TKELComponent)
public:
    explicit TKELScreenCanvas(TComponent* AOwner);
    ~TKELScreenCanvas() override;

    bool AutoRestore() const { return FAutoRestore; }
    void SetAutoRestore(bool Value) { FAutoRestore = Value; }

    // The screen canvas, beginning painting when needed.
    TCanvas* GetCanvas();
    int GetWidth() const;
    int GetHeight() const;
    bool Painting() const { return FPainting; }
    void BeginPaint();
    // Nothing at all when not painting, not even the repaint.
    void EndPaint();
    // Has every window repaint, background erased.
    void RestoreScreen();

private:
    std::unique_ptr<TCanvas> FCanvas;
    bool FAutoRestore = false;
    bool FPainting = false;
};

}  // namespace tamarin
