#pragma once
// TCommonDialog: the base of the standard dialogs (files, pictures, colour,
// font). A dialog is a non-visual component; Execute builds its form (owned
// by the application), runs it modally, takes the user's choice over when
// the user confirms and frees the form when its loop ends, however it ends.
//
// CreateDialogForm builds the same form without running it (the form is the
// caller's to free), so that a program or the gallery can show it; the
// choices made on such a form are not taken over.
#include <memory>
#include <string>

#include "host/vcl/Forms.h"

namespace tamarin {

class TButton;
class TLabel;

class TCommonDialog : public TComponent {
    TAMARIN_CLASS(TCommonDialog, TComponent)
public:
    explicit TCommonDialog(TComponent* AOwner);

    // True when the user confirmed the dialog; its choice is then in the
    // dialog's properties. False leaves them as they were.
    virtual bool Execute();
    // The dialog's form in the state the properties describe, not shown.
    virtual TForm* CreateDialogForm() = 0;

    // The caption of the form; empty gives the dialog's classic title.
    std::string Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    std::string EffectiveTitle() const { return FTitle.empty() ? DefaultTitle() : FTitle; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }

    // OnShow when the form has appeared, OnClose after its loop ended.
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    virtual std::string DefaultTitle() const = 0;
    // Called with the form of Execute after the user confirmed it; false
    // keeps the properties as they were and makes Execute answer false.
    virtual bool TakeResult(TForm* form) = 0;
    virtual void DoShow();
    virtual void DoClose();

private:
    std::string FTitle;
    int FHelpContext = 0;
    bool FCtl3D = true;
};

// The classic frame of a dialog form: a fixed dialog border with only the
// system menu, centred on the screen.
void SetDialogFrame(TForm& form);
// Asks the application's help for a dialog's HelpContext (its Help button).
void ShowDialogHelp(int helpContext);
// Pieces of dialog forms, owned by the form and placed on parent.
TLabel* AddDialogLabel(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                       int left, int top);
TButton* AddDialogButton(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                         TRect bounds, TModalResult result = mrNone);
template <class T>
T* AddDialogControl(TForm* form, TWinControl* parent, const std::string& name, TRect bounds) {
    auto* control = new T(form);
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(parent);
    return control;
}

// The dialogs' own messages to the user, over the form that asks: a
// warning answered with OK, and a question answered Yes (true) or No.
void DialogWarning(const std::string& text);
bool DialogConfirm(const std::string& text);

}  // namespace tamarin
