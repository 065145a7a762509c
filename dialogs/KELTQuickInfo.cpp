/*
 * Builds a small information box, fills it from the component's properties and shows it modally.
 * The form's constructor creates the parts with empty line captions; Dress then copies in the
 * caption, lines, alignment and font, and Execute does both before showing. The texts live in the
 * component and each run builds a new form, so a property changed while a box is open reaches only
 * the next one, unless Dress is called again.
 */
#include "dialogs/KELTQuickInfo.h"

#include "dialogs/KELModalSlot.h"
#include "host/vcl/Application.h"

namespace tamarin {

// Pointers to literals are constant-initialised, so they can be read whatever the order of static
// initialisation. The published defaults and the constructor both take the texts from here, which
// keeps the two equal.
const std::array<const char*, kQuickInfoLines> TKELQuickInfo::BannerLines = {
    "TKELQuickInfo",
    "Version 1.0",
    "December 2026",
    "",
    "Made by the Tamarin developers",
    "",
    "For everyone who builds programs with these components",
    "",
    "All rights reserved.",
    "",
};

// ---- TKELQuickInfoForm ------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELQuickInfoForm) {
    // These defaults repeat what the constructor sets; change both together.
    published.redeclare("BorderIcons").Default(TBorderIcons{biSystemMenu});
    published.redeclare("BorderStyle").Default(bsDialog);
    published.redeclare("FormStyle").Default(fsStayOnTop);
    published.redeclare("Position").Default(poScreenCenter);
}

TKELQuickInfoForm::TKELQuickInfoForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("QuickInfoForm");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    Font()->SetName("System");
    SetClientWidthValue(331);
    SetClientHeightValue(222);
    // The parts are created with the form as owner, so the form frees them and the raw pointers
    // need no delete.
    Bevel1 = new TBevel(this);
    Bevel1->SetName("Bevel1");
    Bevel1->SetParent(this);
    Bevel1->SetBounds(4, 4, 321, 169);
    Bevel1->SetShape(bsFrame);
    for (int i = 0; i < kQuickInfoLines; ++i) {
        auto* label = new TLabel(this);
        label->SetName("Label" + std::to_string(i + 1));
        label->SetParent(this);
        // The fixed width of 313 gives the alignment room to act. Ten rows of 16 from top 8 put
        // the last one at 152 to 168, inside the bevel, which ends at 173.
        label->SetAutoSize(false);
        label->SetBounds(8, 8 + 16 * i, 313, 16);
        label->SetAlignment(taCenter);
        label->SetTransparent(true);
        label->SetCaption("");
        Labels[size_t(i)] = label;
    }
    BitBtn1 = new TBitBtn(this);
    BitBtn1->SetName("BitBtn1");
    BitBtn1->SetParent(this);
    BitBtn1->SetBounds(120, 176, 73, 25);
    BitBtn1->SetCaption("OK");
    BitBtn1->SetDefault(true);
    // The modal result alone ends the modal run on a click, so the button needs no click handler.
    BitBtn1->SetModalResult(mrOk);
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetParent(this);
    StatusBar1->SetHeight(19);
    StatusBar1->SetAlign(alBottom);
}

// ---- TKELQuickInfo -------------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELQuickInfo) {
    using Q = TKELQuickInfo;
    const auto& b = Q::BannerLines;
    published.add("Line1", &Q::Line1, &Q::SetLine1).Default(b[0]);
    published.add("Line2", &Q::Line2, &Q::SetLine2).Default(b[1]);
    published.add("Line3", &Q::Line3, &Q::SetLine3).Default(b[2]);
    published.add("Line4", &Q::Line4, &Q::SetLine4).Default(b[3]);
    published.add("Line5", &Q::Line5, &Q::SetLine5).Default(b[4]);
    published.add("Line6", &Q::Line6, &Q::SetLine6).Default(b[5]);
    published.add("Line7", &Q::Line7, &Q::SetLine7).Default(b[6]);
    published.add("Line8", &Q::Line8, &Q::SetLine8).Default(b[7]);
    published.add("Line9", &Q::Line9, &Q::SetLine9).Default(b[8]);
    published.add("Line10", &Q::Line10, &Q::SetLine10).Default(b[9]);
    published.add("Fonts", &Q::Fonts, &Q::SetFonts);
    published.add("Alignment", &Q::Alignment, &Q::SetAlignment).Default(taCenter);
    published.add("InfoboxCaption", &Q::InfoboxCaption, &Q::SetInfoboxCaption).Default("Quick Information Box");
}

TKELQuickInfo::TKELQuickInfo(TComponent* AOwner) : TKELExecComponent(AOwner), FFonts(std::make_unique<TFont>()) {
    for (int i = 0; i < kQuickInfoLines; ++i) FLines[size_t(i)] = BannerLines[size_t(i)];
}

TKELQuickInfo::~TKELQuickInfo() = default;

void TKELQuickInfo::Dress(TKELQuickInfoForm& form) const {
    form.SetCaption(FInfoboxCaption);
    // Fonts go by class to the labels and the button, replacing what they had from the form; bevel
    // and status bar are passed over.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent* part = form.Components(i);
        if (auto* label = dynamic_cast<TLabel*>(part)) {
            label->SetAlignment(FAlignment);
            label->Font()->Assign(FFonts.get());
        } else if (auto* button = dynamic_cast<TBitBtn*>(part)) {
            button->Font()->Assign(FFonts.get());
        }
    }
    for (int i = 0; i < kQuickInfoLines; ++i) form.Labels[size_t(i)]->SetCaption(FLines[size_t(i)]);
}

bool TKELQuickInfo::Execute() {
    auto form = std::make_unique<TKELQuickInfoForm>(Application);
    Dress(*form);
    ShowModalInSlot(*form, FQuickInfoForm);
    return true;
}

}  // namespace tamarin
