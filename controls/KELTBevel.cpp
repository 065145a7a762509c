#include "controls/KELTBevel.h"

namespace tamarin {

TKELBevel::TKELBevel(TComponent* AOwner) : TBevel(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELBevel::~TKELBevel() = default;

void TKELBevel::SetHighlight(TColor Value) {
    FHighlight = Value;
    Invalidate();
}

void TKELBevel::SetShadow(TColor Value) {
    FShadow = Value;
    Invalidate();
}

// The colours declare the values they start with (white and black), so that
// a bevel set to the system colours keeps them through a form file.
TAMARIN_REGISTER_CLASS(TKELBevel) {
    published.add("About", &TKELBevel::About);
    published.add("Highlight", &TKELBevel::Highlight, &TKELBevel::SetHighlight).Default(clWhite);
    published.add("Shadow", &TKELBevel::Shadow, &TKELBevel::SetShadow).Default(clBlack);
}

}  // namespace tamarin
