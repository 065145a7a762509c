/*
 * Runs a modal login against a user table and reports the outcome through events. Execute insists
 * on an open dataset, copies the properties into a look record, wires the form's buttons and shows
 * it. BitBtn1 leads to LoginCheck, which counts the attempts and asks CheckUser; that in turn
 * shows any exception from LookUp and answers False. The handlers reach the form through
 * FDBPassForm, so they depend on it being set during the modal run.
 */
#include "data/KELTDBPasswordDlg.h"

#include <algorithm>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/data/Fields.h"
#include "host/data/Table.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/system/Sound.h"
#include "host/vcl/Application.h"
#include "routines/KELScramble.h"

namespace tamarin {

// Each Default here has to match the field's initial value in the class, such as 3 for
// NoOfRetries, because a value equal to its default is not stored.
TAMARIN_REGISTER_CLASS(TKELDBPasswordDlg) {
    using D = TKELDBPasswordDlg;
    published.add("DataUserName", &D::DataUserName, &D::SetDataUserName);
    published.add("DataPassword", &D::DataPassword, &D::SetDataPassword);
    published.add("DataSource", &D::DataSource, &D::SetDataSource);
    published.add("Fonts", &D::Fonts, &D::SetFonts);
    published.add("Passwordchar", &D::PasswordcharText, &D::SetPasswordcharText).Type("Char").Default("*");
    published.add("GlyphCancel", &D::GlyphCancel, &D::SetGlyphCancel);
    published.add("GlyphOk", &D::GlyphOk, &D::SetGlyphOk);
    published.add("NoOfRetries", &D::NoOfRetries, &D::SetNoOfRetries).Default(3);
    published.add("DialogCaption", &D::DialogCaption, &D::SetDialogCaption).Default("Database Login");
    published.add("EditCaption", &D::EditCaption, &D::SetEditCaption).Default("Please enter your Login and Password");
    published.add("Sound", &D::Sound, &D::SetSound).Default(bDefault);
    published.event("OnRightPassword", &D::OnRightPassword);
    published.event("OnWrongPassword", &D::OnWrongPassword);
    published.event("OnOk", &D::OnOk);
    published.event("OnCancel", &D::OnCancel);
    published.event("AfterRetries", &D::AfterRetries);
}

TKELDBPasswordDlg::TKELDBPasswordDlg(TComponent* AOwner)
    : TKELExecComponent(AOwner),
      FDataLink(std::make_unique<TDataLink>()),
      FFonts(std::make_unique<TFont>()),
      FGlyphCancel(std::make_unique<TBitmap>()),
      FGlyphOk(std::make_unique<TBitmap>()) {}

TKELDBPasswordDlg::~TKELDBPasswordDlg() { FDataLink->SetDataSource(nullptr); }

void TKELDBPasswordDlg::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

std::string TKELDBPasswordDlg::PasswordcharText() const { return FPasswordchar ? Utf8Encode(FPasswordchar) : ""; }

void TKELDBPasswordDlg::SetPasswordcharText(const std::string& Value) {
    std::size_t pos = 0;
    // Only the first character counts, so "ab" gives 'a'. Empty text becomes 0, which
    // PasswordcharText turns back into empty text.
    FPasswordchar = Value.empty() ? 0 : Utf8Next(Value, pos);
}

// Out-of-range values are clamped rather than rejected: -5 becomes 0 and 300 becomes 255.
void TKELDBPasswordDlg::SetNoOfRetries(int Value) { FNoOfRetries = std::clamp(Value, 0, 255); }

bool TKELDBPasswordDlg::Execute() {
    TDataSource* source = DataSource();
    if (!source) return true;
    if (!source->DataSet() || !source->DataSet()->Active()) {
        if (Designing()) ShowMessage("User Table not active");
        else throw EDatabaseError("User Table no active");
        return true;
    }
    TPasswordFormLook look;
    look.Fonts = FFonts.get();
    look.PasswordChar = FPasswordchar;
    look.GlyphOk = FGlyphOk.get();
    look.GlyphCancel = FGlyphCancel.get();
    look.EditCaption = FEditCaption;
    look.DialogCaption = FDialogCaption;
    look.ShowUser = true;
    std::unique_ptr<TPasswordForm> form = CreatePasswordForm(look);
    // OnCancel fires before the form closes, so its handler can still reach the form through
    // DBPassForm.
    form->BitBtn2->OnClick = [this](TObject*) {
        Fire(OnCancel);
        FDBPassForm->Close();
    };
    form->BitBtn1->OnClick = [this](TObject*) { LoginCheck(); };
    form->OnShow = [this](TObject*) {
        // Attempts are counted from 1, which LoginCheck relies on when it compares with
        // FNoOfRetries.
        FDBPassForm->Attempt = 1;
        FDBPassForm->PASS->SetText("");
        FDBPassForm->USER->SetText("");
        FDBPassForm->SetActiveControl(FDBPassForm->USER);
        FDBPassForm->BitBtn1->SetEnabled(false);
    };
    if (FSound != bNone) MessageBeep(KELBeepCode(FSound));
    ShowPasswordFormModal(*form, FDBPassForm);
    return true;
}

void TKELDBPasswordDlg::LoginCheck() {
    TPasswordForm* form = FDBPassForm;
    // Once a modal result is set the form is on its way out, so a further click neither fires OnOk
    // nor uses up an attempt.
    if (!form || form->ModalResult() != mrNone) return;
    Fire(OnOk);
    if (CheckUser(form->USER->Text(), form->PASS->Text())) {
        // With FNoOfRetries at 3, failures at Attempt 1 and 2 leave the form open, and the third
        // closes it and fires AfterRetries. Both 0 and 1 allow a single attempt, since 1 >= 0 and
        // 1 >= 1.
        form->SetModalResult(mrOk);
    } else if (form->Attempt >= FNoOfRetries) {
        form->Close();
        Fire(AfterRetries);
    }
    ++form->Attempt;
}

bool TKELDBPasswordDlg::CheckUser(const std::string& userName, const std::string& password) {
    TDataSet* dataSet = FDataLink->DataSet();
    if (!dataSet) return false;
    try {
        auto* table = dynamic_cast<TTable*>(dataSet);
        if (!table) throw EDatabaseError("The user table of '" + Name() + "' must be a table");
        return LookUp(*table, userName, password);
    } catch (...) {
        // Event handlers run inside LookUp, so an exception thrown by an OnRightPassword handler
        // also ends here and fails the attempt.
        Application->HandleException(this);
        return false;
    }
}

// The order and record of the table are put back however the lookup ends.
bool TKELDBPasswordDlg::LookUp(TTable& table, const std::string& userName, const std::string& password) {
    // Execute has already required an open dataset, but CheckUser is public and can be called with
    // a closed table.
    if (!table.Active()) table.Open();
    for (const std::string* column : {&FDataUserName, &FDataPassword}) {
        if (column->empty() || !table.FindField(*column))
            throw EDatabaseError("The user table has no field '" + *column + "'");
    }
    // Saves the order and place when constructed, before the key search changes them. The order
    // goes back first, then the bookmark. Errors are swallowed because an exception leaving a
    // destructor would end the program.
    struct TRestore {
        TTable& Table;
        std::string IndexName = Table.IndexName();
        std::string IndexFieldNames = Table.IndexFieldNames();
        TBookmark Place = Table.GetBookmark();
        ~TRestore() {
            try {
                if (!IndexName.empty()) Table.SetIndexName(IndexName);
                else Table.SetIndexFieldNames(IndexFieldNames);
                if (Table.BookmarkValid(Place)) Table.GotoBookmark(Place);
            } catch (...) {
            }
        }
    } restore{table};
    const char* invalid = "Invalid Username or Password";
    if (userName.empty()) throw EDatabaseError(invalid);
    table.SetIndexFieldNames(FDataUserName);
    if (!table.FindKey({TFieldValue(userName)})) throw EDatabaseError(invalid);
    const std::string stored = table.FieldByName(FDataPassword)->AsString();
    // A record with an empty stored password can never log in.
    if (password.empty() || stored.empty() || !KELSameSecret(password, stored)) {
        Fire(OnWrongPassword);
        throw EDatabaseError(invalid);
    }
    // The restore has not run yet, so during this event the table still stands on the user's
    // record.
    Fire(OnRightPassword);
    return true;
}

}  // namespace tamarin
