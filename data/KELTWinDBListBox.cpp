/*
 * Turns the data-aware list box into a floating window by letting KELMakeFloating adjust the
 * creation parameters after the inherited class has filled them in.
 */
#include "data/KELTWinDBListBox.h"

#include "controls/KELFloatingWindow.h"

namespace tamarin {

TKELWinDBListBox::TKELWinDBListBox(TComponent* AOwner) : TDBListBox(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELWinDBListBox::~TKELWinDBListBox() { BeginDestroy(); }

void TKELWinDBListBox::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    KELMakeFloating(Params);
}

TAMARIN_REGISTER_CLASS(TKELWinDBListBox) { published.add("About", &TKELWinDBListBox::About); }

}  // namespace tamarin
