/*
 * Shows a modal password window and compares what is typed with the component's password. Execute
 * gathers the look, lets CreatePasswordForm build and dress the form, wires the buttons to the
 * component and shows it through ShowPasswordFormModal. The button handlers reach the form through
 * FPassForm, the slot handed to that call, so it must be filled before OnShow runs. OK and Enter
 * both end in CheckPassword, which fires the events, counts attempts and decides whether the
 * window closes.
 */
#include "dialogs/KELTPasswordDlg.h"

#include <algorithm>

#include "dialogs/KELModalSlot.h"
#include "host/core/StrUtils.h"
#include "host/vcl/Application.h"
#include "routines/KELScramble.h"

namespace tamarin {

// ---- TPasswordEdit -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TPasswordEdit) { published.redeclare("CharCase").Default(ecUpperCase); }

// The character case set here must match the default registered above, or a stored form would
// bring the edit back with a different case.
TPasswordEdit::TPasswordEdit(TComponent* AOwner) : TEdit(AOwner) { SetCharCase(ecUpperCase); }

void TPasswordEdit::Dispatch(TMessage& Message) {
    // Claims Enter for the edit itself. Otherwise the form would treat it as a dialog key for the
    // default button, and it would not arrive as the key press that PASSKeyPress waits for.
    if (Message.Msg == CM_WANTSPECIALKEY && Message.WParam == VK_RETURN) {
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

// ---- TPasswordForm -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TPasswordForm) {
    // These defaults repeat what the constructor sets, so unchanged values need not be stored.
    published.redeclare("BorderIcons").Default(TBorderIcons{biSystemMenu});
    published.redeclare("BorderStyle").Default(bsToolWindow);
    published.redeclare("FormStyle").Default(fsStayOnTop);
    published.redeclare("Position").Default(poScreenCenter);
}

namespace {

template <class T>
T* Part(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* part = new T(owner);
    // Names must be unique within an owner, so a control is named only when the parent is also its
    // owner.
    if (owner == parent) part->SetName(name);
    part->SetBounds(x, y, w, h);
    part->SetParent(parent);
    return part;
}

TLabel* LabelPart(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int x, int y, int w,
                  int h) {
    auto* label = Part<TLabel>(owner, parent, name, x, y, w, h);
    label->SetAutoSize(false);
    // The bounds are set a second time because a label that sizes itself may have changed them
    // before AutoSize was switched off.
    label->SetBounds(x, y, w, h);
    label->SetCaption(caption);
    label->SetAlignment(taCenter);
    label->SetTransparent(true);
    return label;
}

// A small key, drawn: the picture beside the application's icon.
void DrawKey(TBitmap* bmp) {
    bmp->SetSize(21, 21);
    TCanvas* c = bmp->Canvas();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect({0, 0, 21, 21});
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clYellow);
    c->Ellipse(2, 2, 11, 11);
    c->Brush()->SetColor(clBtnFace);
    // A small disc in the background colour over the yellow one leaves the hole in the key's head;
    // the polygon then adds the shank.
    c->Ellipse(5, 5, 8, 8);
    c->Brush()->SetColor(clYellow);
    c->Polygon({{9, 8}, {19, 18}, {17, 20}, {15, 18}, {14, 19}, {12, 17}, {13, 16}, {7, 10}});
}

}  // namespace

// Creates the controls at fixed places within the form's client area and returns pointers to them.
// The owner frees them, not the returned struct.
TPasswordParts LayOutPasswordParts(TComponent* owner, TWinControl* parent) {
    TPasswordParts p;
    p.PASS = Part<TPasswordEdit>(owner, parent, "PASS", 16, 72, 201, 22);
    p.BitBtn1 = Part<TBitBtn>(owner, parent, "BitBtn1", 224, 44, 97, 25);
    p.BitBtn1->SetCaption("OK");
    p.BitBtn1->SetDefault(true);
    p.BitBtn2 = Part<TBitBtn>(owner, parent, "BitBtn2", 224, 72, 97, 25);
    p.BitBtn2->SetCaption("Cancel");
    p.BitBtn2->SetCancel(true);
    p.BitBtn2->SetNumGlyphs(2);
    p.PASST = LabelPart(owner, parent, "PASST", "Password", 16, 60, 56, 14);
    p.PASST->SetFocusControl(p.PASS);
    p.USERT = LabelPart(owner, parent, "USERT", "Username", 16, 24, 57, 14);
    p.USER = Part<TPasswordEdit>(owner, parent, "USER", 16, 36, 201, 22);
    p.USERT->SetFocusControl(p.USER);
    p.FCapt = LabelPart(owner, parent, "FCapt", "AppCaption", 0, 0, kPasswordFormWidth, 14);
    p.Image1 = Part<TImage>(owner, parent, "Image1", 264, 0, 32, 32);
    p.Image1->SetCenter(true);
    p.Image2 = Part<TImage>(owner, parent, "Image2", 284, 20, 21, 21);
    p.Image2->SetCenter(true);
    DrawKey(p.Image2->Picture()->Bitmap());
    return p;
}

void DressPasswordParts(const TPasswordParts& parts, const TPasswordFormLook& look) {
    // A password character of 0 means none was chosen and falls back to the asterisk, so the typed
    // text stays masked.
    parts.PASS->SetPasswordChar(look.PasswordChar ? look.PasswordChar : U'*');
    parts.FCapt->SetCaption(look.EditCaption);
    // The user name box and its label appear and vanish together; the layout itself does not move.
    parts.USERT->SetVisible(look.ShowUser);
    parts.USER->SetVisible(look.ShowUser);
    if (look.GlyphOk) parts.BitBtn1->SetGlyph(const_cast<TBitmap*>(look.GlyphOk));
    if (look.GlyphCancel) parts.BitBtn2->SetGlyph(const_cast<TBitmap*>(look.GlyphCancel));
}

TPasswordForm::TPasswordForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PasswordForm");
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetClientWidthValue(kPasswordFormWidth);
    SetClientHeightValue(kPasswordFormHeight);
    // The form inherits the struct of parts, so this assignment fills PASS, USER, BitBtn1 and the
    // others at once. It must come before the handlers below, which use those pointers.
    static_cast<TPasswordParts&>(*this) = LayOutPasswordParts(this, this);
    PASS->OnChange = [this](TObject* Sender) { PASSChange(Sender); };
    USER->OnChange = [this](TObject* Sender) { PASSChange(Sender); };
    PASS->OnKeyPress = [this](TObject* Sender, char32_t& Key) { PASSKeyPress(Sender, Key); };
    USER->OnKeyPress = [this](TObject* Sender, char32_t& Key) { PASSKeyPress(Sender, Key); };
    SetActiveControl(PASS);
}

