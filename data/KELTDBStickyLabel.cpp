/*
 * Adds the sticky behaviour to a data-aware label by passing bounds changes, loading and component
 * notifications on to FSticky, which does the attaching and aligning.
 */
#include "data/KELTDBStickyLabel.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDBStickyLabel) {
    using L = TKELDBStickyLabel;
    published.add("About", &L::About);
    published.add("Position", &L::Position, &L::SetPosition).Default(pLeft);
    published.add("AttachToControl", &L::AttachToControl, &L::SetAttachToControl);
    published.add("Space", &L::Space, &L::SetSpace).Default(5);
}

TKELDBStickyLabel::TKELDBStickyLabel(TComponent* AOwner)
    : TDBText(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELDBStickyLabel::~TKELDBStickyLabel() { BeginDestroy(); }

void TKELDBStickyLabel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    // A move made by FSticky itself must not start a new search for a control; only moves in the
    // designer, after loading, do.
    if (!FSticky.Realigning() && Designing() && !Loading()) FSticky.CheckForControl();
}

void TKELDBStickyLabel::Loaded() {
    inherited::Loaded();
    // The hook and first alignment wait until the inherited loading is done.
    FSticky.HookControl();
    FSticky.ReAlign();
}

void TKELDBStickyLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    FSticky.Notification(AComponent, Operation);
}

}  // namespace tamarin
