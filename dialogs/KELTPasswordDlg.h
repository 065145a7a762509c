#pragma once
// The login form shared by the password dialogs, and TKELPasswordDlg, which
// checks a typed password against the one the application gave it.
//
// TPasswordForm holds a user-name row (hidden by TKELPasswordDlg), a masked
// password row, OK and Cancel. OK is enabled exactly while the password
// edit is not empty; Enter in either edit runs the OK handling also while OK
// is disabled. Both edits upper-case what is typed (KELPasswordCase).
//
// Password and Scramble are two views of one value: Password (upper case)
// is what a typed password must equal, Scramble is the same text through
// KELScramble (routines/KELScramble.h), obfuscation, not encryption. Form
// files carry Scramble only; a file that still has a Password line is read
// through the Password setter. An empty Password lets nothing in, and the
// comparison takes a time that does not tell where the texts differ.
#include <algorithm>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Forms.h"

namespace tamarin {

// An edit of the login form: it takes Enter as a character, so that Enter
// runs the form's OK handling once, also while OK is disabled.
class TPasswordEdit : public TEdit {
    TAMARIN_CLASS(TPasswordEdit, TEdit)
public:
    explicit TPasswordEdit(TComponent* AOwner);
    void Dispatch(TMessage& Message) override;
};

// The parts of the login form, in field order. LayOutPasswordParts puts
// them on any parent, so that the gallery can show the form's face.
struct TPasswordParts {
    TPasswordEdit* PASS = nullptr;
    TBitBtn* BitBtn1 = nullptr;  // OK
    TBitBtn* BitBtn2 = nullptr;  // Cancel
    TLabel* PASST = nullptr;
    TLabel* USERT = nullptr;
    TPasswordEdit* USER = nullptr;
    TLabel* FCapt = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
};
inline constexpr int kPasswordFormWidth = 328, kPasswordFormHeight = 104;
// The parts on parent (owner: owner), in a client area of the size above.
TPasswordParts LayOutPasswordParts(TComponent* owner, TWinControl* parent);

// What the two login dialogs give their form.
struct TPasswordFormLook {
    const TFont* Fonts = nullptr;
    char32_t PasswordChar = 0;
    const TBitmap* GlyphOk = nullptr;
    const TBitmap* GlyphCancel = nullptr;
    std::string EditCaption;
    std::string DialogCaption;
    bool ShowUser = false;
};
// Dresses the parts as look says (all but the caption of the form). The
// password entry is always masked: PasswordChar 0 masks with '*'.
void DressPasswordParts(const TPasswordParts& parts, const TPasswordFormLook& look);

class TPasswordForm : public TForm, public TPasswordParts {
    TAMARIN_CLASS(TPasswordForm, TForm)
public:
    explicit TPasswordForm(TComponent* AOwner);

    // The attempt being checked, from 1; set to 1 whenever the form shows.
    int Attempt = 1;

    // Either edit changed: OK enabled exactly when PASS is not empty.
    void PASSChange(TObject* Sender);
    // Enter in either edit: the OK handling, as a click on OK.
    void PASSKeyPress(TObject* Sender, char32_t& Key);
};

// A login form owned by the application, dressed as look says.
std::unique_ptr<TPasswordForm> CreatePasswordForm(const TPasswordFormLook& look);
// Shows form modally with slot pointing at it while it is open (the
// handlers find it there); slot is null again afterwards, also on an
// exception.
void ShowPasswordFormModal(TPasswordForm& form, TPasswordForm*& slot);

class TKELPasswordDlg : public TKELCustomDialog {
    TAMARIN_CLASS(TKELPasswordDlg, TKELCustomDialog)
public:
    explicit TKELPasswordDlg(TComponent* AOwner);
    ~TKELPasswordDlg() override;

    // Shows the form modally; the outcome is told by the events. True.
    bool Execute() override;

    TFont* Fonts() const { return FFonts.get(); }
    void SetFonts(TFont* Value) { FFonts->Assign(Value); }
    char32_t Passwordchar() const { return FPasswordchar; }
    void SetPasswordchar(char32_t Value) { FPasswordchar = Value; }
    std::string PasswordcharText() const;
    void SetPasswordcharText(const std::string& Value);
    int NoOfRetries() const { return FNoOfRetries; }
    void SetNoOfRetries(int Value) { FNoOfRetries = std::clamp(Value, 0, 255); }
    TBitmap* GlyphCancel() const { return FGlyphCancel.get(); }
    void SetGlyphCancel(TBitmap* Value) { FGlyphCancel->Assign(Value); }
    TBitmap* GlyphOk() const { return FGlyphOk.get(); }
    void SetGlyphOk(TBitmap* Value) { FGlyphOk->Assign(Value); }
    const std::string& Scramble() const { return FScramble; }
    void Setscramble(const std::string& Value);
    const std::string& Password() const { return FPassword; }
    void Setpassw(const std::string& Value);
    const std::string& EditCaption() const { return FEditCaption; }
    void SetEditCaption(const std::string& Value) { FEditCaption = Value; }
    const std::string& DialogCaption() const { return FDialogCaption; }
    void SetDialogCaption(const std::string& Value) { FDialogCaption = Value; }

    // The form while Execute shows it, else nullptr.
    TPasswordForm* PassForm() const { return FPassForm; }

    TNotifyEvent OnRightPassword;
    TNotifyEvent OnWrongPassword;
    TNotifyEvent OnOk;
    TNotifyEvent OnCancel;
    TNotifyEvent AfterRetries;

private:
    void CheckPassword();
    void Fire(const TNotifyEvent& event) {
        if (event) event(this);
    }

    std::unique_ptr<TFont> FFonts;
    char32_t FPasswordchar = U'*';
    int FNoOfRetries = 3;
    std::unique_ptr<TBitmap> FGlyphCancel;
    std::unique_ptr<TBitmap> FGlyphOk;
    std::string FScramble;
    std::string FPassword;
    std::string FEditCaption = "Please enter your Password";
    std::string FDialogCaption = "Please enter your Password";
    TPasswordForm* FPassForm = nullptr;
};

}  // namespace tamarin