// Serves both edits, but only the password decides: OK is enabled as soon as PASS holds at least
// one character.
void TPasswordForm::PASSChange(TObject*) { BitBtn1->SetEnabled(!PASS->Text().empty()); }

void TPasswordForm::PASSKeyPress(TObject*, char32_t& Key) {
    if (Key != 13) return;
    // Swallows the Enter character so that the edit does not process it further, then runs the OK
    // handler directly.
    Key = 0;
    if (BitBtn1->OnClick) BitBtn1->OnClick(BitBtn1);
}

std::unique_ptr<TPasswordForm> CreatePasswordForm(const TPasswordFormLook& look) {
    auto form = std::make_unique<TPasswordForm>(Application);
    // The form's font is assigned first; without one in the look the form keeps its own.
    if (look.Fonts) form->Font()->Assign(const_cast<TFont*>(look.Fonts));
    DressPasswordParts(*form, look);
    form->SetCaption(look.DialogCaption);
    return form;
}

void ShowPasswordFormModal(TPasswordForm& form, TPasswordForm*& slot) { ShowModalInSlot(form, slot); }

// ---- TKELPasswordDlg ---------------------------------------------------------

// Password is read from old form files but never written: Scramble carries it.
TAMARIN_REGISTER_CLASS(TKELPasswordDlg) {
    using D = TKELPasswordDlg;
    published.add("Fonts", &D::Fonts, &D::SetFonts);
    published.add("Passwordchar", &D::PasswordcharText, &D::SetPasswordcharText).Type("Char").Default("*");
    published.add("NoOfRetries", &D::NoOfRetries, &D::SetNoOfRetries).Default(3);
    published.add("GlyphCancel", &D::GlyphCancel, &D::SetGlyphCancel);
    published.add("GlyphOk", &D::GlyphOk, &D::SetGlyphOk);
    published.add("Scramble", &D::Scramble, &D::Setscramble);
    published.add("Password", &D::Password, &D::Setpassw).Stored(false);
    published.add("EditCaption", &D::EditCaption, &D::SetEditCaption).Default("Please enter your Password");
    published.add("DialogCaption", &D::DialogCaption, &D::SetDialogCaption).Default("Please enter your Password");
    published.event("OnRightPassword", &D::OnRightPassword);
    published.event("OnWrongPassword", &D::OnWrongPassword);
    published.event("OnOk", &D::OnOk);
    published.event("OnCancel", &D::OnCancel);
    published.event("AfterRetries", &D::AfterRetries);
}

