/*
 * Edits a hint as two separate texts and puts them back into one string. KELEditHint drives the
 * round trip: it splits the hint, fills the dialog's two boxes, runs it modally and joins the
 * texts again only on mrOk. TKELHintProperty puts this on top of a component list, reaching each
 * Hint through the published property information, so it needs no common control class.
 */
#include "controls/KELHintEditForm.h"

#include <memory>

#include "host/dialogs/MessageDialogs.h"
#include "host/vcl/Application.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELHintEditForm) {}

namespace {

// The form owns the group and is its parent too. The width fills the dialog evenly: 8 + 284 + 8 =
// 300, the client width.
TGroupBox* Group(TKELHintEditForm* form, int top, int height) {
    auto* group = new TGroupBox(form);
    group->SetParent(form);
    group->SetCaption("");
    group->SetBounds(8, top, 284, height);
    return group;
}

// The form owns the label, but top counts from the parent group. The focus control is where the
// caption's "&" shortcut leads, so the edit box must exist before its label is made.
TLabel* LabelFor(TKELHintEditForm* form, TWinControl* parent, int top, const std::string& text, TWinControl* focus) {
    auto* label = new TLabel(form);
    label->SetParent(parent);
    label->SetBounds(8, top, 200, 13);
    label->SetCaption(text);
    label->SetFocusControl(focus);
    return label;
}

TButton* Button(TKELHintEditForm* form, int left, const std::string& caption) {
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(left, 172, 75, 25);
    button->SetCaption(caption);
    return button;
}

}  // namespace

TKELHintEditForm::TKELHintEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Hint Editor");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetPosition(poScreenCenter);
    Font()->SetSize(8);
    Font()->SetStyle({fsBold});
    SetClientWidth(300);
    SetClientHeight(203);

    // The rows are fixed by hand: this group ends at 4 + 104 = 108, the next runs from 112 to 166,
    // and the buttons from 172 to 197 within a client height of 203. A change to one height means
    // moving everything below it.
    TGroupBox* boxGroup = Group(this, 4, 104);
    HINTBOX = new TMemo(this);
    HINTBOX->SetName("HINTBOX");
    HINTBOX->SetParent(boxGroup);
    HINTBOX->SetBounds(8, 32, 268, 64);
    HINTBOX->SetMaxLength(255);
    HINTBOX->SetWordWrap(false);
    HINTBOX->SetText("");
    LabelFor(this, boxGroup, 14, "Hint &Box Hint", HINTBOX);

    TGroupBox* barGroup = Group(this, 112, 54);
    Statusbar = new TEdit(this);
    Statusbar->SetName("Statusbar");
    Statusbar->SetParent(barGroup);
    Statusbar->SetBounds(8, 26, 268, 21);
    Statusbar->SetMaxLength(100);
    Statusbar->SetText("");
    LabelFor(this, barGroup, 10, "&Statusbar Hint", Statusbar);

    OkButton = Button(this, 8, "Ok");
    OkButton->SetDefault(true);
    OkButton->SetModalResult(mrOk);
    CancelButton = Button(this, 112, "Cancel");
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
    BitBtn1 = Button(this, 217, "&About");
    // This button gets a click handler and no modal result, so showing the message leaves the
    // dialog open.
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    SetActiveControl(HINTBOX);
}

void TKELHintEditForm::Activate() {
    inherited::Activate();
    HINTBOX->SelectAll();
}

void TKELHintEditForm::BitBtn1Click(TObject*) {
    ShowMessage("Hint Editor: the upper box holds the hint that pops up over the control, the lower "
                "line the longer text the status bar shows; they are stored as one hint, "
                "divided by \"|\".");
}

// Only the first bar divides: "Save|Disk|all" gives "Save" and "Disk|all", and joining restores
// the same string.
TKELHintParts KELSplitHint(const std::string& Hint) {
    const std::size_t bar = Hint.find('|');
    if (bar == std::string::npos) return {Hint, {}};
    return {Hint.substr(0, bar), Hint.substr(bar + 1)};
}

// A hint ending in its only bar does not come back unchanged: "Save|" splits into "Save" and an
// empty part, which join to "Save". An empty first part keeps its bar, as in "|Disk".
std::string KELJoinHint(const TKELHintParts& Parts) {
    return Parts.Statusbar.empty() ? Parts.HintBox : Parts.HintBox + "|" + Parts.Statusbar;
}

bool KELEditHint(std::string& Hint) {
    auto form = std::make_unique<TKELHintEditForm>(Application);
    const TKELHintParts parts = KELSplitHint(Hint);
    form->HINTBOX->SetText(parts.HintBox);
    form->Statusbar->SetText(parts.Statusbar);
    if (form->ShowModal() != mrOk) return false;
    Hint = KELJoinHint({form->HINTBOX->Text(), form->Statusbar->Text()});
    return true;
}

namespace {
// Answers null for a null component, and for a Hint that is absent, not a string or read-only;
// both callers then skip that component.
const TPropInfo* HintProperty(const TPersistent* component) {
    const TPropInfo* prop = component ? component->ClassType().FindProperty("Hint") : nullptr;
    return prop && prop->Type && prop->Kind() == TTypeKind::String && !prop->IsReadOnly() ? prop : nullptr;
}
}  // namespace

std::string TKELHintProperty::GetValue() const {
    // The first component with a usable Hint decides, even when its text is empty.
    for (TPersistent* c : FComponents)
        if (const TPropInfo* prop = HintProperty(c)) {
            const TValue v = prop->Get(*c);
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
        }
    return {};
}

void TKELHintProperty::SetValue(const std::string& Value) {
    for (TPersistent* c : FComponents)
        if (const TPropInfo* prop = HintProperty(c)) prop->Set(*c, TValue(Value));
}

void TKELHintProperty::Edit() {
    std::string hint = GetValue();
    // After "Ok" all usable components get the same text, even if it was not edited and their
    // hints differed before; "Cancel" writes nothing.
    if (KELEditHint(hint)) SetValue(hint);
}

}  // namespace tamarin
