/*
 * A string grid that lets the base class fill in the window parameters before KELMakeFloating
 * changes them, and publishes its About object as a property.
 */
#include "controls/KELTWinStringGrid.h"

#include "controls/KELFloatingWindow.h"

namespace tamarin {

TKELWinStringGrid::TKELWinStringGrid(TComponent* AOwner) : TStringGrid(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELWinStringGrid::~TKELWinStringGrid() { BeginDestroy(); }

void TKELWinStringGrid::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    KELMakeFloating(Params);
}

TAMARIN_REGISTER_CLASS(TKELWinStringGrid) { published.add("About", &TKELWinStringGrid::About); }

}  // namespace tamarin
