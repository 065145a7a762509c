#pragma once
// TKELDBPasswordDlg logs a user in against a user table: the typed user name
// is looked up in the DataUserName column (a key search, the name a bound
// value, never SQL text) and the typed password compared with that record's
// DataPassword column. Both names must be columns of the table; an empty or
// unknown user name, an empty password and a wrong password all fail the
// attempt with "Invalid Username or Password". The table's order and
// current record are the same after a lookup as before it.
#include <memory>
#include <string>

#include "dialogs/KELTPasswordDlg.h"
#include "foundation/KELClasses.h"
#include "host/data/DataSource.h"

namespace tamarin {

class TTable;

class TKELDBPasswordDlg : public TKELExecComponent {
    TAMARIN_CLASS(TKELDBPasswordDlg, TKELExecComponent)
public:
    explicit TKELDBPasswordDlg(TComponent* AOwner);
    ~TKELDBPasswordDlg() override;

    // Without a data source: nothing. With an inactive dataset: the message
    // "User Table not active" in the designer, else EDatabaseError "User
    // Table no active". Otherwise shows the login form modally. True.
    bool Execute() override;

    const std::string& DataUserName() const { return FDataUserName; }
    void SetDataUserName(const std::string& Value) {
        if (Value != FDataUserName) FDataUserName = Value;
    }
    const std::string& DataPassword() const { return FDataPassword; }
    void SetDataPassword(const std::string& Value) {
        if (Value != FDataPassword) FDataPassword = Value;
    }
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    TFont* Fonts() const { return FFonts.get(); }
    void SetFonts(TFont* Value) { FFonts->Assign(Value); }
    char32_t Passwordchar() const { return FPasswordchar; }
    void SetPasswordchar(char32_t Value) { FPasswordchar = Value; }
    std::string PasswordcharText() const;
    void SetPasswordcharText(const std::string& Value);
    TBitmap* GlyphCancel() const { return FGlyphCancel.get(); }
    void SetGlyphCancel(TBitmap* Value) { FGlyphCancel->Assign(Value); }
    TBitmap* GlyphOk() const { return FGlyphOk.get(); }
    void SetGlyphOk(TBitmap* Value) { FGlyphOk->Assign(Value); }
    int NoOfRetries() const { return FNoOfRetries; }
    void SetNoOfRetries(int Value);
    const std::string& DialogCaption() const { return FDialogCaption; }
    void SetDialogCaption(const std::string& Value) { FDialogCaption = Value; }
    const std::string& EditCaption() const { return FEditCaption; }
    void SetEditCaption(const std::string& Value) { FEditCaption = Value; }
    TKELBeeptype Sound() const { return FSound; }
    void SetSound(TKELBeeptype Value) { FSound = Value; }

    // The form while Execute shows it, else nullptr.
    TPasswordForm* DBPassForm() const { return FDBPassForm; }

    // Checks a user name and password against the table: True when right
    // (OnRightPassword fired); else an exception was shown through
    // Application->HandleException and the result is False.
    bool CheckUser(const std::string& userName, const std::string& password);

    TNotifyEvent OnRightPassword;
    TNotifyEvent OnWrongPassword;
    TNotifyEvent OnOk;
    TNotifyEvent OnCancel;
    TNotifyEvent AfterRetries;

private:
    void LoginCheck();
    bool LookUp(TTable& table, const std::string& userName, const std::string& password);
    void Fire(const TNotifyEvent& event) {
        if (event) event(this);
    }

    std::string FDataUserName;
    std::string FDataPassword;
    std::unique_ptr<TDataLink> FDataLink;
    std::unique_ptr<TFont> FFonts;
    char32_t FPasswordchar = U'*';
    std::unique_ptr<TBitmap> FGlyphCancel;
    std::unique_ptr<TBitmap> FGlyphOk;
    int FNoOfRetries = 3;
    std::string FDialogCaption = "Database Login";
    std::string FEditCaption = "Please enter your Login and Password";
    TKELBeeptype FSound = bDefault;
    TPasswordForm* FDBPassForm = nullptr;
};

}  // namespace tamarin
