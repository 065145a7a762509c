#pragma once
// TKELBevel: the host bevel drawn in colours of its own instead of the
// system's highlight and shadow.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin {

class TKELBevel : public TBevel {
    TAMARIN_CLASS(TKELBevel, TBevel)
public:
    explicit TKELBevel(TComponent* AOwner);
    ~TKELBevel() override;

    TKELAbout* About() const { return FAbout.get(); }
    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor Value);
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor Value);

protected:
    TColor HighlightColor() const override { return FHighlight; }
    TColor ShadowColor() const override { return FShadow; }

private:
    std::unique_ptr<TKELAbout> FAbout;
    TColor FHighlight = clWhite;
    TColor FShadow = clBlack;
};

}  // namespace tamarin
