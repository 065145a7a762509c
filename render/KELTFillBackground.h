#pragma once
// TKELFillBackground: a windowless control that shows a shared background
// component over its whole area, typically aligned to fill a form or a
// panel. Without a background it paints nothing, so what lies below stays
// visible.
#include "foundation/KELControls.h"

namespace tamarin {

class TKELFillBackground : public TKELGraphicControl {
    TAMARIN_CLASS(TKELFillBackground, TKELGraphicControl)
public:
    explicit TKELFillBackground(TComponent* AOwner);
    ~TKELFillBackground() override;

    // Stored and repainted; it changes nothing else.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;

private:
    bool FAutoSize = false;
    TKELBackgroundLink FBackground{this};
};

}  // namespace tamarin
