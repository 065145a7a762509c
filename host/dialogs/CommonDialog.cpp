/*
 * Runs a dialog from start to end and supplies the pieces its form is built from. Execute gets the
 * form from the derived class's CreateDialogForm, shows it modally, and calls TakeResult only
 * after OK. The helper functions give dialog forms the same frame, labels, buttons and messages.
 */
#include "host/dialogs/CommonDialog.h"

#include "host/vcl/Application.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

TCommonDialog::TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TCommonDialog::Execute() {
    // The form goes when its loop ends, also when the loop ends by an exception.
    std::unique_ptr<TForm> form(CreateDialogForm());
    TNotifyEvent formShow = form->OnShow;
    // Wraps the form's own OnShow instead of replacing it: the form's handler runs first, then the
    // dialog's.
    form->OnShow = [this, formShow](TObject* Sender) {
        if (formShow) formShow(Sender);
        DoShow();
    };
    const TModalResult result = form->ShowModal();
    // TakeResult needs the form alive, so it comes before the reset. OnClose is called after the
    // form is gone; an exception from the loop skips both calls.
    const bool confirmed = result == mrOk && TakeResult(form.get());
    form.reset();
    DoClose();
    return confirmed;
}

void TCommonDialog::DoShow() {
    if (OnShow) OnShow(this);
}

void TCommonDialog::DoClose() {
    if (OnClose) OnClose(this);
}

void SetDialogFrame(TForm& form) {
    form.SetBorderStyle(bsDialog);
    form.SetBorderIcons(TBorderIcons{biSystemMenu});
    form.SetPosition(poScreenCenter);
}

void ShowDialogHelp(int helpContext) {
    constexpr WORD HelpContextCommand = 0x0001;  // HELP_CONTEXT
    Application->HelpCommand(HelpContextCommand, helpContext);
}

TLabel* AddDialogLabel(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                       int left, int top) {
    auto* label = new TLabel(form);
    label->SetName(name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    // The parent is set last, so the label has its text and place when it joins the form.
    label->SetParent(parent);
    return label;
}

TButton* AddDialogButton(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                         TRect bounds, TModalResult result) {
    auto* button = new TButton(form);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBoundsRect(bounds);
    button->SetModalResult(result);
    button->SetParent(parent);
    return button;
}

void DialogWarning(const std::string& text) { MessageDlg(text, mtWarning, TMsgDlgButtons{mbOK}, 0); }

// Any answer but Yes, including closing the box, counts as No.
bool DialogConfirm(const std::string& text) {
    return MessageDlg(text, mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
}

TAMARIN_REGISTER_CLASS(TCommonDialog) {
    published.add("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D).Default(true);
    published.add("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0);
    published.event("OnClose", &TCommonDialog::OnClose);
    published.event("OnShow", &TCommonDialog::OnShow);
}

}  // namespace tamarin
