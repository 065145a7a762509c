/*
 * Builds the caption from a fixed label text and a fact about the machine: RefreshValue reads the
 * fact, RebuildCaption joins the two, and the setters call whichever of them their change needs.
 */
#include "controls/KELTInformationLabel.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELInformationLabel) {
    using L = TKELInformationLabel;
    published.redeclare("Caption").Stored(false);
    published.add("About", &L::About);
    published.add("InfoType", &L::InfoType, &L::SetInfoType).Default(iOrganisationName);
    published.add("CaptionValue", &L::CaptionValue, &L::SetCaptionValue).Stored(false);
    published.add("CaptionLabel", &L::CaptionLabel, &L::SetCaptionLabel);
}

TKELInformationLabel::TKELInformationLabel(TComponent* AOwner)
    : TLabel(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    RefreshValue();
    RebuildCaption();
}

// The fact's number is the enumeration value plus one, so value 0 asks for fact 1; reordering the
// enumeration would change the facts shown.
void TKELInformationLabel::RefreshValue() { FCaptionValue = KELGetInformationNo(int(FInfoType) + 1); }

void TKELInformationLabel::RebuildCaption() { SetCaption(FCaptionLabel + FCaptionValue); }

void TKELInformationLabel::SetInfoType(TKELInformation Value) {
    // There is no test for an equal value, so setting the same type again reads the fact afresh.
    FInfoType = Value;
    RefreshValue();
    RebuildCaption();
}

void TKELInformationLabel::SetCaptionValue(const std::string&) {
    RefreshValue();
    RebuildCaption();
}

void TKELInformationLabel::SetCaptionLabel(const std::string& Value) {
    FCaptionLabel = Value;
    RebuildCaption();
}

void TKELInformationLabel::UpdateInfo() {
    RefreshValue();
    RebuildCaption();
    Invalidate();
}

void TKELInformationLabel::Loaded() {
    inherited::Loaded();
    RebuildCaption();
}

}  // namespace tamarin