TKELPasswordDlg::TKELPasswordDlg(TComponent* AOwner)
    : TKELCustomDialog(AOwner),
      FFonts(std::make_unique<TFont>()),
      FGlyphCancel(std::make_unique<TBitmap>()),
      FGlyphOk(std::make_unique<TBitmap>()) {}

TKELPasswordDlg::~TKELPasswordDlg() = default;

std::string TKELPasswordDlg::PasswordcharText() const { return FPasswordchar ? Utf8Encode(FPasswordchar) : ""; }

void TKELPasswordDlg::SetPasswordcharText(const std::string& Value) {
    std::size_t pos = 0;
    // Keeps only the first character of the text, decoded from UTF-8, so "*x" stores the asterisk.
    // Empty text stores 0, which DressPasswordParts later shows as an asterisk.
    FPasswordchar = Value.empty() ? 0 : Utf8Next(Value, pos);
}

void TKELPasswordDlg::Setpassw(const std::string& Value) {
    // FPassword and FScramble always change together, here and in Setscramble, so either property
    // can be read after the other was set.
    FPassword = KELPasswordCase(Value);
    FScramble = KELScramble(FPassword);
}

void TKELPasswordDlg::Setscramble(const std::string& Value) {
    FPassword = KELPasswordCase(KELUnscramble(Value));
    // Scrambled again from the case-adjusted password instead of keeping Value, so the stored form
    // matches FPassword even when Value carried another case.
    FScramble = KELScramble(FPassword);
}

bool TKELPasswordDlg::Execute() {
    inherited::Execute();
    TPasswordFormLook look;
    look.Fonts = FFonts.get();
    look.PasswordChar = FPasswordchar;
    look.GlyphOk = FGlyphOk.get();
    look.GlyphCancel = FGlyphCancel.get();
    look.EditCaption = FEditCaption;
    look.DialogCaption = FDialogCaption;
    std::unique_ptr<TPasswordForm> form = CreatePasswordForm(look);
    // The event fires while the window is still open; closing it then ends the modal loop.
    form->BitBtn2->OnClick = [this](TObject*) {
        Fire(OnCancel);
        FPassForm->Close();
    };
    form->BitBtn1->OnClick = [this](TObject*) { CheckPassword(); };
    form->OnShow = [this](TObject*) {
        // Attempts count from 1, which CheckPassword relies on when it compares with NoOfRetries.
        FPassForm->Attempt = 1;
        FPassForm->PASS->SetText("");
        // Set directly, since clearing a box that is already empty need not raise the change event
        // that would disable OK.
        FPassForm->BitBtn1->SetEnabled(false);
    };
    ShowPasswordFormModal(*form, FPassForm);
    // True only says that the window was shown. Whether the password was right reaches the program
    // through the events.
    return true;
}

void TKELPasswordDlg::CheckPassword() {
    TPasswordForm* form = FPassForm;
    // Ignores a press when no window is up or when the window already has a result and is on its
    // way out.
    if (!form || form->ModalResult() != mrNone) return;
    Fire(OnOk);
    // Read after OnOk, so text changed by that handler is what gets compared.
    const std::string typed = form->PASS->Text();
    // With no password set nothing matches, and each try counts as wrong.
    if (!FPassword.empty() && KELSameSecret(typed, FPassword)) {
        // Hidden before the event, so the handler's work does not run behind the password window;
        // the result set afterwards ends the modal loop.
        form->Hide();
        Fire(OnRightPassword);
        form->SetModalResult(mrOk);
        return;
    }
    Fire(OnWrongPassword);
    // With NoOfRetries 3, wrong tries 1 and 2 leave the window open and the third closes it.
    // OnWrongPassword fires for that last try too, before AfterRetries.
    if (form->Attempt >= FNoOfRetries) {
        form->Close();
        Fire(AfterRetries);
    }
    // The form still exists after Close, because Execute owns it until the modal call returns.
    ++form->Attempt;
}

}  // namespace tamarin
