/*
 * Runs three modal dialogs that tell the program their outcome through a stored Return value and
 * an event. The message box turns its string list into one text, and the modal result picks the
 * event to fire. The text query hands its work to InputQuery. The selection query builds a form in
 * CreateSelectForm, which calls LayOutSelectParts to place the controls and learn the height they
 * need. In each dialog Return is settled before the event fires, so a handler can read the new
 * answer from the sender.
 */
#include "dialogs/KELTMessages.h"

#include "host/vcl/Application.h"

namespace tamarin {

// ---- TKELMsgBox --------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELMsgBox) {
    using B = TKELMsgBox;
    published.add("Caption", &B::Caption, &B::SetMess);
    // The defaults given here must agree with the field initialisers in the class: a property
    // equal to its default is left out of a stored form and comes back as whatever the constructor
    // set.
    published.add("MessageType", &B::MessageType, &B::SetMessageType).Default(mtInformation);
    published.add("Buttons", &B::Buttons, &B::SetButtons).Default(TMsgDlgButtons{mbOK, mbCancel});
    published.add("Return", &B::Return).Default(0);
    published.add("HelpContext", &B::HelpContext, &B::SetHelpContext).Default(0);
    published.add("XPosition", &B::XPosition, &B::SetXPos).Default(-1);
    published.add("YPosition", &B::YPosition, &B::SetYPos).Default(-1);
    published.event("OnYes", &B::OnYes);
    published.event("OnNo", &B::OnNo);
    published.event("OnOk", &B::OnOk);
    published.event("OnCancel", &B::OnCancel);
    published.event("OnAbort", &B::OnAbort);
    published.event("OnIgnore", &B::OnIgnore);
    published.event("OnRetry", &B::OnRetry);
    published.event("OnAll", &B::OnAll);
}

TKELMsgBox::TKELMsgBox(TComponent* AOwner) : TKELCustomDialog(AOwner), FMess(std::make_unique<TStringList>()) {
    if (AOwner && AOwner->Designing()) FMess->Add(DesignMessage);
}

TKELMsgBox::~TKELMsgBox() = default;

void TKELMsgBox::SetMess(TStrings* Value) {
    // Skips the assignment when the caller passes the box's own Caption list back, since Assign
    // may empty the target before it copies.
    if (Value != FMess.get()) FMess->Assign(Value);
}

void TKELMsgBox::SetXPos(int Value) {
    FXPos = Value;
    // -1 means "default place" for both axes, so giving it to one resets the other. Setting only
    // XPosition to 100 leaves YPosition at -1, and Execute, which tests YPosition, still uses the
    // default place.
    if (Value == -1) FYPos = -1;
}

void TKELMsgBox::SetYPos(int Value) {
    FYPos = Value;
    if (Value == -1) FXPos = -1;
}

bool TKELMsgBox::Execute() {
    inherited::Execute();
    FMessageText.clear();
    for (int i = 0; i < FMess->Count(); ++i) FMessageText += FMess->Get(i) + '\r';
    const int result = FYPos == -1 ? MessageDlg(FMessageText, FMessageType, FButtons, FHelpContext)
                                   : MessageDlgPos(FMessageText, FMessageType, FButtons, FHelpContext, FXPos, FYPos);
    FReturn = static_cast<std::uint16_t>(result);
    const TNotifyEvent* event = nullptr;
    switch (result) {
        case mrYes: event = &OnYes; break;
        case mrNo: event = &OnNo; break;
        case mrOk: event = &OnOk; break;
        case mrCancel: event = &OnCancel; break;
        case mrAbort: event = &OnAbort; break;
        case mrRetry: event = &OnRetry; break;
        case mrIgnore: event = &OnIgnore; break;
        case mrAll: event = &OnAll; break;
        default: break;
    }
    // A result without a case above, or an event nobody assigned, fires nothing; Return still
    // holds the number.
    if (event && *event) (*event)(this);
    return true;
}

// ---- TKELMsgDlg --------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELMsgDlg) {
    using D = TKELMsgDlg;
    published.add("Header", &D::Header, &D::SetHeader).Default("Heading");
    published.add("Question", &D::Question, &D::SetQuestion).Default("Question");
    published.add("Return", &D::Return, &D::SetReturn).Default("Default Return");
    published.event("OnOk", &D::OnOk);
    published.event("OnCancel", &D::OnCancel);
}

TKELMsgDlg::TKELMsgDlg(TComponent* AOwner) : TKELCustomDialog(AOwner) {}

bool TKELMsgDlg::Execute() {
    inherited::Execute();
    // FReturn is both the text first offered and the place the answer goes, so the handler below
    // already sees the new text.
    const bool ok = InputQuery(FHeader, FQuestion, FReturn);
    const TNotifyEvent& event = ok ? OnOk : OnCancel;
    if (event) event(this);
    return ok;
}

// ---- the selection form ------------------------------------------------------

