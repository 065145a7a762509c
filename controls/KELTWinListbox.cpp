/*
 * A list box that passes its window parameters to KELMakeFloating once the base class has filled
 * them in, and publishes its About object.
 */
#include "controls/KELTWinListbox.h"

#include "controls/KELFloatingWindow.h"

namespace tamarin {

TKELWinListbox::TKELWinListbox(TComponent* AOwner) : TListBox(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELWinListbox::~TKELWinListbox() { BeginDestroy(); }

void TKELWinListbox::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    KELMakeFloating(Params);
}

TAMARIN_REGISTER_CLASS(TKELWinListbox) { published.add("About", &TKELWinListbox::About); }

}  // namespace tamarin