int LayOutSelectParts(TComponent* owner, TWinControl* parent, const TKELMsgSelect& query, TMsgSelectParts& parts) {
    // Component names must be unique within their owner. The controls are named only when the
    // parent form owns them itself; placed on another parent they stay nameless and cannot clash.
    const bool named = owner == parent;
    const int clientWidth = parent->ClientWidth();

    parts.Label = new TLabel(owner);
    if (named) parts.Label->SetName("Question");
    parts.Label->SetLeft(10);
    parts.Label->SetTop(10);
    parts.Label->SetCaption(query.Question());
    parts.Label->SetParent(parent);

    parts.Combo = new TComboBox(owner);
    if (named) parts.Combo->SetName("Answer");
    // Sorted before the first item, so the list is sorted as it fills.
    parts.Combo->SetSorted(query.Sorted());
    parts.Combo->SetBounds(10, parts.Label->Top() + parts.Label->Height() + 5, clientWidth - 20,
                           parts.Combo->Height());
    parts.Combo->SetParent(parent);
    parts.Combo->SetMaxLength(127);
    parts.Combo->SetText(query.Return());
    parts.Combo->Items()->Clear();
    for (int i = 0; i < query.Items()->Count(); ++i) parts.Combo->Items()->Add(query.Items()->Get(i));
    // Looked up after the list is filled, because sorting decides the final index. Without a match
    // the text stays in the box and no item is selected.
    const int match = parts.Combo->Items()->IndexOf(parts.Combo->Text());
    if (match >= 0) parts.Combo->SetItemIndex(match);
    parts.Combo->SelectAll();
    parts.Label->SetFocusControl(parts.Combo);

    const int top = parts.Combo->Top() + parts.Combo->Height() + 10;
    // Centres the two buttons with their gap of 10. For a client width of 280 the row is 164 wide,
    // so OK starts at 140 - 82 = 58 and Cancel at 58 + 77 + 10 = 145.
    const int left = clientWidth / 2 - (2 * kMsgSelectButtonWidth + 10) / 2;
    auto button = [&](TBitBtnKind kind, const char* name, int x) {
        auto* b = new TBitBtn(owner);
        if (named) b->SetName(name);
        b->SetKind(kind);
        // Comes after SetKind, which brings the kind's standard picture with it; the buttons show
        // text only.
        b->SetGlyph(nullptr);
        b->SetMargin(-1);
        b->SetBounds(x, top, kMsgSelectButtonWidth, kMsgSelectButtonHeight);
        b->SetParent(parent);
        return b;
    };
    parts.OkButton = button(bkOK, "OkButton", left);
    parts.CancelButton = button(bkCancel, "CancelButton", left + kMsgSelectButtonWidth + 10);
    return top + kMsgSelectButtonHeight + 10;
}

std::unique_ptr<TForm> CreateSelectForm(const TKELMsgSelect& query, TMsgSelectParts& parts) {
    auto form = std::make_unique<TForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetCtl3D(true);
    // The width must be set before the layout, which reads the client width. The height is
    // provisional and is replaced by the layout's result below.
    form->SetBounds(form->Left(), form->Top(), kMsgSelectFormWidth, kMsgSelectFormHeight);
    form->SetCaption(query.Header());
    // The font is also set before the layout, as the combo box and buttons are placed by the
    // measured heights of the controls above them.
    form->Font()->SetName("MS Sans Serif");
    form->Font()->SetSize(8);
    form->Font()->SetStyle({fsBold});
    form->SetPosition(poScreenCenter);
    form->SetClientHeightValue(LayOutSelectParts(form.get(), form.get(), query, parts));
    form->SetActiveControl(parts.Combo);
    return form;
}

// ---- TKELMsgSelect -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELMsgSelect) {
    using S = TKELMsgSelect;
    published.add("Header", &S::Header, &S::SetHeader).Default("Heading");
    published.add("Question", &S::Question, &S::SetQuestion).Default("Question");
    published.add("Return", &S::Return, &S::SetReturn);
    published.add("Items", &S::Items, &S::SetItems);
    published.add("Sorted", &S::Sorted, &S::SetSorted).Default(false);
    published.event("OnOk", &S::OnOk);
    published.event("OnCancel", &S::OnCancel);
}

TKELMsgSelect::TKELMsgSelect(TComponent* AOwner) : TKELCustomDialog(AOwner), FItems(std::make_unique<TStringList>()) {}

TKELMsgSelect::~TKELMsgSelect() = default;

void TKELMsgSelect::SetItems(TStrings* Value) {
    if (Value != FItems.get()) FItems->Assign(Value);
}

bool TKELMsgSelect::Execute() {
    inherited::Execute();
    TMsgSelectParts parts;
    std::unique_ptr<TForm> form = CreateSelectForm(*this, parts);
    const bool ok = form->ShowModal() == mrOk;
    if (ok) FReturn = parts.Combo->Text();
    // The pointers in parts die with the form, so the text is read first. The form is gone before
    // the event fires, and a handler may open another dialog without this one behind it.
    form.reset();
    const TNotifyEvent& event = ok ? OnOk : OnCancel;
    if (event) event(this);
    return ok;
}

}  // namespace tamarin
